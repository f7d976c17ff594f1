// Files from elsewhere and the analysis of a game, through the real window:
// a file with games that cannot be read, a game that goes on after the
// rules end it, and an analysis made, shown, saved, opened again and
// stopped by every command that must stop it.
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

#include "analysis_graph.h"
#include "analysis_job.h"
#include "app_test_support.h"
#include "best_move_outline.h"
#include "delay.h"
#include "game_record.h"
#include "game_replay.h"
#include "move_token.h"
#include "player_card.h"
#include "player_panel.h"
#include "random_games.h"
#include "record_replay.h"

namespace {

void WriteText(const QString& path, const std::string& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text.data(), static_cast<qint64>(text.size())),
             static_cast<qint64>(text.size()));
}

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TGameRecord Game(const char* white, const char* black, std::vector<int32_t> moves) {
    TGameRecord game;
    game.SetTag("Event", "Test");
    game.SetTag("White", white);
    game.SetTag("Black", black);
    game.SetTag("Result", "*");
    game.Moves = std::move(moves);
    return game;
}

// Twenty-five sound moves; then Black's 9 lets White's 5 take 22 balls.
const std::vector<int32_t> kBlunderGame = {2, 2, 9, 4, 6, 5, 9, 6, 5, 7, 3, 8, 2, 6,
                                           1, 5, 6, 2, 1, 5, 8, 8, 9, 6, 3, 9, 5};
constexpr int kBlunderRow = 25;

// Answers the game list: remembers the refusals it names, then opens `row`.
class GameListAnswerer : public QObject {
public:
    explicit GameListAnswerer(int row) : row_(row) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }

    QStringList games;
    QString refused;

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != QStringLiteral("gameListDialog")) {
            return;
        }
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("gameList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            games << list->topLevelItem(i)->text(0) + QStringLiteral(" ") +
                         list->topLevelItem(i)->text(1);
        }
        if (auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("refusedGames"))) {
            refused = text->toPlainText();
        }
        list->setCurrentItem(list->topLevelItem(row_));
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == QStringLiteral("Открыть")) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    }

    int row_;
    QTimer timer_;
};

// The list's rows as the window shows them, every column.
QStringList Rows(const TForm1& form) {
    QStringList rows;
    for (int i = 0; i < form.lvRep->topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < form.lvRep->columnCount(); ++c) {
            columns << form.lvRep->topLevelItem(i)->text(c);
        }
        rows << columns.join('|');
    }
    return rows;
}

// The column beside the board between the players' cards and the game
// line, where they are shown.
QRect ListRoom(const TForm1& form) {
    QRect room(form.Board->width() + 1, 0, 800 - form.Board->width() - 1, 504);
    for (const QWidget* upper : {static_cast<const QWidget*>(form.Players().Card(2)),
                                 static_cast<const QWidget*>(form.Players().GameLine())}) {
        if (!upper->isHidden()) {
            room.setTop(upper->geometry().bottom() + 1);
        }
    }
    if (const QWidget* lower = form.Players().Card(1); !lower->isHidden()) {
        room.setBottom(lower->geometry().top() - 1);
    }
    return room;
}

bool LooksUnanalysed(const TForm1& form) {
    const QRect full = ListRoom(form);
    return form.lvRep->columnCount() == 2 && form.lvRep->geometry() == full &&
           (form.Graph() == nullptr || form.Graph()->isHidden()) &&
           (form.BestMoveOutline() == nullptr || form.BestMoveOutline()->isHidden());
}

}  // namespace

class AnalysisTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The blunder game opened from a file and analysed at a small depth.
    void OpenAnalysed(TForm1& form) {
        const QString path = Path("blunder.pgn");
        WriteText(path, WriteGameRecords({Game("Анна", "Борис", kBlunderGame)}));
        QVERIFY(form.OpenGameFile(path));
        QVERIFY(LooksUnanalysed(form));
        form.AnalysisDepth = 4;
        form.AnalyseClick();
        QVERIFY(form.Analysing());
        QTRY_VERIFY_WITH_TIMEOUT(!form.Analysing(), 60000);
        QVERIFY(form.Analysed());
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path("settings"));
    }

    void init() { SetDelayScale(0); }

    void aFileWithGamesThatCannotBeReadOpensTheOthers() {
        const std::string good =
            WriteGameRecords({Game("Анна", "Борис", {2, 3}), Game("Вера", "Глеб", {7, 1, 4})});
        const std::string bad = "[White \"Дина\"]\n[Black \"Егор\"]\n\n1. 87(10) 88 *\n\n";
        const QString path = Path("mixed.pgn");
        WriteText(path, bad + good);
        TForm1 form;
        BoxAnswerer answers;  // "Да" to end the game opened, "OK" to a notice
        {
            GameListAnswerer chooser(1);
            QVERIFY(form.OpenGameFile(path));
            QCOMPARE(chooser.games, (QStringList{QStringLiteral("2 Анна – Борис"),
                                                 QStringLiteral("3 Вера – Глеб")}));
            QCOMPARE(chooser.refused,
                     QStringLiteral("Партия 1 (Дина – Егор), ход 1: «88» — последний шар падает в "
                                    "лунку 7, а не 8."));
        }
        QCOMPARE(form.MoveTop(), 4);
        QCOMPARE(RowText(form, 0, 1).section('-', 0, 0), QStringLiteral("7"));

        // One game that reads is enough; none refuses the file.
        const QString one = Path("one-good.pgn");
        WriteText(one, bad + WriteGameRecords({Game("Анна", "Борис", {2, 3})}));
        GameListAnswerer single(0);
        QVERIFY(form.OpenGameFile(one));
        QCOMPARE(single.games, QStringList{QStringLiteral("2 Анна – Борис")});
        QCOMPARE(form.MoveTop(), 3);
        const QString none = Path("none-good.pgn");
        WriteText(none, bad);
        QVERIFY(!form.OpenGameFile(none));
        QVERIFY2(answers.texts.last().contains(QStringLiteral("Партия 1 (Дина – Егор), ход 1")),
                 qPrintable(answers.texts.join('\n')));
        QCOMPARE(form.MoveTop(), 3);
    }

    // Play that went on after a draw by these rules: every move shown, the
    // end said once when its row is reviewed, the game saved as read.
    void aGameThatGoesOnAfterTheRulesEndIsReviewedWhole() {
        std::mt19937 random(7);
        TRandomGameOptions options;
        options.MovesAfterEnd = 5;
        TGameRecord record;
        TGameReplay replay;
        while (replay.EndedAfter() < 0 ||
               StateGameResult(replay.PositionAfter(replay.EndedAfter())) != 3) {
            record = MakeRandomGame(random, options);
            replay = TGameReplay();
            for (const int32_t cell : record.Moves) {
                replay.Play(cell);
            }
        }
        const std::string text = WriteGameRecords({record});
        const QString path = Path("played-on.pgn");
        WriteText(path, text);
        TForm1 form;
        QVERIFY(form.OpenGameFile(path));
        QCOMPARE(form.MoveTop() - 1, replay.Moves());
        QCOMPARE(form.lvRep->topLevelItemCount(), replay.Moves());
        QVERIFY(form.Board->Finished);
        QVERIFY(form.windowTitle().endsWith(QStringLiteral("игра окончена")));

        BoxAnswerer notices(QStringLiteral("OK"));
        const int end = replay.EndedAfter();
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(end - 2));
        QCOMPARE(form.ReviewedMoves(), end - 1);
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(end - 1));
        QCOMPARE(form.ReviewedMoves(), end);
        QTRY_COMPARE(notices.texts.size(), 1);
        QCOMPARE(notices.texts.front(),
                 QStringLiteral("По правилам этой программы партия окончена этим ходом: ничья.\n"
                                "В файле игра идёт дальше, и её ходы показаны так, как они "
                                "записаны."));
        for (int row : {end, end + 3, end - 1, end - 5, end - 1}) {
            form.lvRep->setCurrentItem(form.lvRep->topLevelItem(row));
            QCOMPARE(form.ReviewedMoves(), row + 1);
        }
        QTest::qWait(50);
        QCOMPARE(notices.texts.size(), 1);

        const QString saved = Path("played-on-saved.pgn");
        QVERIFY(form.SaveGameFile(saved));
        QCOMPARE(ReadText(saved), QString::fromStdString(text));
    }

    void anAnalysedGameShowsItsMarksScoresGraphAndBestMoves() {
        TForm1 form;
        OpenAnalysed(form);
        QCOMPARE(static_cast<int>(form.Analysed()->Analysis.Moves.size()), 27);
        QCOMPARE(form.lvRep->columnCount(), 4);
        QCOMPARE(RowText(form, kBlunderRow, 2), QStringLiteral("??"));
        QCOMPARE(RowText(form, kBlunderRow, 1).section('-', 0, 0), QStringLiteral("9"));
        for (int row = 0; row < 27; ++row) {
            QVERIFY2(!RowText(form, row, 3).isEmpty(), qPrintable(QString::number(row)));
        }
        // White's capture of 22 puts the lower row far ahead.
        QVERIFY2(RowText(form, kBlunderRow + 1, 3).startsWith('+'),
                 qPrintable(RowText(form, kBlunderRow + 1, 3)));
        QVERIFY(form.lvRep->topLevelItem(kBlunderRow)
                    ->toolTip(1)
                    .contains(QStringLiteral("Лучший ход: лунка")));
        // The graph below a shorter list, as wide as the list.
        TAnalysisGraph* graph = form.Graph();
        QVERIFY(graph != nullptr && !graph->isHidden());
        QCOMPARE(graph->Points(), 28);
        QCOMPARE(form.lvRep->geometry().bottom() + 2, graph->geometry().top());
        QCOMPARE(graph->geometry().bottom(), ListRoom(form).bottom());
        QCOMPARE(graph->width(), form.lvRep->width());

        // The row before the blunder shows the position it was played in,
        // with the master's move there framed.
        form.lvRep->setCurrentItem(form.lvRep->topLevelItem(kBlunderRow - 1));
        QCOMPARE(form.ReviewedMoves(), kBlunderRow);
        const int32_t best = form.Analysed()->Analysis.Moves[kBlunderRow].Best;
        QVERIFY(best != 9 && IsCellNumber(best));
        TBestMoveOutline* outline = form.BestMoveOutline();
        QVERIFY(outline != nullptr && !outline->isHidden());
        QCOMPARE(outline->geometry(), form.Board->CellView[PlayerPit[2][best]]->geometry());
        QCOMPARE(graph->Current(), kBlunderRow);

        // A larger window: the graph takes a quarter of the height below the
        // wider list, and the frame follows its cell to its new place.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(form.size() + QSize(800, 504));
        QTRY_COMPARE(form.centralWidget()->size(), QSize(1600, 1008));
        const int lowerCard = form.Players().Card(1)->geometry().top();
        QCOMPARE(graph->geometry(), QRect(1369, lowerCard - 252, 231, 252));
        QCOMPARE(form.lvRep->geometry().bottom() + 2, graph->geometry().top());
        QCOMPARE(outline->geometry(), form.Board->CellView[PlayerPit[2][best]]->geometry());
        QCOMPARE(outline->width(), 152);
        form.resize(form.size() - QSize(800, 504));
        QTRY_COMPARE(form.centralWidget()->size(), QSize(800, 504));
        QCOMPARE(graph->geometry().bottom(), ListRoom(form).bottom());

        // A click on the graph reviews its position and selects its row.
        QTest::mouseClick(graph, Qt::LeftButton, {}, graph->PointOf(10));
        QCOMPARE(form.ReviewedMoves(), 10);
        QCOMPARE(form.lvRep->indexOfTopLevelItem(form.lvRep->currentItem()), 9);
        QCOMPARE(graph->Current(), 10);
        QTest::mouseClick(graph, Qt::LeftButton, {}, graph->PointOf(0));
        QCOMPARE(form.ReviewedMoves(), 0);

        // A new game is not analysed: the window is as it always was.
        const BoxAnswerer yes;
        form.N8Click();
        QVERIFY(LooksUnanalysed(form));
    }

    void theAnalysisIsSavedAndOpenedAgainWithoutAnalysing() {
        TForm1 form;
        OpenAnalysed(form);
        const QStringList rows = Rows(form);
        const QString path = Path("analysed.pgn");
        QVERIFY(form.SaveGameFile(path));
        const QString text = ReadText(path);
        // White's 25th move, then Black's blunder with its comment.
        TRecordReplay notation;
        for (int move = 0; move < kBlunderRow - 1; ++move) {
            notation.Play(kBlunderGame[static_cast<size_t>(move)]);
        }
        const std::string white = FormatMoveToken(notation.Play(kBlunderGame[kBlunderRow - 1]));
        const std::string black = FormatMoveToken(notation.Play(kBlunderGame[kBlunderRow]));
        const QString blunder = QStringLiteral("13. %1 {").arg(QString::fromStdString(white));
        const QString simple = text.simplified();
        const qsizetype at = simple.indexOf(blunder);
        QVERIFY2(at >= 0, qPrintable(blunder + QStringLiteral("\n") + text));
        const QString after =
            QStringLiteral("]} %1 {?? [%eval ").arg(QString::fromStdString(black));
        QVERIFY2(simple.indexOf(after, at) > at, qPrintable(after + QStringLiteral("\n") + text));

        TForm1 opened;
        QVERIFY(opened.OpenGameFile(path));
        QVERIFY(!opened.Analysing());
        QVERIFY(opened.Analysed());
        QCOMPARE(opened.Analysed()->Analysis.Moves, form.Analysed()->Analysis.Moves);
        QCOMPARE(Rows(opened), rows);

        // Taken back, the game keeps the analysis of the moves it still has.
        opened.mnBackClick();
        QCOMPARE(opened.lvRep->columnCount(), 4);
        QCOMPARE(Rows(opened), rows.mid(0, 26));
    }

    // Play goes on during an analysis: once it ends, it shows for the moves
    // the game still shares with the ones analysed, and the rows after them
    // have no mark and no score.
    void playGoesOnWhileTheGameIsAnalysed() {
        const QString path = Path("played-during.pgn");
        WriteText(path, WriteGameRecords({Game("Анна", "Борис", {2, 3, 4, 5, 6, 7, 8, 9})}));
        TForm1 form;
        QVERIFY(form.OpenGameFile(path));
        form.MoveTimeClick(3000);  // 0.3 s a position: play ends before the analysis
        form.AnalyseClick();
        QVERIFY(form.Analysing());
        form.mnBackClick();
        form.mnBackClick();
        Click(LowerCell(form, 1));
        Click(UpperCell(form, 1));
        Click(LowerCell(form, 9));
        QCOMPARE(form.MoveTop() - 1, 9);
        QVERIFY(form.Analysing());
        QVERIFY(LooksUnanalysed(form));
        QTRY_VERIFY_WITH_TIMEOUT(!form.Analysing(), 60000);
        QCOMPARE(form.lvRep->columnCount(), 4);
        for (int row = 0; row < 9; ++row) {
            QCOMPARE(RowText(form, row, 3).isEmpty(), row >= 6);
        }
        QCOMPARE(form.Graph()->Points(), 7);
        // Taken back to before the first move: nothing analysed is left.
        while (form.MoveTop() > 1) {
            form.mnBackClick();
        }
        QVERIFY(LooksUnanalysed(form));
        // Played again, the same moves bring it back.
        for (int i = 0; i < 6; ++i) {
            form.mnRedoClick();
        }
        QCOMPARE(form.lvRep->columnCount(), 4);
        QCOMPARE(form.Graph()->Points(), 7);
    }

    // Cancel, a new game, another file and closing the window each stop a
    // running analysis at once, and leave nothing of it.
    void everyCommandThatMustStopTheAnalysisStopsIt() {
        const QString path = Path("stop.pgn");
        WriteText(path, WriteGameRecords({Game("Анна", "Борис", kBlunderGame)}));
        auto startSlowAnalysis = [](TForm1& form) {
            form.MoveTimeClick(10000);  // a second a position: half a minute in all
            form.AnalyseClick();
            QVERIFY(form.Analysing());
            QTest::qWait(300);
        };
        QElapsedTimer clock;

        TForm1 form;
        QVERIFY(form.OpenGameFile(path));
        startSlowAnalysis(form);
        auto* cancel = form.AnalysisJob()->ProgressWindow()->findChild<QPushButton*>(
            QStringLiteral("analysisCancel"));
        QVERIFY(cancel != nullptr && cancel->isVisible());
        clock.start();
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form.Analysing(), 5000);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!form.Analysed());
        QVERIFY(LooksUnanalysed(form));

        BoxAnswerer yes;
        startSlowAnalysis(form);
        form.N8Click();
        QVERIFY(!form.Analysing());
        QVERIFY(!form.Analysed());

        QVERIFY(form.OpenGameFile(path));
        startSlowAnalysis(form);
        QVERIFY(form.OpenGameFile(path));
        QVERIFY(!form.Analysing());
        QVERIFY(!form.Analysed());

        auto* closing = new TForm1;
        QVERIFY(closing->OpenGameFile(path));
        startSlowAnalysis(*closing);
        clock.start();
        delete closing;
        QVERIFY(clock.elapsed() < 5000);
    }
};

QTEST_MAIN(AnalysisTest)
#include "test_analysis.moc"
