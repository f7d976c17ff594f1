// The window in each of its languages, chosen with --lang, taken once
// through every place that shows text: the title, the menus and their
// submenus, the about box and the help, a cell's tool tip, a question, the
// analysis's window and an analysed move's tool tip, the file dialog, a
// notice with a sentence of the record reader and the list of games with
// one that cannot be read. Where the text is is read from the screen; whether each text
// fits its place is measured by the program itself (TALVORO_TEXT_FIT,
// app/text_fit_probe.h) with the fonts and the server it draws on: a cut
// word is a few pixels that no picture comparison would tell from a whole
// one, while the widths of a text and of its room tell it exactly. Then
// the menu "Язык" changes the language at once, and the next start without
// --lang keeps that choice.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "e2e_steps.h"
#include "notice_text.h"

namespace {

struct TLanguagePass {
    const char* code;
    int menuPlace;          // its item in the menu "Язык"
    const char* title;      // the main window's, the person to move
    const char* question;   // the question boxes' caption
    const char* openTitle;  // the file dialog's
    const char* gameListTitle;
    const char* helpTitle;
    std::set<std::string> menuBar;
    const char* refusal;         // the notice on a record the reader refuses
    const char* analysisTitle;   // the analysis's progress window
    const char* scoreTip;        // how an analysed move's tool tip begins
    const char* refusedCaption;  // above the games of a file that cannot be read
    int next;                    // the pass whose language the menu changes to at the end
};

const TLanguagePass kPasses[] = {
    {"ru",
     0,
     "Talvoro — ваш ход",
     "Игра",
     "Открыть партию",
     "Выбор партии",
     "Справка — Talvoro",
     {"Игра", "Справка", "Язык", "Вид"},
     "Партию из файла «refused.pgn» открыть нельзя.\n"
     "Партия 1 (a – ?), ход 1: «87(12)» — после этого хода в базе 10 шаров, а не 12.",
     "Анализ партии",
     "Оценка за ходившего: ",
     "Партии файла, которые прочитать нельзя (1):",
     1},
    {"kk",
     1,
     "Talvoro — сіздің жүрісіңіз",
     "Ойын",
     "Ойынды ашу",
     "Ойынды таңдау",
     "Анықтама — Talvoro",
     {"Ойын", "Анықтама", "Тіл", "Көрініс"},
     "«refused.pgn» файлындағы ойынды ашу мүмкін емес.\n"
     "1-ойын (a – ?), 1-жүріс: «87(12)» — бұл жүрістен кейін қазанда 10 құмалақ бар, 12 емес.",
     "Ойынды талдау",
     "Жүрген жақтың бағасы: ",
     "Файлдағы оқылмайтын ойындар (1):",
     2},
    {"en",
     2,
     "Talvoro — your move",
     "Game",
     "Open game",
     "Choose a game",
     "Help — Talvoro",
     {"Game", "Help", "Language", "View"},
     "The game in the file “refused.pgn” cannot be opened.\n"
     "Game 1 (a – ?), move 1: “87(12)” — after this move the base holds 10 balls, not 12.",
     "Game analysis",
     "The mover’s score: ",
     "Games of the file that cannot be read (1):",
     0},
};

void PrintTo(const TLanguagePass& pass, std::ostream* out) {
    *out << pass.code;
}

void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Waits for a window titled `title`, gives the probe time to measure it.
std::optional<TWindowInfo> WaitMeasured(TProgramUnderTest& app, const std::string& title) {
    auto window = app.WaitWindow(title, 20000);
    SleepMs(400);
    return window;
}

// Ctrl+O, the dialog titled `title` measured, `path` typed into its name
// field, Return.
::testing::AssertionResult OpenThroughDialog(TProgramUnderTest& app, const std::string& title,
                                             const std::string& path) {
    CtrlKey(app.Dpy(), XK_o, 80);
    const auto dialog = WaitMeasured(app, "");
    if (!dialog || dialog->title.rfind(title, 0) != 0) {
        return ::testing::AssertionFailure()
               << "no dialog \"" << title << "\" came up"
               << (dialog ? ", but \"" + dialog->title + "\"" : std::string());
    }
    CtrlKey(app.Dpy(), XK_a, 40);
    TypeText(app.Dpy(), path);
    SleepMs(200);
    PressChord(app.Dpy(), {}, XK_Return, 40);
    return ::testing::AssertionSuccess();
}

// The title of the main window once it says `title`, or what it says after
// a wait.
std::string WaitTitle(TProgramUnderTest& app, const std::string& title) {
    std::string shown;
    for (const long long end = NowMs() + 10000; NowMs() < end; SleepMs(50)) {
        shown = app.MainWindow().value_or(TWindowInfo{}).title;
        if (shown == title) {
            break;
        }
    }
    return shown;
}

// Rests the pointer on (x, y) until a tool tip shows. Qt shows one only
// in the active window, and after a box closes the window manager may give
// the main window back its activity a while after the pointer has come to
// rest: the pointer is nudged each second, as a person would.
bool ShowToolTip(TProgramUnderTest& app, int x, int y) {
    for (int nudge = 0; nudge < 5; ++nudge) {
        MovePointer(app.Dpy(), x + nudge % 2, y);
        for (const long long end = NowMs() + 1000; NowMs() < end; SleepMs(50)) {
            if (!app.Popups().empty()) {
                SleepMs(400);  // the probe measures it once it is placed
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class Languages : public E2eTest, public ::testing::WithParamInterface<TLanguagePass> {};

TEST_P(Languages, EveryTextFitsItsPlace) {
    // The frames and their titles are the window manager's: this runs in
    // the suite's mode with one.
    if (!WithWindowManager()) {
        GTEST_SKIP() << "the titles are measured in frames";
    }
    const TLanguagePass pass = GetParam();
    const std::string report = workDir_ + "/text-fit-" + pass.code + ".txt";
    const std::string games = workDir_ + "/games.pgn";
    WriteFile(games,
              "[White \"abeke93\"]\n[Black \"maks95\"]\n\n1. 87(10) *\n\n"
              "[White \"Айгерим\"]\n[Black \"Ержан\"]\n\n1. 87(10) 87(10) *\n\n"
              "[White \"Дина\"]\n\n1. 87(10) 88 *\n");
    const std::string refused = workDir_ + "/refused.pgn";
    WriteFile(refused, "[White \"a\"]\n\n1. 87(12) *\n");

    TProgramUnderTest& app = Start({{"TALVORO_DELAY_SCALE", "0.1"}, {"TALVORO_TEXT_FIT", report}},
                                   {"--lang", pass.code});
    EXPECT_EQ(WaitTitle(app, pass.title), pass.title);

    Note("the menus and their submenus, by keys");
    ASSERT_TRUE(app.ChooseByKeys(kGameMenu, {kLevels, 0}));
    // Ten seconds a move: the analysis below takes a second a position.
    ASSERT_TRUE(app.ChooseByKeys(kGameMenu, {kMoveTime, 3}));
    ASSERT_TRUE(app.ChooseByKeys(kLanguageMenu, {pass.menuPlace}));
    Note("the about box");
    ASSERT_TRUE(app.ChooseByKeys(kHelpMenu, {kAboutItem}));
    const auto about = WaitMeasured(app, "");
    ASSERT_TRUE(about);
    ClickAt(Dpy(), about->x + about->width / 2, about->y + about->height / 2);
    ASSERT_TRUE(app.WaitNoOtherWindow(10000));
    Note("the help");
    ASSERT_TRUE(app.ChooseByKeys(kHelpMenu, {kRulesItem}));
    const auto help = WaitMeasured(app, pass.helpTitle);
    ASSERT_TRUE(help);
    RequestClose(Dpy(), help->id);
    ASSERT_TRUE(app.WaitNoOtherWindow(10000));

    Note("a cell's tool tip");
    EXPECT_TRUE(
        ShowToolTip(app, app.BoardLeft() + CellCentreX(3), app.BoardTop() + CellCentreY(3)));
    Note("a move, then Ctrl+R and its question");
    TExpectedGame replay;
    ASSERT_TRUE(PlayAndCheck(app, replay, 3));
    CtrlKey(Dpy(), XK_r, 80);
    ASSERT_TRUE(WaitMeasured(app, pass.question));
    ASSERT_TRUE(app.AnswerBox(pass.question, "Нет"));

    Note("Ctrl+A: the analysis's window, then an analysed move's tool tip");
    CtrlKey(Dpy(), XK_a, 80);
    ASSERT_TRUE(WaitMeasured(app, pass.analysisTitle));
    ASSERT_TRUE(app.WaitNoOtherWindow(30000)) << "the analysis did not end";
    EXPECT_TRUE(ShowToolTip(app, app.BoardLeft() + kListLeft + 60, app.BoardTop() + 8));
    CtrlKey(Dpy(), XK_r, 80);
    ASSERT_TRUE(app.AnswerBox(pass.question, "Да"));

    Note("Ctrl+O, a record the reader refuses, the notice");
    ASSERT_TRUE(OpenThroughDialog(app, pass.openTitle, refused));
    ASSERT_TRUE(WaitMeasured(app, kNotice));
    EXPECT_EQ(NoticeText(app, kNotice), pass.refusal);
    ASSERT_TRUE(app.AnswerBox(kNotice, "OK"));
    ASSERT_TRUE(app.WaitNoOtherWindow(10000));

    Note("Ctrl+O, a file of three games, one of which cannot be read: the list");
    ASSERT_TRUE(OpenThroughDialog(app, pass.openTitle, games));
    ASSERT_TRUE(WaitMeasured(app, pass.gameListTitle));
    PressChord(Dpy(), {}, XK_Escape, 40);
    ASSERT_TRUE(app.WaitNoOtherWindow(10000));

    // Every text measured fits; every kind of place was there to measure.
    std::map<std::string, int> places;
    std::set<std::string> menuBar;
    std::set<std::string> texts;  // every other text measured
    std::ostringstream cut;
    for (const std::string& line : Lines(report)) {
        const std::string place = line.substr(0, line.find('\t'));
        const std::string text = line.substr(line.rfind('\t') + 1);
        places[place]++;
        (place == "menubar" ? menuBar : texts).insert(text);
        if (line.find("\tCUT\t") != std::string::npos) {
            cut << line << "\n";
        }
    }
    EXPECT_TRUE(cut.str().empty()) << "cut in " << pass.code << ":\n" << cut.str();
    EXPECT_EQ(menuBar, pass.menuBar);
    const auto measured = [&texts](const std::string& begins) {
        return std::any_of(texts.begin(), texts.end(), [&begins](const std::string& text) {
            return text.rfind(begins, 0) == 0;
        });
    };
    EXPECT_TRUE(measured(pass.analysisTitle)) << "the analysis's window";
    EXPECT_TRUE(measured(pass.scoreTip)) << "an analysed move's tool tip";
    EXPECT_TRUE(measured(pass.refusedCaption)) << "the caption of the games that cannot be read";
    EXPECT_GE(places["title"], 7);    // the window, the help, a question, the analysis,
                                      // the file dialog, a notice, the list
    EXPECT_GE(places["menubar"], 3);  // the menu bar's three titles
    EXPECT_GE(places["menu"], 6);     // those three, the levels, the times
    EXPECT_GE(places["label"], 3);    // the two boxes' texts, the tool tip
    EXPECT_GE(places["button"], 4);   // OK, Yes, No, Open, Cancel
    EXPECT_GE(places["header"], 4);   // the list of games
    EXPECT_GE(places["help"], 1);

    const TLanguagePass& next = kPasses[pass.next];
    Note(std::string("the menu \"Язык\": ") + next.code);
    ASSERT_TRUE(app.ChooseByKeys(kLanguageMenu, {next.menuPlace}));
    EXPECT_EQ(WaitTitle(app, next.title), next.title) << "the title follows at once";
    RequestClose(Dpy(), app.MainWindow()->id);
    ASSERT_TRUE(app.AnswerBox(next.question, "Да"));
    ASSERT_EQ(app.Process().WaitExit(20000).value_or(-1), 0);

    Note("started again without --lang: the language chosen in the menu");
    TProgramUnderTest& again = Start();
    EXPECT_EQ(WaitTitle(again, next.title), next.title);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Languages, ::testing::ValuesIn(kPasses));
