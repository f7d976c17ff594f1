// A network game between two programs on 127.0.0.1, each on an X server of
// its own so that neither window hides the other: moves clicked on both
// boards on a clock, a take-back asked and declined, the joiner killed and
// started again with the same command line, the game resumed at the same
// position and ended by a resignation.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "e2e_steps.h"
#include "game_replay.h"
#include "notice_text.h"

namespace {

const std::string kNetTitle = "Игра по сети";
const std::string kGameCode = "482913";
// The network game's submenu of «Игра» during a game: «Сдаться», counted
// among the items that can be chosen (the greyed ones are not found).
constexpr int kResignItem = 1;

// A port on 127.0.0.1 that nobody holds now.
int FreeLoopbackPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(probe);
        return 0;
    }
    close(probe);
    return ntohs(address.sin_port);
}

class NetResumeE2e : public E2eTest {
protected:
    // A program of its own: its home, log and X server.
    // A program of its own: its home, log and X server, and the network
    // game's notices it showed that the test closed, and those it expects.
    struct TSide {
        std::string dir;
        std::unique_ptr<TXSession> x;
        std::unique_ptr<TProgramUnderTest> app;
        std::vector<Window> closed;
        size_t expected = 0;
    };

    // Closes the notices on the screen now; they sit over the board, where
    // the test reads and clicks. True when none is left open.
    static bool CloseNoticesShown(TSide& side) {
        bool open = false;
        for (const TWindowInfo& window : side.app->OtherWindows()) {
            if (window.title != kNetTitle) {
                continue;
            }
            open = true;
            if (std::find(side.closed.begin(), side.closed.end(), window.id) == side.closed.end()) {
                side.closed.push_back(window.id);
                RequestClose(side.app->Dpy(), window.id);
            }
        }
        return !open;
    }

    // Closes notices as they come until `count` more than before have been.
    static ::testing::AssertionResult CloseNotices(TSide& side, size_t count) {
        side.expected += count;
        const long long end = NowMs() + 30000;
        while (NowMs() < end && side.app->Process().Running()) {
            if (CloseNoticesShown(side) && side.closed.size() >= side.expected) {
                return ::testing::AssertionSuccess();
            }
            SleepMs(30);
        }
        return ::testing::AssertionFailure()
               << side.closed.size() << " of " << side.expected << " notices came";
    }

    // Starts the program and waits for its board; a notice that comes
    // meanwhile, over the board, is closed and counted.
    ::testing::AssertionResult StartSide(TSide& side, const std::vector<std::string>& arguments) {
        side.app.reset();
        // A new process may be given the window ids of the old one.
        side.expected -= std::min(side.expected, side.closed.size());
        side.closed.clear();
        side.app = std::make_unique<TProgramUnderTest>(
            *side.x, E2eConfig().program, side.dir,
            std::map<std::string, std::string>{{"TALVORO_DELAY_SCALE", "0.1"}}, arguments);
        const long long end = NowMs() + 30000;
        while (side.app->WaitMainWindow(300).id == 0) {
            if (NowMs() > end || !side.app->Process().Running()) {
                return ::testing::AssertionFailure()
                       << "no board; see " << side.dir << "/program.log";
            }
            CloseNoticesShown(side);
        }
        return ::testing::AssertionSuccess();
    }

    void MakeSide(TSide& side, const std::string& name) {
        side.dir = workDir_ + "/" + name;
        ASSERT_EQ(mkdir(side.dir.c_str(), 0700), 0);
        side.x = std::make_unique<TXSession>(side.dir, E2eConfig().windowManager);
        ASSERT_EQ(side.x->Error(), "");
    }

    // `mover` clicks its player's `number`; both boards show the move.
    ::testing::AssertionResult Play(TSide& mover, int player, int number) {
        Note((&mover == &host_ ? "host plays " : "joiner plays ") + std::to_string(number));
        mover.app->ClickCell(player == 1 ? number : number + 9);
        replay_.Play(number);
        return BothShow();
    }

