// A game opened from a file that ended by resignation (not finished by the
// rules) keeps its result and the comment after it when it is saved again
// unchanged, also after a restart; once played on, the result is the
// board's.
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app_test_support.h"
#include "delay.h"
#include "game_record.h"
#include "kept_game.h"
#include "private_home.h"
#include "record_file.h"

namespace {

struct TSaved {
    std::string result;     // the move text's
    std::string resultTag;  // the Result tag's
    std::string comment;
    std::vector<int32_t> moves;
};

TSaved Saved(TForm1& form, const QString& path) {
    if (!form.SaveGameFile(path)) {
        return {"not saved", "", "", {}};
    }
    std::vector<TGameRecord> games;
    QString why;
    if (!ReadRecordFile(path, games, why) || games.size() != 1) {
        return {"not read: " + why.toStdString(), "", "", {}};
    }
    return {games[0].Result, games[0].Tag("Result"), games[0].ResultComment, games[0].Moves};
}

}  // namespace

class OpenedResultTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    QString resigned_;
    const std::vector<int32_t> moves_{8, 8, 2};

    QString Path(const QString& name) const { return home_.filePath(name); }

    void ExpectResigned(const TSaved& saved) {
        QCOMPARE(saved.result, std::string("0-1"));
        QCOMPARE(saved.resultTag, std::string("0-1"));
        QCOMPARE(saved.comment, std::string("Белые сдались"));
        QCOMPARE(saved.moves, moves_);
    }

private slots:
    void initTestCase() {
        QVERIFY(UsePrivateHome(home_));
        SetDelayScale(0);

        TGameRecord game;
        game.SetTag("Event", "Турнир");
        game.SetTag("White", "Анна");
        game.SetTag("Black", "Борис");
        game.SetTag("Result", "0-1");
        game.Moves = moves_;
        game.Result = "0-1";
        game.ResultComment = "Белые сдались";
        resigned_ = Path("resigned.pgn");
        QString why;
        QVERIFY(WriteRecordFile(resigned_, WriteGameRecords({game}), why));
    }

    void init() {
        QFile::remove(KeptGamePath());
        QSettings().clear();
    }

    void savedAgainUnchangedItKeepsItsResultAndComment() {
        TForm1 form;
        QVERIFY(form.OpenGameFile(resigned_));
        QVERIFY(!form.Board->Finished);
        ExpectResigned(Saved(form, Path("again.pgn")));

        // Played on: the board's result, and the comment no longer fits.
        Click(UpperCell(form, 1));
        QCOMPARE(form.MoveTop(), 5);
        const TSaved playedOn = Saved(form, Path("played-on.pgn"));
        QCOMPARE(playedOn.result, std::string("*"));
        QCOMPARE(playedOn.resultTag, std::string("*"));
        QCOMPARE(playedOn.comment, std::string());

        // Taken back to the game as it was opened: its own result again.
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form.MoveTop(), 4);
        ExpectResigned(Saved(form, Path("taken-back.pgn")));

        // A new game has nothing of it.
        BoxAnswerer yes;
        form.N8->trigger();
        Click(LowerCell(form, 3));
        const TSaved fresh = Saved(form, Path("fresh.pgn"));
        QCOMPARE(fresh.result, std::string("*"));
        QCOMPARE(fresh.comment, std::string());
    }

    void itKeepsThemAcrossARestart() {
        {
            TForm1 form;
            form.RestoreSession();
            QVERIFY(form.OpenGameFile(resigned_));
        }
        TForm1 again;
        again.RestoreSession();
        QCOMPARE(again.MoveTop(), 4);
        ExpectResigned(Saved(again, Path("after-restart.pgn")));
    }
};

QTEST_MAIN(OpenedResultTest)
#include "test_opened_result.moc"
