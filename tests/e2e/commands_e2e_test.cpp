// The menu's commands and the keys, each with its question answered both
// ways, by mouse and by keyboard; the about box and the help window.
#include "e2e_steps.h"

TEST_F(E2eTest, TakeBackByMenuByMouseAndByKeys) {
    TProgramUnderTest& app = StartQuick();
    TExpectedGame replay;
    ASSERT_TRUE(PlayAndCheck(app, replay, 4));
    TExpectedGame personOnly;
    personOnly.PersonMove(4);

    Note("menu Игра > Вернуть ход, by mouse");
    ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kTakeBack}));
    EXPECT_TRUE(app.WaitBoard(personOnly.Shown(), 1));
    Note("menu Игра > Вернуть ход, by arrows and Return");
    ASSERT_TRUE(app.ChooseByKeys(kGameMenu, {kTakeBack}));
    EXPECT_TRUE(app.WaitBoard(TExpectedGame().Shown(), 0));
    Note("Ctrl+Z with nothing to take back");
    CtrlKey(Dpy(), XK_z, 100);
    SleepMs(500);
    EXPECT_EQ(app.ReadShownBoard(), TExpectedGame().Shown());
}

enum class TGiven { Key, ShiftKey, Mouse, Keys };
struct TNewGameCase {
    TGiven given;
    const char* answer;
};

void PrintTo(const TNewGameCase& test, std::ostream* out) {
    static const char* const kWays[] = {"Ctrl+R", "Ctrl+Shift+R", "menu by mouse",
                                        "menu by keyboard"};
    *out << kWays[static_cast<int>(test.given)] << ", " << test.answer;
}

class NewGame : public E2eTest, public ::testing::WithParamInterface<TNewGameCase> {};

TEST_P(NewGame, AskedAndAnswered) {
    const TNewGameCase test = GetParam();
    TProgramUnderTest& app = StartQuick();
    TExpectedGame replay;
    ASSERT_TRUE(PlayAndCheck(app, replay, 6));
    Note(std::string("new game, answered ") + test.answer);
    switch (test.given) {
        case TGiven::Key:
            CtrlKey(Dpy(), XK_r, 100);
            break;
        case TGiven::ShiftKey:
            PressChord(Dpy(), {XK_Control_L, XK_Shift_L}, XK_r, 100);
            break;
        case TGiven::Mouse:
            ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kNewGame}));
            break;
        case TGiven::Keys:
            ASSERT_TRUE(app.ChooseByKeys(kGameMenu, {kNewGame}));
            break;
    }
    ASSERT_TRUE(app.AnswerBox(kQuestion, test.answer));
    const bool yes = std::string(test.answer) == "Да";
    EXPECT_TRUE(app.WaitBoard(yes ? TExpectedGame().Shown() : replay.Shown(), yes ? 0 : 2));
    EXPECT_TRUE(NoBoxFor(app, 800));
    // A new game asks nothing until a move has been made.
    if (yes) {
        CtrlKey(Dpy(), XK_r, 100);
        EXPECT_TRUE(NoBoxFor(app, 1000));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, NewGame,
                         ::testing::Values(TNewGameCase{TGiven::Key, "Нет"},
                                           TNewGameCase{TGiven::Key, "Да"},
                                           TNewGameCase{TGiven::ShiftKey, "Да"},
                                           TNewGameCase{TGiven::Mouse, "Нет"},
                                           TNewGameCase{TGiven::Keys, "Да"}));

struct TCloseAtRestCase {
    bool byMenu;
    const char* answer;
};

void PrintTo(const TCloseAtRestCase& test, std::ostream* out) {
    *out << (test.byMenu ? "menu Выход" : "close request") << ", " << test.answer;
}

class CloseAtRest : public E2eTest, public ::testing::WithParamInterface<TCloseAtRestCase> {};

TEST_P(CloseAtRest, AskedAndAnswered) {
    const TCloseAtRestCase test = GetParam();
    TProgramUnderTest& app = StartQuick();
    TExpectedGame replay;
    ASSERT_TRUE(PlayAndCheck(app, replay, 7));
    Note(std::string(test.byMenu ? "menu Выход" : "WM_DELETE_WINDOW") + ", answered " +
         test.answer);
    if (test.byMenu) {
        ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kExit}));
    } else {
        RequestClose(Dpy(), app.MainWindow()->id);
    }
    ASSERT_TRUE(app.AnswerBox(kQuestion, test.answer));
    if (std::string(test.answer) == "Да") {
        const std::optional<int> status = app.Process().WaitExit(20000);
        ASSERT_TRUE(status.has_value()) << "still running after the confirmed close";
        EXPECT_EQ(*status, 0);
        return;
    }
    EXPECT_TRUE(NoBoxFor(app, 800));
    EXPECT_TRUE(app.Process().Running());
    EXPECT_TRUE(app.WaitBoard(replay.Shown(), 2));
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseAtRest,
                         ::testing::Values(TCloseAtRestCase{false, "Нет"},
                                           TCloseAtRestCase{false, "Да"},
                                           TCloseAtRestCase{true, "Нет"},
                                           TCloseAtRestCase{true, "Да"}));

TEST_F(E2eTest, AboutBoxAndHelpWindowOpenAndClose) {
    TProgramUnderTest& app = StartQuick();
    Note("menu Справка > О программе");
    ASSERT_TRUE(app.ChooseByMouse(kHelpMenu, {kAboutItem}));
    const auto about = app.WaitWindow("", 10000);
    ASSERT_TRUE(about.has_value());
    SleepMs(200);
    Note("click the about box");
    ClickAt(Dpy(), about->x + about->width / 2, about->y + about->height / 2);
    EXPECT_TRUE(app.WaitNoOtherWindow(10000));

    Note("menu Справка > Справка");
    ASSERT_TRUE(app.ChooseByMouse(kHelpMenu, {kRulesItem}));
    const auto help = app.WaitWindow("Справка — Talvoro", 10000);
    ASSERT_TRUE(help.has_value());
    Note("close the help window");
    RequestClose(Dpy(), help->id);
    EXPECT_TRUE(app.WaitNoOtherWindow(10000));
    EXPECT_TRUE(app.Process().Running());
    TExpectedGame replay;
    EXPECT_TRUE(PlayAndCheck(app, replay, 1));  // the window still answers
}