    ::testing::AssertionResult BothShow() {
        for (TSide* side : {&host_, &joiner_}) {
            if (!side->app->WaitBoard(ShownFor(replay_.Position()), replay_.Moves())) {
                return ::testing::AssertionFailure()
                       << (side == &host_ ? "the host" : "the joiner") << " shows "
                       << side->app->ReadShownBoard().Describe() << " with "
                       << side->app->ListRows() << " rows; the rules give "
                       << ShownFor(replay_.Position()).Describe() << " after " << replay_.Moves();
            }
        }
        return ::testing::AssertionSuccess();
    }

    void TearDown() override {
        if (HasFailure()) {
            for (TSide* side : {&host_, &joiner_}) {
                if (side->x && side->x->Dpy() != nullptr) {
                    SavePpm(GrabScreen(side->x->Dpy()), side->dir + "/failure.ppm");
                }
            }
        }
        E2eTest::TearDown();
    }

    TSide host_;
    TSide joiner_;
    TGameReplay replay_;
};

}  // namespace

TEST_F(NetResumeE2e, TheJoinerKilledMidGameComesBackToTheSamePosition) {
    const int port = FreeLoopbackPort();
    ASSERT_NE(port, 0);
    MakeSide(host_, "host");
    MakeSide(joiner_, "joiner");
    // The host's game is on a clock of ten minutes, as chosen in an earlier run.
    mkdir((host_.dir + "/home").c_str(), 0700);
    mkdir((host_.dir + "/home/.config").c_str(), 0700);
    mkdir((host_.dir + "/home/.config/talvoro").c_str(), 0700);
    std::ofstream(host_.dir + "/home/.config/talvoro/talvoro.conf")
        << "[General]\ntimeControl=600\n";

    Note("host on port " + std::to_string(port));
    ASSERT_TRUE(StartSide(host_, {"--host", std::to_string(port), "--code", kGameCode}));
    ASSERT_TRUE(CloseNotices(host_, 1));  // where to connect, and the code
    const std::vector<std::string> join{"--join", "127.0.0.1:" + std::to_string(port), "--code",
                                        kGameCode};
    ASSERT_TRUE(StartSide(joiner_, join));
    ASSERT_TRUE(CloseNotices(joiner_, 1));  // the game begins
    ASSERT_TRUE(CloseNotices(host_, 1));

    ASSERT_TRUE(Play(host_, 1, 7));
    ASSERT_TRUE(Play(joiner_, 2, 3));
    ASSERT_TRUE(Play(host_, 1, 5));

    Note("the host asks for his move back; the joiner says no");
    ASSERT_TRUE(host_.app->ChooseByMouse(kGameMenu, {kTakeBack}));
    ASSERT_TRUE(joiner_.app->AnswerBox(kNetTitle, "Нет"));
    ASSERT_TRUE(CloseNotices(host_, 2));  // asked, and declined
    ASSERT_TRUE(BothShow());
    ASSERT_TRUE(Play(joiner_, 2, 2));

    Note("SIGKILL the joiner");
    joiner_.app->Process().Kill(SIGKILL);
    ASSERT_EQ(joiner_.app->Process().WaitExit(10000).value_or(-1), 128 + SIGKILL);
    ASSERT_TRUE(CloseNotices(host_, 1));  // the connection is lost; the host waits

    Note("the joiner again, with the same command line");
    ASSERT_TRUE(StartSide(joiner_, join));
    ASSERT_TRUE(CloseNotices(joiner_, 1));  // the game goes on
    ASSERT_TRUE(CloseNotices(host_, 1));
    ASSERT_TRUE(BothShow());
    ASSERT_TRUE(Play(host_, 1, 9));
    ASSERT_TRUE(Play(joiner_, 2, 6));

    Note("the host resigns");
    ASSERT_TRUE(host_.app->ChooseByMouse(kGameMenu, {kNetGame, kResignItem}));
    for (TSide* side : {&host_, &joiner_}) {
        // The result box, as of a game ended on the board; then the notice
        // under it, «Вы сдались» or «Соперник сдался».
        const std::string said = NoticeText(*side->app, kNotice);
        EXPECT_NE(said.find("Победил игрок №2"), std::string::npos) << said;
        ASSERT_TRUE(side->app->AnswerBox(kNotice, "OK"));
        ASSERT_TRUE(CloseNotices(*side, 1));
    }
    // Over: a click is no move on either board.
    host_.app->ClickCell(1);
    EXPECT_TRUE(BothShow());
}
