// The master thinking on the person's time, through the real X server:
// the program works while its window rests on the person's turn, a click
// then plays at once, and a close while it thinks ends the program.
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e_steps.h"
#include "game_replay.h"

namespace {

// The processor time the process has used so far, user and system, in
// clock ticks.
long long ProcessorTicks(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // The fields after the command's name in parentheses, which may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long user = 0;
    long long system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            user = std::stoll(field);
        } else if (i == 15) {
            system = std::stoll(field);
        }
    }
    return user + system;
}

// Waits until the program has used `ticks` more of the processor while the
// board and the list stay as they are, or `timeoutMs` have passed.
bool WorksAtRest(TProgramUnderTest& app, long long ticks, int timeoutMs) {
    const TShownBoard board = app.ReadShownBoard();
    const int rows = app.ListRows();
    const long long start = ProcessorTicks(app.Process().Pid());
    const long long end = NowMs() + timeoutMs;
    while (NowMs() < end && ProcessorTicks(app.Process().Pid()) - start < ticks) {
        SleepMs(100);
    }
    return ProcessorTicks(app.Process().Pid()) - start >= ticks && app.ReadShownBoard() == board &&
           app.ListRows() == rows;
}

// Waits until the screen shows `replay`'s game and a reply of the master
// after it, with the list's rows; plays that reply on `replay`.
::testing::AssertionResult WaitForReply(TProgramUnderTest& app, TGameReplay& replay) {
    const long long end = NowMs() + 30000;
    do {
        for (int cell = 1; cell <= 9; ++cell) {
            TGameReplay replied = replay;
            replied.Play(cell);
            if (replay.Position().Cells[PlayerPit[2][cell]] > 0 &&
                app.WaitBoard(ShownFor(replied.Position()), replied.Moves(), 0)) {
                replay = replied;
                return ::testing::AssertionSuccess();
            }
        }
        SleepMs(40);
    } while (NowMs() < end);
    return ::testing::AssertionFailure()
           << "no reply to " << replay.Moves() << " moves; shown "
           << app.ReadShownBoard().Describe() << " with " << app.ListRows() << " rows";
}

}  // namespace

TEST_F(E2eTest, PonderingGivesWayToAClickAndToAClose) {
    TProgramUnderTest& app = StartQuick();
    Note("0,2 с a move, Мастер, by keys; Думать в ваше время is on by default");
    ASSERT_TRUE(app.ChooseByKeys(kGameMenu, {kMoveTime, 0}));
    ASSERT_TRUE(app.ChooseByKeys(kGameMenu, {kLevels, 3}));
    TGameReplay replay;
    Note("cell 3 and the master's reply");
    app.ClickCell(3);
    replay.Play(3);
    ASSERT_TRUE(WaitForReply(app, replay));

    Note("at rest on the person's turn the master thinks: half a second of processor time");
    EXPECT_TRUE(WorksAtRest(app, sysconf(_SC_CLK_TCK) / 2, 20000));
    Note("cell 5 while it thinks: played, and the reply follows");
    ASSERT_GT(replay.Position().Cells[5], 0);
    app.ClickCell(5);
    replay.Play(5);
    ASSERT_TRUE(WaitForReply(app, replay));

    Note("WM_DELETE_WINDOW while it thinks, answered Да: the program ends");
    SleepMs(300);
    RequestClose(Dpy(), app.MainWindow()->id);
    ASSERT_TRUE(app.AnswerBox(kQuestion, "Да"));
    const std::optional<int> status = app.Process().WaitExit(20000);
    ASSERT_TRUE(status.has_value()) << "still running after the confirmed close";
    EXPECT_EQ(*status, 0);
}
