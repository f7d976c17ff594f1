// The game in progress, kept on disk after every change and reopened at
// the next start exactly as it was.
//
// The file is an ordinary record file, so it can also be opened as a game.
// Tags of its own carry what the notation cannot: the way of play, the
// level, whose turn it is, whether the game has begun or ended, and every
// filed move with its mover and the cell it named (the notation writes a
// pass as `--`, so "3-0-0" and "0-0-0" would both come back as the latter,
// and between two people one player may move twice in a row).
#include "kept_game.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include "game_board.h"
#include "game_replay.h"
#include "kept_apart.h"
#include "kept_game_notice.h"
#include "main_window.h"
#include "message_boxes.h"
#include "record_file.h"
#include "tables.h"
#include "window_title.h"

namespace {

const char* const kPlayTag = "TalvoroPlay";
const char* const kLevelTag = "TalvoroLevel";
const char* const kTurnTag = "TalvoroTurn";
const char* const kStartedTag = "TalvoroStarted";
const char* const kFinishedTag = "TalvoroFinished";
const char* const kMovesTag = "TalvoroMoves";
const char* const kOpenedTag = "TalvoroOpened";

QString Flag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool ReadFlag(const TGameRecord& game, const char* name, bool& value) {
    const std::string text = game.Tag(name);
    value = text == "1";
    return text == "0" || text == "1";
}

// "1-3 2-0 1-7": each filed move as its mover and the cell it named.
std::string MovesText(const std::vector<TMoveRecord>& history, int32_t moveTop) {
    QStringList moves;
    for (int32_t i = 1; i < moveTop; ++i) {
        const TMoveRecord& move = history[static_cast<size_t>(i)];
        moves << QStringLiteral("%1-%2").arg(move.Player).arg(move.StartNumber);
    }
    return moves.join(QLatin1Char(' ')).toStdString();
}

bool ReadMoves(const std::string& text, std::vector<TMoveRecord>& moves) {
    moves.clear();
    TReplay replay;
    const QStringList tokens =
        QString::fromStdString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        const QStringList parts = token.split(QLatin1Char('-'));
        bool playerOk = false;
        bool numberOk = false;
        const int player = parts.size() == 2 ? parts[0].toInt(&playerOk) : 0;
        const int number = parts.size() == 2 ? parts[1].toInt(&numberOk) : -1;
        TMoveRecord record;
        if (!playerOk || !numberOk || !IsPlayer(player) || number < 0 || number > 9 ||
            !replay.Play(player, number, record)) {
            return false;
        }
        moves.push_back(record);
    }
    return true;
}

// The notation's moves for these filed moves, as a saved game has them.
std::vector<int32_t> NotationMoves(const std::vector<TMoveRecord>& moves) {
    std::vector<int32_t> notation;
    int32_t expected = moves.empty() ? 1 : moves.front().Player;
    for (const TMoveRecord& move : moves) {
        if (move.Player != expected) {
            notation.push_back(0);
        }
        notation.push_back(move.Balls > 0 ? move.StartNumber : 0);
        expected = OtherPlayer[move.Player];
    }
    return notation;
}

