// A full disk, as a person meets it: a save through the file dialog onto a
// file there, a new file there, and the kept game's folder there. The old
// files stay byte for byte, no new or temporary file is left, and the
// notices say why. The disk is a small tmpfs of the test's own.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e_steps.h"
#include "notice_text.h"
#include "save_dialog.h"
#include "small_disk.h"
#include "window_parts.h"

namespace {

void PutBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A file of twenty games' worth of text, 17,030 bytes.
std::string TwentyGames() {
    std::string text;
    for (int game = 1; text.size() < 17030; ++game) {
        text += "[Event \"Старая партия " + std::to_string(game) +
                "\"]\n[Result \"*\"]\n\n1. 87(10) 87(10) 2. 22 99(22) *\n\n";
    }
    text.resize(17030, '\n');
    return text;
}

}  // namespace

TEST_F(E2eTest, SaveOntoAFullDiskSaysWhyAndLeavesTheOldFile) {
    TSmallDisk disk(workDir_ + "/full", 64);
    if (!disk.Error().empty()) {
        GTEST_SKIP() << disk.Error();
    }
    const std::string old = disk.Folder() + "/games.pgn";
    const std::string games = TwentyGames();
    PutBytes(old, games);
    ASSERT_TRUE(disk.Fill());

    TProgramUnderTest& app = StartQuick();
    TExpectedGame replay;
    Note("cell 3");
    ASSERT_TRUE(PlayAndCheck(app, replay, 3));

    Note("Ctrl+S onto the 17,030-byte file on the full disk, replace: Yes");
    CtrlKey(Dpy(), XK_s, 80);
    Window dialog = 0;
    ASSERT_TRUE(TypePath(app, "Сохранить партию", old, dialog));
    const auto question = WaitQuestionOver(app, dialog);
    ASSERT_TRUE(question) << "no question whether to replace the file";
    ASSERT_TRUE(AnswerReplaceYes(app, *question));
    Note("the file holds twenty games: add the game to them (the default)");
    ASSERT_TRUE(app.AnswerBox("Файл партий", "Да"));
    EXPECT_EQ(NoticeText(app, kNotice),
              "Партию не удалось сохранить в файл «games.pgn».\n"
              "Файл не удалось записать: на диске нет места.");
    ASSERT_TRUE(app.AnswerBox(kNotice, "OK"));
    EXPECT_TRUE(FileBytes(old) == games)
        << "the old file changed: " << FileBytes(old).size() << " bytes";
    EXPECT_EQ(Entries(disk.Folder()), (std::vector<std::string>{"fill", "games.pgn"}));

    Note("Ctrl+S to a new file on the full disk");
    CtrlKey(Dpy(), XK_s, 80);
    ASSERT_TRUE(TypePath(app, "Сохранить партию", disk.Folder() + "/new.pgn", dialog));
    EXPECT_EQ(NoticeText(app, kNotice),
              "Партию не удалось сохранить в файл «new.pgn».\n"
              "Файл не удалось записать: на диске нет места.");
    ASSERT_TRUE(app.AnswerBox(kNotice, "OK"));
    EXPECT_EQ(Entries(disk.Folder()), (std::vector<std::string>{"fill", "games.pgn"}));
    EXPECT_TRUE(app.WaitNoOtherWindow(5000));
    Note("and it plays on");
    EXPECT_TRUE(PlayAndCheck(app, replay, 5));
}

// The kept game's folder on a full disk: a move still plays, the notice
// comes once, and the kept file stays as it was after the last move kept.
TEST_F(E2eTest, KeptGameOnAFullDiskIsSaidOnceAndPlayGoesOn) {
    TSmallDisk disk(workDir_ + "/full-data", 64);
    if (!disk.Error().empty()) {
        GTEST_SKIP() << disk.Error();
    }
    const std::map<std::string, std::string> env{{"TALVORO_DELAY_SCALE", "0.1"},
                                                 {"XDG_DATA_HOME", disk.Folder()}};
    TProgramUnderTest& app = Start(env);
    TExpectedGame replay;
    Note("cell 2, kept while there is room");
    ASSERT_TRUE(PlayAndCheck(app, replay, 2));
    const std::string kept = disk.Folder() + "/talvoro/talvoro/kept-game.pgn";
    const std::string before = FileBytes(kept);
    ASSERT_NE(before.find("TalvoroMoves"), std::string::npos);
    ASSERT_TRUE(disk.Fill());

    Note("cell 6 on the full disk");
    app.ClickCell(6);
    replay.PersonMove(6);
    replay.ComputerReply(1);
    EXPECT_EQ(NoticeText(app, kNotice),
              "Игру не удалось сохранить на диск.\n"
              "Файл не удалось записать: на диске нет места.\n"
              "Игра продолжается, но после закрытия программы её последние ходы пропадут.");
    ASSERT_TRUE(app.AnswerBox(kNotice, "OK"));
    EXPECT_TRUE(app.WaitBoard(replay.Shown(), replay.Moves()));
    Note("cell 9: no second notice");
    ASSERT_TRUE(PlayAndCheck(app, replay, 9));
    EXPECT_TRUE(NoBoxFor(app, 1000));
    EXPECT_EQ(FileBytes(kept), before);
    EXPECT_EQ(Entries(disk.Folder() + "/talvoro/talvoro"),
              (std::vector<std::string>{"kept-game.pgn", "talvoro.lock"}));
}
