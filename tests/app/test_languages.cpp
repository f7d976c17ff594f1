// The window in each of its languages: a change from the menu says every
// text again at once, exactly as a window started in that language says
// it; an open box follows; the choice is remembered; the record layer's
// sentences and the names in records come in the language spoken.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "about_box.h"
#include "analysis_job.h"
#include "app_test_support.h"
#include "base_view.h"
#include "delay.h"
#include "language.h"
#include "private_home.h"
#include "record_file.h"
#include "saved_game.h"
#include "window_keys.h"

namespace {

void AddMenuTexts(QMenu* menu, QStringList& texts) {
    texts << QStringLiteral("menu: ") + menu->title();
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            AddMenuTexts(action->menu(), texts);
        } else if (!action->isSeparator()) {
            texts << QStringLiteral("item: ") + action->text();
        }
    }
}

// Every text the window shows or gives a screen reader: the title, the
// menus, the views' tool tips and names, the list's rows, the help.
QStringList WindowTexts(TForm1& form) {
    QStringList texts{QStringLiteral("title: ") + form.windowTitle()};
    for (QAction* action : form.menuBar()->actions()) {
        AddMenuTexts(action->menu(), texts);
    }
    for (int cell = 1; cell <= 18; ++cell) {
        texts << form.Board->CellView[cell]->toolTip()
              << form.Board->CellView[cell]->accessibleName();
    }
    for (int player = 1; player <= 2; ++player) {
        texts << form.Board->BaseView[player]->toolTip();
    }
    for (int row = 0; row < form.lvRep->topLevelItemCount(); ++row) {
        texts << form.lvRep->topLevelItem(row)->data(1, Qt::AccessibleTextRole).toString();
    }
    if (auto* help = qobject_cast<QTextBrowser*>(form.Help.Window())) {
        texts << help->windowTitle() << help->toPlainText();
    }
    return texts;
}

// A game under way with a tuz on the board, the help open.
void PlayAndOpenHelp(TForm1& form) {
    SetDelayScale(0);
    for (int cell : {3, 5, 1}) {
        Click(LowerCell(form, cell));
    }
    form.mnRules->trigger();
}

QStringList ButtonTexts(QWidget* box) {
    QStringList texts;
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}

// The language changes, and every window has said its texts again: Qt
// posts the change to each window.
void Speak(const QString& code) {
    QVERIFY(SetLanguage(code));
    QApplication::processEvents();
}

// Why the reader refuses `text`; nothing when it takes it.
TRecordError RefusalOf(const std::string& text) {
    std::vector<TGameRecord> games;
    TRecordError error;
    if (ReadGameRecords(text, games, error)) {
        return {};
    }
    return error;
}