// Says `text` once the window is on the screen.
class TNoticeAfterShow : public QObject {
public:
    TNoticeAfterShow(QWidget* window, QString caption, QString text)
        : QObject(window), caption_(std::move(caption)), text_(std::move(text)) {
        if (window->isVisible()) {
            Post(window);
        } else {
            window->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            Post(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    void Post(QWidget* window) {
        QTimer::singleShot(0, this, [this, window] {
            ShowNotice(window, caption_, text_);
            deleteLater();
        });
    }

    QString caption_;
    QString text_;
};

}  // namespace

QString KeptGamePath() {
    if (!KeptGameFileOverride().isEmpty()) {
        return KeptGameFileOverride();
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("kept-game.pgn"));
}

void TForm1::KeepGame() {
    // A move is kept as soon as it is filed, before the game flow passes
    // the turn: the turn kept is the one that follows the move.
    const bool filed = justFiled_;
    justFiled_ = false;
    if (!keeping_ || filling_) {
        return;
    }
    StoreSettings();
    const QString path = KeptGamePath();
    if (MoveTop <= 1) {
        // Nothing played: the next start begins afresh, as this one would.
        QFile::remove(path);
        return;
    }
    TGameRecord record = RecordOfGame();
    record.SetTag(kPlayTag, PlayComputer ? "computer" : "people");
    record.SetTag(kLevelTag, PlaysMaster() ? std::string("master") : std::to_string(AiDepth));
    const int32_t turn = filed ? OtherPlayer[History[MoveTop - 1].Player] : CurPlayer;
    record.SetTag(kTurnTag, std::to_string(turn));
    record.SetTag(kStartedTag, Flag(GameStarted).toStdString());
    record.SetTag(kFinishedTag, Flag(Board->Finished).toStdString());
    record.SetTag(kMovesTag, MovesText(History, MoveTop));
    record.SetTag(kOpenedTag, Flag(!openedTags_.empty()).toStdString());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString why;
    if (!WriteRecordFile(path, WriteGameRecords({record}), why)) {
        // The game goes on; the person is told once.
        qWarning("The game could not be kept: %s", qUtf8Printable(why));
        TellKeptGameNotWritten(this, why);
    }
}

bool TForm1::RestoreKeptGame(QString& why) {
    const QString path = KeptGamePath();
    if (!QFileInfo::exists(path)) {
        return true;
    }
    std::vector<TGameRecord> games;
    if (!ReadRecordFile(path, games, why)) {
        return false;
    }
    const TGameRecord& game = games.front();
    std::vector<TMoveRecord> moves;
    bool started = false;
    bool finished = false;
    bool opened = false;
    const std::string play = game.Tag(kPlayTag);
    const int turn = QString::fromStdString(game.Tag(kTurnTag)).toInt();
    if (games.size() != 1 || !ReadMoves(game.Tag(kMovesTag), moves) || moves.empty() ||
        NotationMoves(moves) != game.Moves || (play != "computer" && play != "people") ||
        !ReadFlag(game, kStartedTag, started) || !ReadFlag(game, kFinishedTag, finished) ||
        !ReadFlag(game, kOpenedTag, opened) || turn < 0 || turn > 2) {
        why = QStringLiteral("Файл не похож на игру, сохранённую этой программой.");
        return false;
    }
    TReplay replay;
    replay.PlayFiled(moves, 0, moves.size());
    FillGame(moves, finished || replay.Position().CheckGameEnd() != 0);
    CurPlayer = turn;
    GameStarted = started;
    PlayComputer = play == "computer";
    N9->setChecked(PlayComputer);
    if (opened) {
        for (const TRecordTag& tag : game.Tags) {
            if (tag.Name.rfind("Talvoro", 0) != 0) {
                openedTags_.push_back(tag);
            }
        }
        openedResult_ = TOpenedResult::Of(game);
    }
    // Last: choosing the level keeps the game, which must be whole by then.
    ApplyLevel(QString::fromStdString(game.Tag(kLevelTag)));
    return true;
}

void TForm1::SetKeptGameAside(const QString& why) {
    const QString path = KeptGamePath();
    const QFileInfo kept(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = kept.dir().filePath(QStringLiteral("kept-game.damaged-%1.pgn").arg(stamp));
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside =
            kept.dir().filePath(QStringLiteral("kept-game.damaged-%1-%2.pgn").arg(stamp).arg(n));
    }
    QString text = QStringLiteral("Сохранённую игру прочитать не удалось.\n%1\n").arg(why);
    if (QFile::rename(path, aside)) {
        text += QStringLiteral("Файл отложен под именем «%1». Начата новая игра.")
                    .arg(QDir::toNativeSeparators(aside));
    } else {
        // What could not be read is never overwritten.
        keeping_ = false;
        text += QStringLiteral("Файл «%1» оставлен как есть, и эта игра сохраняться не будет.")
                    .arg(QDir::toNativeSeparators(path));
    }
    new TNoticeAfterShow(this, ProgramTitle(), text);  // owned by the window
}
