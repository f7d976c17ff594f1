// Whose turn it is, through real input: a take-back between two people
// gives the turn back, the computer put in the seat whose turn it is
// moves, and two people's keys typed quickly are both played.
#include "e2e_steps.h"
#include "game_replay.h"

namespace {

// The board cell of `player`'s cell number `number`.
int CellOf(int player, int number) {
    return player == 1 ? number : number + 9;
}

// Switches "Играть с компьютером" by a click in the menu.
::testing::AssertionResult SwitchComputer(TProgramUnderTest& app) {
    if (!app.ChooseByMouse(kGameMenu, {kPlayComputer})) {
        return ::testing::AssertionFailure() << "the menu item was not chosen";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(E2eTest, TwoPeopleTakeBackGivesTheTurnBack) {
    TProgramUnderTest& app = StartQuick();
    ASSERT_TRUE(SwitchComputer(app));
    TGameReplay replay;
    for (const auto& [player, number] : {std::pair{1, 3}, std::pair{2, 5}}) {
        app.ClickCell(CellOf(player, number));
        replay.Play(player, number);
        ASSERT_TRUE(app.WaitBoard(ShownFor(replay.Position()), replay.Moves()));
    }
    Note("Ctrl+Z: player 2's move goes back, and his turn with it");
    CtrlKey(Dpy(), XK_z, 80);
    replay.TakeBack();
    ASSERT_TRUE(app.WaitBoard(ShownFor(replay.Position()), 1));
    Note("player 1 may not move twice in a row");
    app.ClickCell(CellOf(1, 4));
    SleepMs(600);
    EXPECT_EQ(app.ReadShownBoard(), ShownFor(replay.Position()));
    EXPECT_EQ(app.ListRows(), 1);
    Note("player 2 moves again");
    app.ClickCell(CellOf(2, 6));
    replay.Play(2, 6);
    EXPECT_TRUE(app.WaitBoard(ShownFor(replay.Position()), 2))
        << "the screen shows " << app.ReadShownBoard().Describe();
}

TEST_F(E2eTest, TheComputerPutInTheSeatWhoseTurnItIsMoves) {
    TProgramUnderTest& app = StartQuick();
    ASSERT_TRUE(SwitchComputer(app));
    Note("player 1 moves between two people");
    TExpectedGame replay;
    app.ClickCell(3);
    replay.PersonMove(3);
    ASSERT_TRUE(app.WaitBoard(replay.Shown(), 1));
    Note("the computer switched on, with the upper row to move: it answers");
    ASSERT_TRUE(SwitchComputer(app));
    replay.ComputerReply(1);
    EXPECT_TRUE(app.WaitBoard(replay.Shown(), 2))
        << "the screen shows " << app.ReadShownBoard().Describe();
    Note("and the person plays on");
    EXPECT_TRUE(PlayAndCheck(app, replay, 7));
}

// The pauses at their real length: the second key comes while the first
// move is still shown, and is the second person's move, not lost.
TEST_F(E2eTest, KeysTypedQuicklyByTwoPeopleAreBothPlayed) {
    TProgramUnderTest& app = Start();
    ASSERT_TRUE(SwitchComputer(app));
    Note("3, then 5 while the 3 is being sown");
    KeyDown(Dpy(), XK_3);
    SleepMs(40);
    KeyUp(Dpy(), XK_3);
    SleepMs(120);
    KeyDown(Dpy(), XK_5);
    SleepMs(40);
    KeyUp(Dpy(), XK_5);
    TGameReplay replay;
    replay.Play(1, 3);
    replay.Play(2, 5);
    EXPECT_TRUE(app.WaitBoard(ShownFor(replay.Position()), 2))
        << "the screen shows " << app.ReadShownBoard().Describe() << " with " << app.ListRows()
        << " rows";
}
