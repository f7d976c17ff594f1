// Opening and saving games as record files.
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTreeWidget>

#include "collection_question.h"
#include "game_list_dialog.h"
#include "language.h"
#include "main_window.h"
#include "message_boxes.h"
#include "record_file.h"
#include "saved_game.h"
#include "scoped_flag.h"
#include "settings_store.h"
#include "user_folder.h"
#include "window_title.h"

namespace {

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

}  // namespace

bool TForm1::ConfirmEndOfGame() {
    if (!game_.GameStarted() || game_.Finished()) {
        return true;
    }
    return AskYesNo(
        this, [] { return tr("Игра"); },
        [] { return tr("Вы действительно хотите закончить текущую игру?"); });
}

void TForm1::OpenClick() {
    if (working_) {
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    StopPondering();
    if (!ConfirmEndOfGame()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, tr("Открыть партию"), LastFolder(),
                                                      tr("Записи партий (*.pgn);;Все файлы (*)"));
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
    StopPondering();
    return ConfirmEndOfGame() && LoadGameFile(path);
}

bool TForm1::LoadGameFile(const QString& path) {
    std::vector<TGameRecord> games;
    std::vector<TRecordError> refused;
    TText why;
    int chosen = 0;
    const bool read = ReadReadableRecordFile(path, games, refused, why);
    if (read && (games.size() > 1 || !refused.empty())) {
        chosen = ChooseGame(this, games, refused);
        if (chosen < 0) {
            return false;
        }
    }
    TMessage refusal;
    const TGameRecord* record = read ? &games[static_cast<size_t>(chosen)] : nullptr;
    if (record != nullptr) {
        // The analysis running was of the game that goes now.
        StopAnalysis();
        rulesEndSaid_ = false;
        if (LoadRecord(*record, game_, refusal)) {
            analysed_ = AnalysisInRecord(*record, game_);
            PresentGame();
        } else {
            why = [refusal] { return Translated(refusal); };
        }
    }
    if (!read || !refusal.Empty()) {
        const QString name = QFileInfo(path).fileName();
        ShowNotice(this, ProgramTitle, [name, why] {
            return tr("Партию из файла «%1» открыть нельзя.\n%2").arg(name, why());
        });
        return false;
    }
    return true;
}

void TForm1::SaveClick() {
    // The dialog is modal: nothing reaches the board while it is open.
    if (working_) {
        return;
    }
    const QString suggested =
        QDir(LastFolder())
            .filePath(tr("Партия %1.pgn").arg(QDate::currentDate().toString(Qt::ISODate)));
    QString path = QFileDialog::getSaveFileName(this, tr("Сохранить партию"), suggested,
                                                tr("Записи партий (*.pgn);;Все файлы (*)"));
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
    TText why;
    TGameRecord record = RecordOf(game_, RecordDateToday(), TranslatedSource);
    if (analysed_) {
        AddAnalysisComments(game_, *analysed_, record);
    }
    // A file of several games keeps them all.
    QString target = path;
    std::string text;
    if (!TextToSave(this, target, record, OpenedRecordOf(game_), text)) {
        return false;
    }
    if (!WriteRecordFile(target, text, why)) {
        const QString name = QFileInfo(target).fileName();
        ShowNotice(this, ProgramTitle, [name, why] {
            return tr("Партию не удалось сохранить в файл «%1».\n%2").arg(name, why());
        });
        return false;
    }
    return true;
}
