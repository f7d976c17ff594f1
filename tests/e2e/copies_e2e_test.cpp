// Copies of the program with one home, and the command line without a
// display: a second copy brings the first one's window up and ends; beside
// a first copy that does not answer it runs with a game of its own; and
// --help needs no X server at all.
#include <csignal>
#include <filesystem>

#include "e2e_steps.h"
#include "notice_text.h"

namespace {

// The place of `window`'s top-level window (its frame, under a window
// manager) among the screen's, counted from the bottom; -1 if not found.
int StackingPlace(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window top = window;
    for (;;) {
        if (!XQueryTree(display, top, &root, &parent, &children, &count)) {
            return -1;
        }
        if (children != nullptr) {
            XFree(children);
        }
        if (parent == root || parent == 0) {
            break;
        }
        top = parent;
    }
    int place = -1;
    if (XQueryTree(display, root, &root, &parent, &children, &count) && children != nullptr) {
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == top) {
                place = static_cast<int>(i);
            }
        }
        XFree(children);
    }
    return place;
}

// A plain window of the test's own over `under`: another program's window
// that the person brought up over the game.
Window Cover(Display* display, const TWindowInfo& under) {
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), under.x, under.y,
                                              static_cast<unsigned>(under.width),
                                              static_cast<unsigned>(under.height), 0, 0, 0xFFFFFF);
    XStoreName(display, window, "cover");
    XMapRaised(display, window);
    XSync(display, False);
    return window;
}

bool IsAbove(Display* display, Window upper, Window lower, int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    do {
        XSync(display, False);
        if (StackingPlace(display, upper) > StackingPlace(display, lower)) {
            return true;
        }
        SleepMs(50);
    } while (NowMs() < end);
    return false;
}

}  // namespace

TEST_F(E2eTest, SecondCopyBringsTheFirstOneUpAndEnds) {
    TProgramUnderTest& first = StartQuick();
    TExpectedGame replay;
    Note("cell 4 in the first copy");
    ASSERT_TRUE(PlayAndCheck(first, replay, 4));
    const std::string kept = workDir_ + "/home/.local/share/talvoro/talvoro/kept-game.pgn";
    const std::string before = FileBytes(kept);
    ASSERT_NE(before.find("TalvoroMoves"), std::string::npos);
    const Window main = first.MainWindow()->id;

    Note("a window of another program over it");
    const Window cover = Cover(Dpy(), *first.MainWindow());
    ASSERT_TRUE(IsAbove(Dpy(), cover, main, 5000));

    Note("a second copy with the same home");
    TProgramUnderTest second(*x_, E2eConfig().program, workDir_, {{"TALVORO_DELAY_SCALE", "0.1"}});
    EXPECT_EQ(second.Process().WaitExit(20000).value_or(-1), 0);
    EXPECT_TRUE(first.Process().Running());
    EXPECT_TRUE(IsAbove(Dpy(), main, cover, 5000)) << "the first copy's window stayed under";
    EXPECT_EQ(FileBytes(kept), before);

    Note("the first copy plays on");
    EXPECT_TRUE(PlayAndCheck(first, replay, 7));
    XDestroyWindow(Dpy(), cover);
    XSync(Dpy(), False);
}

// The first copy hangs (stopped): the second starts after a short wait,
// says why, and keeps its game apart, so that neither game is lost.
TEST_F(E2eTest, SecondCopyBesideAHungFirstKeepsItsOwnGame) {
    TProgramUnderTest& first = StartQuick();
    TExpectedGame replay;
    Note("cell 4 in the first copy, then it hangs (SIGSTOP)");
    ASSERT_TRUE(PlayAndCheck(first, replay, 4));
    const std::string folder = workDir_ + "/home/.local/share/talvoro/talvoro";
    const std::string before = FileBytes(folder + "/kept-game.pgn");
    first.Process().Kill(SIGSTOP);

    Note("a second copy with the same home");
    TProgramUnderTest second(*x_, E2eConfig().program, workDir_, {{"TALVORO_DELAY_SCALE", "0.1"}});
    const std::string own =
        folder + "/kept-game-" + std::to_string(second.Process().Pid()) + ".pgn";
    EXPECT_EQ(NoticeText(second, kNotice),
              "Программа уже запущена, но не отвечает.\n"
              "Эта копия сохраняет свою игру в отдельный файл «" +
                  own +
                  "», чтобы не испортить игру первой копии. Открыть его можно командой "
                  "«Открыть партию…».");
    ASSERT_TRUE(second.AnswerBox(kNotice, "OK"));
    ASSERT_NE(second.WaitMainWindow().id, 0u);
    TExpectedGame ownReplay;
    Note("cell 6 in the second copy");
    EXPECT_TRUE(PlayAndCheck(second, ownReplay, 6));
    EXPECT_NE(FileBytes(own).find("TalvoroMoves \"1-6 2-"), std::string::npos) << own;
    EXPECT_EQ(FileBytes(folder + "/kept-game.pgn"), before);

    Note("the first copy goes on (SIGCONT)");
    first.Process().Kill(SIGCONT);
    EXPECT_TRUE(first.Process().Running());
}

TEST_F(E2eTest, HelpAndVersionNeedNoDisplay) {
    for (const std::string argument : {"--help", "--version"}) {
        Note("talvoro " + argument + " with no DISPLAY");
        const std::string log = workDir_ + "/" + argument.substr(2) + ".log";
        TChildProcess program({E2eConfig().program, argument},
                              {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
                              log);
        EXPECT_EQ(program.WaitExit(10000).value_or(-1), 0) << argument;
        const std::string said = FileBytes(log);
        EXPECT_EQ(said.rfind(argument == "--help" ? "Использование: talvoro" : "talvoro 1.", 0), 0u)
            << said;
    }
}
