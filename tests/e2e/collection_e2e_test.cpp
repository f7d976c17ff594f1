// A game saved back into the file of several it was opened from, as a
// person does it: the file dialog's own question whether to replace the
// file, then the program's question what to do with it, answered with its
// default button. The file keeps every game it held. The dialog's question is Qt's
// own text: the Russian window and the English one must show it in words
// of their own, which they do only where Qt's translations are loaded.
#include <algorithm>
#include <fstream>
#include <string>

#include "e2e_steps.h"
#include "save_dialog.h"
#include "window_parts.h"

namespace {

const std::string kThreeGames =
    "[Event \"Первая\"]\n[Date \"2024.03.01\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n"
    "1. 87(10) 87(10) *\n\n"
    "[Event \"Вторая\"]\n[Date \"2024.05.02\"]\n[White \"C\"]\n[Black \"D\"]\n[Result \"*\"]\n\n"
    "1. 87(10) 87(10) 2. 22 *\n\n"
    "[Event \"Третья\"]\n[Date \"2024.07.03\"]\n[White \"E\"]\n[Black \"F\"]\n[Result \"*\"]\n\n"
    "1. 11 *\n";

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

struct TQuestion {
    std::optional<TWindowInfo> box;
    TImage picture;
};

// Ctrl+S onto `path`, which exists: the file dialog's question whether to
// replace it, left on the screen, and its picture.
TQuestion ReplaceQuestion(TProgramUnderTest& app, const std::string& title,
                          const std::string& path) {
    CtrlKey(app.Dpy(), XK_s, 80);
    Window dialog = 0;
    TQuestion question;
    if (TypePath(app, title, path, dialog)) {
        question.box = WaitQuestionOver(app, dialog);
    }
    if (question.box) {
        const TWindowInfo& box = *question.box;
        question.picture = Grab(app.Dpy(), box.x, box.y, box.width, box.height);
    }
    return question;
}

// The part of a box above its buttons, where its words are: the buttons
// themselves light up under the pointer.
TImage TextPart(const TImage& box) {
    const std::vector<TButtonPlace> buttons = FindButtons(box);
    TImage part = box;
    part.height = buttons.empty() ? box.height : std::max(0, buttons.front().y - 20);
    part.pixels.resize(static_cast<size_t>(part.width * part.height));
    return part;
}

}  // namespace

TEST_F(E2eTest, AGameSavedIntoItsCollectionIsAddedAndTheOthersStay) {
    const std::string path = workDir_ + "/club.pgn";
    std::ofstream(path, std::ios::binary) << kThreeGames;
    TProgramUnderTest& app = StartQuick();

    Note("Ctrl+O, the file of three games; the second found by its date");
    CtrlKey(Dpy(), XK_o, 80);
    ASSERT_TRUE(EnterPath(app, "Открыть партию", path, "Выбор партии"));
    SleepMs(400);  // drawn, the list focused
    TypeText(Dpy(), "2024.05");
    SleepMs(200);
    PressChord(Dpy(), {}, XK_Return, 40);
    ASSERT_TRUE(app.WaitNoOtherWindow(20000));

    Note("Ctrl+S onto the same file: the dialog asks whether to replace it; Yes");
    const TQuestion russian = ReplaceQuestion(app, "Сохранить партию", path);
    ASSERT_TRUE(russian.box) << "no question whether to replace the file";
    ASSERT_TRUE(AnswerReplaceYes(app, *russian.box));

    Note("the program's question: its default button adds the game to the file");
    ASSERT_TRUE(app.AnswerBox("Файл партий", "Да"));
    ASSERT_TRUE(app.WaitNoOtherWindow(20000));

    // The box is gone before the file is written and flushed, which on a
    // busy disk takes a while.
    std::string saved = FileBytes(path);
    for (const long long end = NowMs() + 20000; Count(saved, "[Event ") < 4 && NowMs() < end;) {
        SleepMs(50);
        saved = FileBytes(path);
    }
    EXPECT_EQ(Count(saved, "[Event "), 4u) << saved;
    const size_t first = saved.find("\"Первая\"");
    const size_t second = saved.find("\"Вторая\"");
    const size_t third = saved.find("\"Третья\"");
    EXPECT_TRUE(first < second && second < third && third != std::string::npos) << saved;
    EXPECT_EQ(Count(saved, "1. 87(10) 87(10) 2. 22"), 2u) << "the game added is the second";

    Note("the same question in the English window looks otherwise");
    Start({{"TALVORO_DELAY_SCALE", "0.1"}}, {"--lang", "en"});
    const TQuestion english = ReplaceQuestion(App(), "Save game", path);
    ASSERT_TRUE(english.box) << "no question whether to replace the file";
    EXPECT_FALSE(TextPart(english.picture) == TextPart(russian.picture))
        << "Qt's own question reads alike in Russian and English";
}