// The items of "Ядра процессора" are their numbers alone, in every language.
bool IsThreadCountItem(const QString& text) {
    if (!text.startsWith(QLatin1String("item: "))) {
        return false;
    }
    bool number = false;
    text.mid(6).toInt(&number);
    return number;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

private slots:
    void initTestCase() {
        // Named as main() names the program: the remembered language is read
        // from its settings.
        QCoreApplication::setApplicationName(QStringLiteral("talvoro"));
        QVERIFY(UsePrivateHome(home_));
    }

    void init() {
        QSettings().clear();
        QVERIFY(SetLanguage(QStringLiteral("ru")));
    }

    void cleanup() { QVERIFY(SetLanguage(QStringLiteral("ru"))); }

    void aChangeSaysWhatAWindowStartedInThatLanguageSays_data() {
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("to Kazakh") << QStringList{"kk"};
        QTest::newRow("to English") << QStringList{"en"};
        QTest::newRow("from Kazakh to English") << QStringList{"kk", "en"};
        QTest::newRow("to Kazakh and back to Russian") << QStringList{"kk", "ru"};
    }

    void aChangeSaysWhatAWindowStartedInThatLanguageSays() {
        QFETCH(QStringList, changes);
        TForm1 changed;
        PlayAndOpenHelp(changed);
        const QStringList russian = WindowTexts(changed);
        for (const QString& code : changes) {
            changed.LanguageClick(code);
            QApplication::processEvents();
        }
        QCOMPARE(CurrentLanguage(), changes.back());

        Speak(QStringLiteral("ru"));
        Speak(changes.back());
        TForm1 started;
        PlayAndOpenHelp(started);
        const QStringList said = WindowTexts(changed);
        QCOMPARE(said, WindowTexts(started));
        if (changes.back() == QLatin1String("ru")) {
            QCOMPARE(said, russian);
        } else {
            // Every part of the window is in the other language.
            QCOMPARE(said.size(), russian.size());
            for (int i = 0; i < said.size(); ++i) {
                const bool same = said[i] == russian[i];
                const bool sameEverywhere = said[i].contains(QStringLiteral("Қазақша")) ||
                                            said[i].contains(QLatin1String("English")) ||
                                            said[i].contains(QStringLiteral("Русский")) ||
                                            said[i].endsWith(QStringLiteral(" с")) ||
                                            said[i] == QLatin1String("item: OK") ||
                                            IsThreadCountItem(said[i]);
                QVERIFY2(!same || sameEverywhere, qPrintable(said[i]));
            }
        }
        // The check marks of the language menu follow.
        for (int i = 0; i < LanguageCodes().size(); ++i) {
            QCOMPARE(changed.LanguageItems[static_cast<size_t>(i)]->isChecked(),
                     LanguageCodes()[i] == changes.back());
        }
    }

    void theLanguageItemsNameEachLanguageInItself() {
        TForm1 form;
        QStringList names;
        for (QAction* item : form.LanguageItems) {
            names << item->text();
        }
        QCOMPARE(names, (QStringList{"Русский", "Қазақша", "English"}));
        // «Язык» comes last but for «Вид», added after it.
        const QList<QAction*> menus = form.menuBar()->actions();
        QCOMPARE(menus.at(menus.size() - 2)->text(), QStringLiteral("Язык"));
        form.LanguageClick(QStringLiteral("en"));
        QApplication::processEvents();
        names.clear();
        for (QAction* item : form.LanguageItems) {
            names << item->text();
        }
        QCOMPARE(names, (QStringList{"Русский", "Қазақша", "English"}));
        QCOMPARE(form.menuBar()->actions().at(menus.size() - 2)->text(),
                 QStringLiteral("Language"));
    }

    // The choice is kept once the choices are remembered (the program's
    // start does that), and read back before the next start.
    void theChoiceIsRemembered() {
        {
            TForm1 form;
            form.LanguageClick(QStringLiteral("kk"));
            QVERIFY(!QSettings().contains(QStringLiteral("language")));
        }
        TForm1 form;
        form.RestoreChoices();
        form.LanguageClick(QStringLiteral("en"));
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QCOMPARE(RememberedLanguage(), QStringLiteral("en"));
        form.LanguageClick(QStringLiteral("ru"));
        QCOMPARE(RememberedLanguage(), QStringLiteral("ru"));
        QVERIFY(!SetLanguage(QStringLiteral("de")));
        QCOMPARE(CurrentLanguage(), QStringLiteral("ru"));
    }

    // A question and a notice that are up when the language changes say
    // their caption, their text (with a reason from the reader in it) and
    // their buttons again.
    void anOpenBoxFollowsTheLanguage() {
        TForm1 form;
        SetDelayScale(0);
        Click(LowerCell(form, 3));
        QStringList asked;
        OnNextBox([&asked](QWidget* box) {
            Speak(QStringLiteral("en"));
            auto* message = qobject_cast<QMessageBox*>(box);
            asked << message->windowTitle() << message->text() << ButtonTexts(box);
            message->reject();
        });
        form.N8Click();
        QCOMPARE(asked,
                 (QStringList{"Game", "Do you really want to end the current game?", "No", "Yes"}));
        QCOMPARE(form.MoveTop(), 3);  // "No" kept the game

        const QString path = home_.filePath(QStringLiteral("refused.pgn"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[White \"a\"]\n\n1. 87(12) *\n");
        file.close();
        // A window with no game begun: nothing to ask before opening.
        TForm1 opening;
        QStringList told;
        OnNextBox([&told](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            told << message->text();
            Speak(QStringLiteral("kk"));
            told << message->text() << ButtonTexts(box);
            message->accept();
        });
        QVERIFY(!opening.OpenGameFile(path));
        QCOMPARE(told, (QStringList{
                           QStringLiteral("The game in the file “refused.pgn” cannot be opened.\n"
                                          "Game 1 (a – ?), move 1: “87(12)” — after this move "
                                          "the base holds 10 balls, not 12."),
                           QStringLiteral("«refused.pgn» файлындағы ойынды ашу мүмкін емес.\n"
                                          "1-ойын (a – ?), 1-жүріс: «87(12)» — бұл жүрістен "
                                          "кейін қазанда 10 құмалақ бар, 12 емес."),
                           QStringLiteral("OK")}));
    }

    // The list of a file with a game that cannot be read: its title, headers,
    // buttons, and the refusal below with its caption follow the language.
    void theGameListFollowsTheLanguageAndItsHeadersFit() {
        const QString path = home_.filePath(QStringLiteral("three.pgn"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "[White \"a\"]\n\n1. 87(10) *\n\n[White \"b\"]\n\n1. 87(10) *\n\n"
            "[White \"c\"]\n\n1. 87(12) *\n");
        file.close();
        TForm1 form;
        QStringList shown;
        bool fits = true;
        OnNextBox([&shown, &fits](QWidget* box) {
            auto* list = box->findChild<QTreeWidget*>(QStringLiteral("gameList"));
            auto* refused = box->findChild<QPlainTextEdit*>(QStringLiteral("refusedGames"));
            const auto caption = [box] { return box->findChild<QLabel*>()->text(); };
            shown << list->headerItem()->text(3) << caption() << refused->toPlainText();
            Speak(QStringLiteral("kk"));
            shown << box->windowTitle() << list->headerItem()->text(4) << ButtonTexts(box)
                  << caption() << refused->toPlainText();
            for (int column = 0; column < list->columnCount(); ++column) {
                fits = fits && list->header()->sectionSize(column) >=
                                   list->header()->sectionSizeHint(column);
            }
            qobject_cast<QDialog*>(box)->reject();
        });
        QVERIFY(!form.OpenGameFile(path));
        QCOMPARE(shown,
                 (QStringList{"Результат", "Партии файла, которые прочитать нельзя (1):",
                              "Партия 3 (c – ?), ход 1: «87(12)» — после этого хода в базе 10 "
                              "шаров, а не 12.",
                              "Ойынды таңдау", "Жүріс саны", "Ашу", "Болдырмау",
                              "Файлдағы оқылмайтын ойындар (1):",
                              "3-ойын (c – ?), 1-жүріс: «87(12)» — бұл жүрістен кейін қазанда 10 "
                              "құмалақ бар, 12 емес."}));
        QVERIFY(fits);
    }

    // The reader's refusals, counted balls included, in each language; in
    // Russian the message is the reader's own sentence.
    void recordRefusalsInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("expected");
        const QString capture = QStringLiteral("[White \"a\"]\n\n1. 87(12) *\n");
        QTest::newRow("ru") << "ru" << capture
                            << QStringLiteral(
                                   "Партия 1 (a – ?), ход 1: «87(12)» — после этого хода "
                                   "в базе 10 шаров, а не 12.");
        QTest::newRow("en") << "en" << capture
                            << QStringLiteral(
                                   "Game 1 (a – ?), move 1: “87(12)” — after this move "
                                   "the base holds 10 balls, not 12.");
        QTest::newRow("en, move text alone")
            << "en" << QStringLiteral("1. 87(10) 87(10) 2. 22 99(22) 3. 23 12(24) 4. 68 *")
            << QStringLiteral(
                   "Move 4: “68” — this move claims a tuz in cell 8, but the record "
                   "has no X.");
        QTest::newRow("kk, no game")
            << "kk" << QStringLiteral(" ") << QStringLiteral("Мәтінде бірде-бір ойын жоқ.");
    }

    void recordRefusalsInEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, record);
        QFETCH(QString, expected);
        QVERIFY(SetLanguage(language));
        std::vector<int32_t> moves;
        TRecordError error;
        if (record.startsWith(QLatin1String("1."))) {
            QVERIFY(!ReadMoveText(record.toStdString(), moves, error));
        } else {
            error = RefusalOf(record.toStdString());
        }
        QCOMPARE(Translated(error.Text), expected);
        if (language == QLatin1String("ru")) {
            QCOMPARE(Translated(error.Text), QString::fromStdString(error.Message));
        }
    }

    // English has its own forms of a count: one ball, two balls.
    void countsTakeTheFormsOfTheLanguage() {
        const TTextSource balls = TALVORO_TEXT_N("RecordReplay", "%n шар|%n шара|%n шаров");
        QVERIFY(SetLanguage(QStringLiteral("en")));
        QCOMPARE(Translated(TMessage::Count(balls, 1)), QStringLiteral("1 ball"));
        QCOMPARE(Translated(TMessage::Count(balls, 2)), QStringLiteral("2 balls"));
        QVERIFY(SetLanguage(QStringLiteral("ru")));
        QCOMPARE(Translated(TMessage::Count(balls, 21)), QStringLiteral("21 шар"));
        QCOMPARE(Translated(TMessage::Count(balls, 22)), QStringLiteral("22 шара"));
        QCOMPARE(Translated(TMessage::Count(balls, 12)), QStringLiteral("12 шаров"));
    }

    // The names the program writes are in the language spoken; a record
    // with names of another language opens in any.
    void recordsNameThePlayersInTheLanguageSpoken() {
        TGame game;
        game.SetLevel(ELevel::Middle);
        game.Play(1, 4);
        const std::string today = "2026.12.18";
        QVERIFY(SetLanguage(QStringLiteral("kk")));
        const TGameRecord kazakh = RecordOf(game, today, TranslatedSource);
        QCOMPARE(QString::fromStdString(kazakh.Tag("White")), QStringLiteral("Сіз"));
        QCOMPARE(QString::fromStdString(kazakh.Tag("Black")),
                 QStringLiteral("Компьютер (3-деңгей)"));
        QVERIFY(SetLanguage(QStringLiteral("en")));
        game.SetLevel(ELevel::Master);
        QCOMPARE(RecordOf(game, today, TranslatedSource).Tag("Black"), "Computer (master)");
        game.SetPlayComputer(false);
        QCOMPARE(RecordOf(game, today, TranslatedSource).Tag("White"), "Player 1");
        QVERIFY(SetLanguage(QStringLiteral("ru")));
        QCOMPARE(RecordOf(game, today, TranslatedSource).Tag("White"), "Игрок №1");

        TForm1 form;
        const QString path = home_.filePath(QStringLiteral("kazakh.pgn"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(WriteGameRecords({kazakh}).c_str());
        file.close();
        QVERIFY(form.OpenGameFile(path));
        QCOMPARE(form.MoveTop(), 2);
        const TGameRecord again = RecordOf(form.Game(), today, TranslatedSource);
        QCOMPARE(QString::fromStdString(again.Tag("White")), QStringLiteral("Сіз"));
    }

    // The analysis's progress window says its texts again while it works;
    // the analysed moves' tool tips follow the language, with its decimal
    // sign.
    void theAnalysisFollowsTheLanguage() {
        TForm1 form;
        SetDelayScale(0);
        for (int cell : {3, 5, 1}) {
            Click(LowerCell(form, cell));
        }
        form.AnalysisDepth = 3;
        form.AnalyseClick();
        QVERIFY(form.Analysing());
        const QPointer<QDialog> progress = form.AnalysisJob()->ProgressWindow();
        const auto said = [&progress] {
            return QStringList{progress->windowTitle(), progress->findChild<QLabel*>()->text(),
                               progress->findChild<QPushButton*>()->text()};
        };
        QCOMPARE(said(), (QStringList{"Анализ партии", "Мастер оценивает каждую позицию партии.",
                                      "Отмена"}));
        // Only the change is delivered: the analysis's end waits, and its
        // window with it.
        QVERIFY(SetLanguage(QStringLiteral("en")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QVERIFY(!progress.isNull());
        QCOMPARE(said(),
                 (QStringList{"Game analysis", "The master is judging every position of the game.",
                              "Cancel"}));
        QTRY_VERIFY_WITH_TIMEOUT(!form.Analysing(), 60000);

        const QString english = form.lvRep->topLevelItem(0)->toolTip(1);
        QVERIFY2(english.startsWith(QStringLiteral("The mover’s score: ")), qPrintable(english));
        QVERIFY2(english.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))),
                 qPrintable(english));
        Speak(QStringLiteral("kk"));
        const QString kazakh = form.lvRep->topLevelItem(0)->toolTip(1);
        QVERIFY2(kazakh.startsWith(QStringLiteral("Жүрген жақтың бағасы: ")), qPrintable(kazakh));
        QVERIFY2(kazakh.contains(QRegularExpression(QStringLiteral("\\d,\\d"))),
                 qPrintable(kazakh));
        Speak(QStringLiteral("ru"));
        const QString russian = form.lvRep->topLevelItem(0)->toolTip(1);
        QVERIFY2(russian.startsWith(QStringLiteral("Оценка за ходившего: до хода ")),
                 qPrintable(russian));
        QVERIFY2(russian.contains(QRegularExpression(QStringLiteral("\\d,\\d"))),
                 qPrintable(russian));
    }

    // The help in each language names every key the window answers, and
    // the about picture of each language is its own.
    void theHelpAndTheAboutPictureComeInEachLanguage() {
        QList<QImage> pictures;
        for (const QString& code : LanguageCodes()) {
            QVERIFY(SetLanguage(code));
            TForm1 form;
            form.mnRules->trigger();
            auto* help = qobject_cast<QTextBrowser*>(form.Help.Window());
            QVERIFY(help != nullptr);
            const QString text = help->toPlainText();
            for (const TWindowKey& key : WindowKeys()) {
                QVERIFY2(text.contains(QString::fromUtf8(key.helpName)),
                         qPrintable(code + ": " + key.helpName));
            }
            for (const char* named : {"Ctrl+O", "Ctrl+S", "Ctrl+Y", "Ctrl+H", "Home"}) {
                QVERIFY2(text.contains(QLatin1String(named)), qPrintable(code + ": " + named));
            }
            for (const QString& suffix : {QStringLiteral(".jpg"), QStringLiteral("@2x.jpg")}) {
                const QImage picture(LanguageResource(QStringLiteral(":/art/about"), suffix));
                QVERIFY2(!picture.isNull(), qPrintable(code + suffix));
                for (const QImage& other : pictures) {
                    QVERIFY2(other != picture, qPrintable(code + suffix + " is another's"));
                }
                pictures << picture;
            }
        }
    }

    // Qt's own texts (the file dialogs and their question before a file is
    // written over) come from the system's Qt translations: Russian for
    // Russian, and for Kazakh too where the system has no Kazakh ones;
    // English are Qt's own.
    void qtsOwnTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("translation");  // the file of Qt's texts expected, "" none
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const bool kazakh = QFile::exists(folder + QStringLiteral("/qtbase_kk.qm"));
        QTest::newRow("ru") << "ru"
                            << "qtbase_ru";
        QTest::newRow("kk") << "kk" << (kazakh ? "qtbase_kk" : "qtbase_ru");
        QTest::newRow("en") << "en"
                            << "";
        QTest::newRow("kk, then en") << "en"
                                     << "";
    }

    void qtsOwnTextsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, translation);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(folder + QStringLiteral("/qtbase_ru.qm"))) {
            QSKIP("the system has no translations of Qt's texts");
        }
        if (QByteArray(QTest::currentDataTag()).startsWith("kk,")) {
            Speak(QStringLiteral("kk"));
        }
        Speak(language);
        QTranslator expected;
        const bool translated = !translation.isEmpty();
        QVERIFY(!translated || expected.load(translation, folder));
        for (const char* source : {"Look in:", "%1 already exists.\nDo you want to replace it?"}) {
            const QString said = QCoreApplication::translate("QFileDialog", source);
            QCOMPARE(said, translated ? expected.translate("QFileDialog", source)
                                      : QString::fromLatin1(source));
            QVERIFY2(translated != (said == QLatin1String(source)), source);
        }
    }

    void theAboutBoxShowsTheVersion() {
        TForm2 about(nullptr);
        auto* version = about.findChild<QLabel*>(QStringLiteral("aboutVersion"));
        QVERIFY(version != nullptr);
        const QRegularExpression russian(QStringLiteral("^Версия \\d+\\.\\d+"));
        QVERIFY2(russian.match(version->text()).hasMatch(), qPrintable(version->text()));
        Speak(QStringLiteral("en"));
        QVERIFY2(version->text().startsWith(QLatin1String("Version ")),
                 qPrintable(version->text()));
        QVERIFY(about.rect().contains(version->geometry()));
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
