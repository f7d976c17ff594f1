// Opening and saving games as record files.
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTreeWidget>

#include "game_board.h"
#include "game_list_dialog.h"
#include "game_replay.h"
#include "main_window.h"
#include "message_boxes.h"
#include "record_file.h"
#include "scoped_flag.h"
#include "settings_store.h"
#include "tables.h"
#include "user_folder.h"
#include "window_title.h"

namespace {

const QString kFilter = QStringLiteral("Записи партий (*.pgn);;Все файлы (*)");
const QString kLastFolderKey = QStringLiteral("lastFolder");

QString LastFolder() {
    return DialogStartFolder(QSettings().value(kLastFolderKey).toString());
}

// Called once a file there has been saved or opened.
void RememberFolder(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (IsPlainUserFolder(folder)) {
        StoreSetting(kLastFolderKey, folder);
    }
}

// The moves of a record as the window files them: White is player 1.
bool ReplayRecord(const TGameRecord& game, std::vector<TMoveRecord>& moves, bool& finished,
                  QString& why) {
    moves.clear();
    TReplay replay;
    int32_t player = 1;
    for (const int32_t number : game.Moves) {
        TMoveRecord record;
        if (!replay.Play(player, number, record)) {
            why = QStringLiteral("В партии есть ходы после её окончания.");
            return false;
        }
        moves.push_back(record);
        player = OtherPlayer[player];
    }
    finished = replay.Position().CheckGameEnd() != 0;
    return true;
}

}  // namespace

bool TForm1::ConfirmEndOfGame() {
    if (!GameStarted || Board->Finished) {
        return true;
    }
    return AskYesNo(this, QStringLiteral("Игра"),
                    QStringLiteral("Вы действительно хотите закончить текущую игру?"));
}

void TForm1::OpenClick() {
    if (working_) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    if (!ConfirmEndOfGame()) {
        return;
    }
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть партию"), LastFolder(), kFilter);
    if (path.isEmpty()) {
        return;
    }
    if (LoadGameFile(path)) {
        RememberFolder(path);
    }
}

bool TForm1::OpenGameFile(const QString& path) {
    if (working_) {
        return false;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    return ConfirmEndOfGame() && LoadGameFile(path);
}

bool TForm1::LoadGameFile(const QString& path) {
    std::vector<TGameRecord> games;
    QString why;
    std::vector<TMoveRecord> moves;
    bool finished = false;
    int chosen = 0;
    const bool read = ReadRecordFile(path, games, why);
    if (read && games.size() > 1) {
        chosen = ChooseGame(this, games);
        if (chosen < 0) {
            return false;
        }
    }
    if (!read || !ReplayRecord(games[static_cast<size_t>(chosen)], moves, finished, why)) {
        ShowNotice(this, ProgramTitle(),
                   QStringLiteral("Партию из файла «%1» открыть нельзя.\n%2")
                       .arg(QFileInfo(path).fileName(), why));
        return false;
    }
    FillGame(moves, finished);
    for (const TRecordTag& tag : games[static_cast<size_t>(chosen)].Tags) {
        // Tags of this program's own kept game describe another session.
        if (tag.Name.rfind("Talvoro", 0) != 0) {
            openedTags_.push_back(tag);
        }
    }
    openedResult_ = TOpenedResult::Of(games[static_cast<size_t>(chosen)]);
    // A game from a file is usually one between two people; each row is
    // played by a click until the person switches the computer on.
    PlayComputer = false;
    N9->setChecked(false);
    GameChanged();
    return true;
}

void TForm1::FillGame(const std::vector<TMoveRecord>& moves, bool finished) {
    ClearGameExtras();
    TReplay replay;
    replay.PlayFiled(moves, 0, moves.size());
    Board->CopyPosition(replay.Position());
    Board->Finished = finished;
    {
        const ScopedFlag filling(filling_);
        lvRep->clear();
        MoveTop = 1;
        for (const TMoveRecord& record : moves) {
            AddHistory(record, record.Player);
        }
    }
    GameStarted = !moves.empty();
    CurPlayer = moves.empty() ? 0 : OtherPlayer[moves.back().Player];
}

void TForm1::SaveClick() {
    // The dialog is modal: nothing reaches the board while it is open.
    if (working_) {
        return;
    }
    const QString suggested =
        QDir(LastFolder())
            .filePath(
                QStringLiteral("Партия %1.pgn").arg(QDate::currentDate().toString(Qt::ISODate)));
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить партию"), suggested, kFilter);
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pgn");
    }
    if (SaveGameFile(path)) {
        RememberFolder(path);
    }
}

bool TForm1::SaveGameFile(const QString& path) {
    if (working_) {
        return false;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    QString why;
    if (!WriteRecordFile(path, WriteGameRecords({RecordOfGame()}), why)) {
        ShowNotice(this, ProgramTitle(),
                   QStringLiteral("Партию не удалось сохранить в файл «%1».\n%2")
                       .arg(QFileInfo(path).fileName(), why));
        return false;
    }
    return true;
}

TGameRecord TForm1::RecordOfGame() const {
    const int32_t first = MoveTop > 1 ? History[1].Player : 1;
    const auto name = [this](int32_t player) {
        if (!PlayComputer) {
            return QStringLiteral("Игрок №%1").arg(player);
        }
        if (player == 1) {
            return QStringLiteral("Вы");
        }
        return PlaysMaster() ? QStringLiteral("Компьютер (мастер)")
                             : QStringLiteral("Компьютер (уровень %1)").arg(AiDepth);
    };
    TGameRecord record;
    record.Tags = openedTags_;
    if (openedTags_.empty()) {
        record.SetTag("Event", "Talvoro");
        record.SetTag("Site", "Talvoro");
        record.SetTag("Date",
                      QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString());
        record.SetTag("White", name(first).toStdString());
        record.SetTag("Black", name(OtherPlayer[first]).toStdString());
    }
    const uint8_t result = Board->CheckGameEnd();
    record.Result = result == 0 ? "*" : result == 3 ? "1/2-1/2" : result == first ? "1-0" : "0-1";
    record.SetTag("Result", record.Result);

    // The notation has the players move in turn. Where one player moved
    // twice (between two people a take-back does not give the turn back),
    // the other one's pass in between keeps every position as it was.
    int32_t expected = first;
    for (int32_t i = 1; i < MoveTop; ++i) {
        const TMoveRecord& move = History[static_cast<size_t>(i)];
        if (move.Player != expected) {
            record.Moves.push_back(0);
        }
        record.Moves.push_back(move.Balls > 0 ? move.StartNumber : 0);
        expected = OtherPlayer[move.Player];
    }
    openedResult_.ApplyTo(record);
    return record;
}
