// A seeded monkey at the X server: real clicks on both rows, the cell keys
// 1-9, Ctrl+Z, Ctrl+Y, Ctrl+R and Ctrl+Shift+R held at random, close
// requests, 0-80 ms apart. A start after a confirmed close meets the game
// the program kept.
// After each burst, at rest: 162 balls on the board, an empty list only on
// the start position, and the process alive, or ended with status 0 after
// a confirmed close (then it is started again). TALVORO_E2E_SEED picks the
// seed; --scale stretches the run time.
#include <cstdlib>
#include <random>

#include "e2e_steps.h"

namespace {

// Answers whatever the program shows, at random where there is a choice;
// false when something that should not be there is shown.
bool AnswerWindows(TProgramUnderTest& app, std::mt19937& random, std::vector<std::string>& notes) {
    for (int round = 0; round < 10; ++round) {
        const std::vector<TWindowInfo> windows = app.OtherWindows();
        if (windows.empty()) {
            return true;
        }
        const TWindowInfo& window = windows.front();
        if (window.title == kQuestion) {
            const char* answer = random() % 4 == 0 ? "Да" : "Нет";
            notes.push_back(std::string("answer ") + answer);
            if (!app.AnswerBox(kQuestion, answer) && app.Process().Running()) {
                return false;
            }
        } else if (window.title == kNotice) {
            notes.push_back("answer the notice");
            app.AnswerBox(kNotice, "OK");
        } else if (window.title.rfind("Справка", 0) == 0) {
            notes.push_back("close the help window");
            RequestClose(app.Dpy(), window.id);
        } else {
            notes.push_back("click window \"" + window.title + "\"");
            ClickAt(app.Dpy(), window.x + window.width / 2, window.y + window.height / 2);
        }
        if (!app.Process().Running()) {
            return true;
        }
        SleepMs(200);
    }
    return app.OtherWindows().empty();
}

}  // namespace

TEST_F(E2eTest, Monkey) {
    const char* seedText = std::getenv("TALVORO_E2E_SEED");
    const unsigned seed = seedText != nullptr ? static_cast<unsigned>(std::atol(seedText)) : 1217;
    std::mt19937 random(seed);
    Note("seed " + std::to_string(seed) + " (TALVORO_E2E_SEED)");
    const long long end = NowMs() + static_cast<long long>(25000 * E2eConfig().scale);
    Start();
    int bursts = 0;
    int events = 0;
    while (NowMs() < end) {
        ++bursts;
        for (int i = 0; i < 6; ++i, ++events) {
            if (!App().Process().Running()) {
                break;
            }
            const int roll = static_cast<int>(random() % 100);
            const int hold = 20 + static_cast<int>(random() % 280);
            if (roll < 50) {
                const int cell = 1 + static_cast<int>(random() % 18);
                Note("click cell " + std::to_string(cell));
                App().ClickCell(cell);
            } else if (roll < 58) {
                const int number = 1 + static_cast<int>(random() % 9);
                Note("key " + std::to_string(number) + " held " + std::to_string(hold));
                PressChord(Dpy(), {}, XK_0 + static_cast<KeySym>(number), hold);
            } else if (roll < 72) {
                Note("Ctrl+Z held " + std::to_string(hold));
                CtrlKey(Dpy(), XK_z, hold);
            } else if (roll < 78) {
                Note("Ctrl+Y held " + std::to_string(hold));
                CtrlKey(Dpy(), XK_y, hold);
            } else if (roll < 88) {
                Note("Ctrl+R held " + std::to_string(hold));
                CtrlKey(Dpy(), XK_r, hold);
            } else if (roll < 94) {
                Note("Ctrl+Shift+R held " + std::to_string(hold));
                PressChord(Dpy(), {XK_Control_L, XK_Shift_L}, XK_r, hold);
            } else if (const auto main = App().MainWindow()) {
                Note("close request");
                RequestClose(Dpy(), main->id);
            }
            SleepMs(static_cast<int>(random() % 81));
            if (!AnswerWindows(App(), random, notes_)) {
                FAIL() << "a box could not be answered";
            }
        }
        // At rest: everything answered, the board still.
        ASSERT_TRUE(AnswerWindows(App(), random, notes_));
        if (!App().Process().Running()) {
            const std::optional<int> status = App().Process().WaitExit(5000);
            ASSERT_EQ(status.value_or(-1), 0) << "the program ended badly";
            Start();
            continue;
        }
        const TShownBoard shown = App().WaitBoardAtRest();
        if (!App().OtherWindows().empty()) {
            continue;  // a box came up while the board settled: next burst answers it
        }
        const int rows = App().ListRows();
        // The board and the list are read one after the other: a program
        // that got no processor for a while (a busy machine) may have
        // acted on the last input between the two. Only a board still the
        // same afterwards goes with the list; else the next burst checks.
        if (!(App().WaitBoardAtRest() == shown)) {
            Note("the board changed while the list was read");
            continue;
        }
        Note("at rest: " + shown.Describe() + ", " + std::to_string(rows) + " rows");
        bool capped = false;
        for (int cell = 1; cell <= 18; ++cell) {
            capped = capped || shown.cells[cell] == 28;
        }
        if (!capped) {
            ASSERT_EQ(shown.Total(), 162) << "balls lost or gained";
        }
        if (rows == 0) {
            ASSERT_EQ(shown, TExpectedGame().Shown())
                << "no moves listed, yet not the start position";
        }
    }
    std::cout << "monkey: seed " << seed << ", " << events << " events in " << bursts << " bursts, "
              << starts_ << " program starts\n";
}
