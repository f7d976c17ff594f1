// Games that outlive the program: saved through the file dialog, found
// again at the next start after a confirmed close and after a kill, and
// opened from the saved file.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "e2e_steps.h"
#include "random_games.h"
#include "saved_game.h"

namespace {

// The same dark pixels, the rows' writing: the list may have the keyboard
// focus in one picture, and its frame around the current row, and not in
// the other.
bool SameWriting(const TImage& one, const TImage& other) {
    const auto dark = [](uint32_t pixel) { return Red(pixel) + Green(pixel) + Blue(pixel) < 330; };
    if (one.pixels.size() != other.pixels.size()) {
        return false;
    }
    for (size_t i = 0; i < one.pixels.size(); ++i) {
        if (dark(one.pixels[i]) != dark(other.pixels[i])) {
            return false;
        }
    }
    return true;
}

// The screen shows the replay's position and the list `list`, as before.
::testing::AssertionResult ShowsGame(TProgramUnderTest& app, const TExpectedGame& replay,
                                     const TImage& list) {
    if (!app.WaitBoard(replay.Shown(), replay.Moves())) {
        return ::testing::AssertionFailure()
               << "the screen shows " << app.ReadShownBoard().Describe() << " with "
               << app.ListRows() << " rows; the rules give " << replay.Shown().Describe()
               << " with " << replay.Moves() << " rows";
    }
    if (!SameWriting(app.GrabList(), list)) {
        return ::testing::AssertionFailure() << "the move list's rows read differently";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(E2eTest, SavedGameIsFoundAfterQuitAndOpensFromItsFile) {
    TProgramUnderTest& first = StartQuick();
    TExpectedGame replay;
    for (const int number : {3, 7, 5}) {
        Note("cell " + std::to_string(number));
        ASSERT_TRUE(PlayAndCheck(first, replay, number));
    }
    const TImage list = first.GrabList();
    const std::string path = workDir_ + "/kept-by-hand.pgn";
    Note("Ctrl+S, the path typed into the dialog, Return");
    CtrlKey(Dpy(), XK_s, 80);
    ASSERT_TRUE(EnterPath(first, "Сохранить партию", path));
    // Written once the dialog has gone.
    const long long end = NowMs() + 10000;
    while (!std::filesystem::is_regular_file(path) && NowMs() < end) {
        SleepMs(50);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;

    Note("close request, answered Да");
    RequestClose(Dpy(), first.MainWindow()->id);
    ASSERT_TRUE(first.AnswerBox(kQuestion, "Да"));
    ASSERT_EQ(first.Process().WaitExit(20000).value_or(-1), 0);

    TProgramUnderTest& second = StartQuick();
    Note("the game as it was left");
    EXPECT_TRUE(ShowsGame(second, replay, list));

    Note("Ctrl+R, Да: a new game, then Ctrl+O and the saved file");
    CtrlKey(Dpy(), XK_r, 80);
    ASSERT_TRUE(second.AnswerBox(kQuestion, "Да"));
    ASSERT_TRUE(second.WaitBoard(TExpectedGame().Shown(), 0));
    CtrlKey(Dpy(), XK_o, 80);
    ASSERT_TRUE(EnterPath(second, "Открыть партию", path));
    EXPECT_TRUE(ShowsGame(second, replay, list));
}

TEST_F(E2eTest, GameKilledBetweenMovesIsFoundAtTheNextStart) {
    TProgramUnderTest& first = StartQuick();
    TExpectedGame replay;
    for (const int number : {6, 2}) {
        Note("cell " + std::to_string(number));
        ASSERT_TRUE(PlayAndCheck(first, replay, number));
    }
    const TImage list = first.GrabList();
    Note("SIGKILL");
    first.Process().Kill(SIGKILL);
    ASSERT_EQ(first.Process().WaitExit(10000).value_or(-1), 128 + SIGKILL);

    TProgramUnderTest& second = StartQuick();
    EXPECT_TRUE(ShowsGame(second, replay, list));
    Note("and it plays on");
    EXPECT_TRUE(PlayAndCheck(second, replay, 9));
}

// Killed once the person's move is listed and while the computer's reply
// is still being shown: the next start makes that reply. Should the reply
// have ended before the kill, the next start shows it all the same.
TEST_F(E2eTest, GameKilledDuringTheReplyGetsItAtTheNextStart) {
    TProgramUnderTest& first = Start();  // real speed: the reply takes a while
    TExpectedGame replay;
    Note("cell 8, killed once the list shows it");
    first.ClickCell(8);
    replay.PersonMove(8);
    replay.ComputerReply(1);
    const long long end = NowMs() + 30000;
    while (first.ListRows() != 1 && NowMs() < end) {
        SleepMs(20);
    }
    first.Process().Kill(SIGKILL);
    ASSERT_EQ(first.Process().WaitExit(10000).value_or(-1), 128 + SIGKILL);

    TProgramUnderTest& second = Start();
    EXPECT_TRUE(second.WaitBoard(replay.Shown(), 2))
        << "the screen shows " << second.ReadShownBoard().Describe() << " with "
        << second.ListRows() << " rows; the rules give " << replay.Shown().Describe();
}

// The level chosen in the menu holds at the next start.
TEST_F(E2eTest, LevelIsRememberedAtTheNextStart) {
    // Replies that tell level 3 from level 1.
    const std::vector<int> moves{3, 8, 1};
    TExpectedGame atLevelOne;
    TExpectedGame replay;
    for (const int number : moves) {
        atLevelOne.PersonMove(number);
        atLevelOne.ComputerReply(1);
        replay.PersonMove(number);
        replay.ComputerReply(3);
    }
    ASSERT_NE(atLevelOne.Shown(), replay.Shown());

    TProgramUnderTest& first = StartQuick();
    Note("menu Игра > Уровень компьютера > Средний, then close");
    ASSERT_TRUE(first.ChooseByMouse(kGameMenu, {kLevels, 1}));
    ASSERT_TRUE(first.WaitNoOtherWindow(5000));
    RequestClose(Dpy(), first.MainWindow()->id);
    ASSERT_TRUE(first.AnswerBox(kQuestion, "Да"));
    ASSERT_EQ(first.Process().WaitExit(20000).value_or(-1), 0);

    TProgramUnderTest& second = StartQuick();
    TExpectedGame played;
    for (const int number : moves) {
        Note("cell " + std::to_string(number));
        ASSERT_TRUE(PlayAndCheck(second, played, number, 3));
    }
}

namespace {

// Puts `game` where the program under test finds its kept game.
void PlaceKeptGame(const std::string& workDir, const TGame& game) {
    const std::filesystem::path folder = workDir + "/home/.local/share/talvoro/talvoro";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "kept-game.pgn") << KeptGameText(game, "2026.12.17");
}

std::string TitleOf(TProgramUnderTest& app) {
    const auto window = app.MainWindow();
    return window ? window->title : std::string("(no window)");
}

}  // namespace

// Killed while the result of the winning move is announced: the next
// start finds the game over, the winning move in it.
TEST_F(E2eTest, KilledDuringTheResultBoxComesBackFinished) {
    std::mt19937 random(3);
    TGameRecord ended;
    do {
        ended = MakeRandomGame(random);
    } while (ended.Result == "*");
    TGame game;
    TMessage why;
    ASSERT_TRUE(LoadRecord(ended, game, why)) << why;
    const TMoveRecord winning = game.History()[static_cast<size_t>(game.Moves())];
    const TGameState final = game.Position();
    ASSERT_TRUE(game.TakeBack());  // the winner to move again
    ASSERT_NE(winning.Balls, 0) << "the game's last move sows";
    PlaceKeptGame(workDir_, game);

    TProgramUnderTest& first = StartQuick();
    ASSERT_TRUE(first.WaitBoard(ShownFor(game.Position()), -1));
    EXPECT_EQ(TitleOf(first), "Talvoro — ход игрока №" + std::to_string(winning.Player));
    Note("the winning move, killed while its result is shown");
    first.ClickCell(winning.StartCell);
    ASSERT_TRUE(first.WaitWindow(kNotice, 20000)) << "no result box";
    first.Process().Kill(SIGKILL);
    ASSERT_EQ(first.Process().WaitExit(10000).value_or(-1), 128 + SIGKILL);

    TProgramUnderTest& second = StartQuick();
    EXPECT_TRUE(second.WaitBoard(ShownFor(final), -1))
        << "the screen shows " << second.ReadShownBoard().Describe();
    EXPECT_EQ(TitleOf(second), "Talvoro — игра окончена");
    Note("a click changes nothing");
    second.ClickCell(winning.StartCell <= 9 ? 5 : 14);
    SleepMs(500);
    EXPECT_EQ(second.ReadShownBoard(), ShownFor(final));
    EXPECT_TRUE(NoBoxFor(second, 300));
}

// Killed in the middle of a move's animation: at the next start the move
// is there whole, answered by the computer, or not there at all; never half.
TEST_F(E2eTest, KilledDuringAMoveFindsItWholeOrNotAtAll) {
    TExpectedGame before;
    TExpectedGame after;
    after.PersonMove(3);
    after.ComputerReply(1);

    TProgramUnderTest& first = Start();  // real speed: nine balls take half a second
    ASSERT_TRUE(first.WaitBoard(before.Shown(), 0));
    Note("cell 3, killed while its balls are sown");
    first.ClickCell(3);
    SleepMs(200);
    first.Process().Kill(SIGKILL);
    ASSERT_EQ(first.Process().WaitExit(10000).value_or(-1), 128 + SIGKILL);

    TProgramUnderTest& second = Start();
    const TShownBoard shown = second.WaitBoardAtRest(600);
    const bool whole = shown == after.Shown() && second.ListRows() == 2;
    const bool none = shown == before.Shown() && second.ListRows() == 0;
    EXPECT_TRUE(whole || none) << "the screen shows " << shown.Describe() << " with "
                               << second.ListRows() << " rows";
    EXPECT_EQ(TitleOf(second), "Talvoro — ваш ход");
    Note("and it plays on");
    EXPECT_TRUE(PlayAndCheck(second, whole ? after : before, 9));
}
