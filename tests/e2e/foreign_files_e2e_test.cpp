// A record file from elsewhere through the real window: written in
// Windows-1251, with a game whose captures have no base and that ends
// without a result; the game is found in the list by a search typed at
// once and opened with Return.
#include <fstream>
#include <string>

#include "e2e_steps.h"
#include "game_replay.h"

namespace {

// The names "Иванов" and "Пётр" in Windows-1251.
const std::string kIvanov1251 = "\xC8\xE2\xE0\xED\xEE\xE2";
const std::string kPyotr1251 = "\xCF\xB8\xF2\xF0";

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

}  // namespace

TEST_F(E2eTest, AWindows1251FileOpensByASearchInTheList) {
    const std::string path = workDir_ + "/elsewhere.pgn";
    WriteBytes(path, "[Date \"2024.12.26\"]\n[White \"" + kIvanov1251 +
                         "\"]\n[Black \"B\"]\n\n1. 87(10) 87(10) 1-0\n\n"
                         "[Date \"2025.01.03\"]\n[White \"" +
                         kPyotr1251 +
                         "\"]\n[Black \"C\"]\n\n1. 87 87 2. 22\n\n"
                         "[Date \"2024.12.30\"]\n[White \"D\"]\n[Black \"E\"]\n\n1. 87(10) *\n");
    TProgramUnderTest& app = StartQuick();

    Note("Ctrl+O, the file: the list of its games");
    CtrlKey(Dpy(), XK_o, 80);
    ASSERT_TRUE(EnterPath(app, "Открыть партию", path, "Выбор партии"));
    SleepMs(400);  // drawn, the list focused
    Note("the search typed at once in the list, Return");
    TypeText(Dpy(), "2025");
    SleepMs(200);
    PressChord(Dpy(), {}, XK_Return, 40);
    ASSERT_TRUE(app.WaitNoOtherWindow(20000));

    Note("the board of the game found: three moves, their bases worked out");
    TGameReplay replay;
    replay.Play(1, 8);
    replay.Play(2, 8);
    replay.Play(1, 2);
    EXPECT_TRUE(app.WaitBoard(ShownFor(replay.Position()), 3))
        << "the screen shows " << app.ReadShownBoard().Describe() << " with " << app.ListRows()
        << " rows; the rules give " << ShownFor(replay.Position()).Describe();
}
