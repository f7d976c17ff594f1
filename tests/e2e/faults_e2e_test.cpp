// Faults that only real input shows: the key's release arrives while the
// work it started still runs, a close confirmed during a move, and the
// boxes' titles as the X server carries them.
#include "e2e_steps.h"

namespace {

TShownBoard StartPosition() {
    return TExpectedGame().Shown();
}

}  // namespace

class TakeBackKey : public E2eTest, public ::testing::WithParamInterface<int> {};

// One press of Ctrl+Z takes back one move, however long it is held.
TEST_P(TakeBackKey, OnePressTakesBackOneMove) {
    const int holdMs = GetParam();
    TProgramUnderTest& app = Start();
    TExpectedGame replay;
    ASSERT_TRUE(PlayAndCheck(app, replay, 2));

    TExpectedGame personOnly;
    personOnly.PersonMove(2);
    Note("Ctrl+Z held " + std::to_string(holdMs) + " ms");
    CtrlKey(Dpy(), XK_z, holdMs);
    EXPECT_TRUE(app.WaitBoard(personOnly.Shown(), 1))
        << "the screen shows " << app.ReadShownBoard().Describe() << " with " << app.ListRows()
        << " rows";
    SleepMs(800);
    EXPECT_EQ(app.ListRows(), 1);
    EXPECT_EQ(app.ReadShownBoard(), personOnly.Shown());
}

INSTANTIATE_TEST_SUITE_P(Holds, TakeBackKey, ::testing::Values(40, 120, 400));

class NewGameKey : public E2eTest, public ::testing::WithParamInterface<int> {};

// One press of Ctrl+R asks once, released while the question shows.
TEST_P(NewGameKey, OnePressAsksOnce) {
    const int holdMs = GetParam();
    TProgramUnderTest& app = Start();
    TExpectedGame replay;
    ASSERT_TRUE(PlayAndCheck(app, replay, 5));

    Note("Ctrl+R held " + std::to_string(holdMs) + " ms, answered Нет");
    CtrlKey(Dpy(), XK_r, holdMs);
    // Any box: its title is the business of QuestionTitleIsTheGame.
    ASSERT_TRUE(app.AnswerBox("", "Нет"));
    EXPECT_TRUE(NoBoxFor(app, 1500));
    EXPECT_EQ(app.ReadShownBoard(), replay.Shown());
    EXPECT_EQ(app.ListRows(), 2);
}

INSTANTIATE_TEST_SUITE_P(Holds, NewGameKey, ::testing::Values(80, 300));

// Yes to the close question while a move, a reply or a take-back is shown
// ends the process with status 0 and leaves no window.
enum class TCloseWay { WindowManager, ExitCommand };
struct TCloseCase {
    TCloseWay way;
    bool duringTakeBack;
};

void PrintTo(const TCloseCase& close, std::ostream* out) {
    *out << (close.way == TCloseWay::WindowManager ? "close request" : "menu Выход")
         << (close.duringTakeBack ? " during a take-back" : " during a move");
}

class CloseDuringWork : public E2eTest, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(CloseDuringWork, YesEndsTheProcess) {
    const TCloseCase close = GetParam();
    TProgramUnderTest& app = Start();
    if (close.duringTakeBack) {
        TExpectedGame replay;
        ASSERT_TRUE(PlayAndCheck(app, replay, 9));
        Note("Ctrl+Z, then close at once");
        CtrlKey(Dpy(), XK_z, 60);
    } else {
        Note("click cell 9, then close at once");
        app.ClickCell(9);
    }
    SleepMs(150);
    if (close.way == TCloseWay::WindowManager) {
        Note("WM_DELETE_WINDOW");
        RequestClose(Dpy(), app.MainWindow()->id);
    } else {
        Note("menu Игра > Выход");
        ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kExit}));
    }
    ASSERT_TRUE(app.AnswerBox("", "Да"));
    const std::optional<int> status = app.Process().WaitExit(20000);
    ASSERT_TRUE(status.has_value()) << "the process is still running after the confirmed close";
    EXPECT_EQ(*status, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseDuringWork,
                         ::testing::Values(TCloseCase{TCloseWay::WindowManager, false},
                                           TCloseCase{TCloseWay::ExitCommand, false},
                                           TCloseCase{TCloseWay::WindowManager, true}));

// The questions are titled "Игра" and nothing more, as the X server (and
// so the window manager's title bar) carries it.
TEST_F(E2eTest, QuestionTitleIsTheGame) {
    TProgramUnderTest& app = Start();
    TExpectedGame replay;
    ASSERT_TRUE(PlayAndCheck(app, replay, 3));
    ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kNewGame}));
    const auto box = app.WaitWindow("", 10000);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->title, kQuestion);
    ASSERT_TRUE(app.AnswerBox(box->title, "Нет"));
    EXPECT_EQ(app.ReadShownBoard(), replay.Shown());
    EXPECT_NE(app.ReadShownBoard(), StartPosition());
}
