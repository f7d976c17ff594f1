// A file from elsewhere and the analysis of one of its games, through the
// real X server: the list of the games that cannot be read, a game chosen,
// an analysis cancelled half-way and one made in full, a marked move
// reviewed with the master's move framed, and a click on the graph.
#include <filesystem>
#include <fstream>
#include <vector>

#include "e2e_steps.h"
#include "game_record.h"
#include "game_replay.h"
#include "x_selection.h"

namespace {

// Twenty-five sound moves; then Black's 9 lets White's 5 take 22 balls.
const std::vector<int32_t> kBlunderGame = {2, 2, 9, 4, 6, 5, 9, 6, 5, 7, 3, 8, 2, 6,
                                           1, 5, 6, 2, 1, 5, 8, 8, 9, 6, 3, 9, 5};

TGameRecord Game(const char* white, const char* black, std::vector<int32_t> moves) {
    TGameRecord game;
    game.SetTag("Event", "Test");
    game.SetTag("White", white);
    game.SetTag("Black", black);
    game.SetTag("Result", "*");
    game.Moves = std::move(moves);
    return game;
}

const char kRefusal[] =
    "Партия 1 (Дина – Егор), ход 1: «88» — последний шар падает в лунку 7, а не 8.";

// The graph lies below the list in its last 150 pixels.
constexpr int kGraphHeight = 150;

// Pixels of the graph's blue shading or line.
int BluePixels(const TImage& picture) {
    int count = 0;
    for (const uint32_t pixel : picture.pixels) {
        count += Blue(pixel) > Red(pixel) + 40 ? 1 : 0;
    }
    return count;
}

bool IsFrameYellow(uint32_t pixel) {
    return Red(pixel) > 200 && Green(pixel) > 170 && Blue(pixel) < 90;
}

}  // namespace

TEST_F(E2eTest, AFileFromElsewhereIsOpenedAndItsGameAnalysed) {
    const std::string path = workDir_ + "/from-elsewhere.pgn";
    {
        std::ofstream file(path, std::ios::binary);
        file << "[White \"Дина\"]\n[Black \"Егор\"]\n\n1. 87(10) 88 *\n\n"
             << WriteGameRecords(
                    {Game("Анна", "Борис", {2, 3}), Game("Вера", "Глеб", kBlunderGame)});
    }
    TGameReplay replay;
    for (const int32_t cell : kBlunderGame) {
        replay.Play(cell);
    }
    TProgramUnderTest& app = StartQuick();

    Note("Ctrl+O and the file: the games to choose from and the refused one");
    CtrlKey(Dpy(), XK_o, 80);
    ASSERT_TRUE(EnterPath(app, "Открыть партию", path, "Выбор партии"));
    SleepMs(400);
    Note("Tab into the list of refused games, Ctrl+A, Ctrl+C");
    PressChord(Dpy(), {}, XK_Tab, 40);
    SleepMs(100);
    CtrlKey(Dpy(), XK_a, 40);
    SleepMs(60);
    CtrlKey(Dpy(), XK_c, 40);
    SleepMs(150);
    EXPECT_EQ(ReadSelection(Dpy(), "CLIPBOARD"), kRefusal);
    Note("back to the games, Down to the second, Return");
    PressChord(Dpy(), {XK_Shift_L}, XK_Tab, 40);
    SleepMs(100);
    PressChord(Dpy(), {}, XK_Down, 40);
    SleepMs(100);
    PressChord(Dpy(), {}, XK_Return, 40);
    ASSERT_TRUE(app.WaitNoOtherWindow(20000));
    ASSERT_TRUE(app.WaitBoard(ShownFor(replay.Position()), -1)) << app.ReadShownBoard().Describe();
    const TImage openedList = app.GrabList();

    Note("Время на ход 10 с: a second a position; Ctrl+A, then Отмена half-way");
    ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kMoveTime, 3}));
    ASSERT_TRUE(app.WaitNoOtherWindow(5000));
    CtrlKey(Dpy(), XK_a, 80);
    ASSERT_TRUE(app.WaitWindow("Анализ партии", 10000));
    SleepMs(1500);
    ASSERT_TRUE(app.AnswerBox("Анализ партии", "Отмена", 5000));
    SleepMs(500);
    EXPECT_TRUE(app.GrabList() == openedList) << "a cancelled analysis leaves the list as it was";
    EXPECT_TRUE(app.Process().Running());

    Note("Время на ход 0,2 с: Ctrl+A to the end");
    ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kMoveTime, 0}));
    ASSERT_TRUE(app.WaitNoOtherWindow(5000));
    CtrlKey(Dpy(), XK_a, 80);
    ASSERT_TRUE(app.WaitWindow("Анализ партии", 10000));
    ASSERT_TRUE(app.WaitNoOtherWindow(60000)) << "the analysis did not end";
    SleepMs(300);
    const TImage analysed = app.GrabList();
    const TImage graph =
        Grab(Dpy(), app.BoardLeft() + kListLeft, app.BoardTop() + kBoardHeight - kGraphHeight,
             kListWidth, kGraphHeight);
    EXPECT_GT(BluePixels(graph), 50) << "no graph below the list";
    EXPECT_FALSE(analysed == openedList);

    Note(
        "click on the list, End, Up: the blunder's row; the board shows the position after it, "
        "with White's capture framed");
    ClickAt(Dpy(), app.BoardLeft() + kListLeft + 60, app.BoardTop() + 8);
    SleepMs(200);
    PressChord(Dpy(), {}, XK_End, 40);
    SleepMs(200);
    PressChord(Dpy(), {}, XK_Up, 40);
    ASSERT_TRUE(app.WaitBoard(ShownFor(replay.PositionAfter(26)), -1))
        << app.ReadShownBoard().Describe();
    SleepMs(200);
    const TImage board = app.GrabBoard();
    const int captureCell = 5;  // White's 5, the master's move there
    EXPECT_TRUE(IsFrameYellow(board.At((captureCell - 1) * 76 + 1, 324 + 90)))
        << std::hex << board.At((captureCell - 1) * 76 + 1, 324 + 90);
    EXPECT_FALSE(IsFrameYellow(board.At(1, 324 + 90)));

    Note("a click on the graph at move 10 shows the position after it");
    // The plot begins after the score axis, 26 pixels, and ends 4 before
    // the graph's right edge.
    const int span = kListWidth - 26 - 4 - 1;
    const int x = 26 + span * 10 / 27;
    ClickAt(Dpy(), app.BoardLeft() + kListLeft + x,
            app.BoardTop() + kBoardHeight - kGraphHeight / 2);
    EXPECT_TRUE(app.WaitBoard(ShownFor(replay.PositionAfter(10)), -1))
        << app.ReadShownBoard().Describe();
}
