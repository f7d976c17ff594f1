// Opening and saving games as record files, and the game in progress
// kept on disk after every change and reopened at the next start exactly
// as it was (game/saved_game.h says how).
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

#include "collection_question.h"
#include "game_board.h"
#include "game_list_dialog.h"
#include "kept_game.h"
#include "language.h"
#include "main_window.h"
#include "message_boxes.h"
#include "record_file.h"
#include "saved_game.h"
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
    if (driver_.Busy()) {
        return;
    }
    const TWork busy(*this);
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
    if (driver_.Busy()) {
        return false;
    }
    const TWork busy(*this);
    return ConfirmEndOfGame() && LoadGameFile(path);
}

bool TForm1::LoadGameFile(const QString& path) {
    std::vector<TGameRecord> games;
    std::vector<TRecordError> refused;
    TText why;
    const bool read = ReadReadableRecordFile(path, games, refused, why);
    const QString name = QFileInfo(path).fileName();
    return LoadGames(read, games, refused, why,
                     [name] { return tr("Партию из файла «%1» открыть нельзя.").arg(name); });
}

bool TForm1::LoadGames(bool read, const std::vector<TGameRecord>& games,
                       const std::vector<TRecordError>& refused, TText why,
                       const TText& refusedAs) {
    int chosen = 0;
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
        driver_.StopThinking();
        if (LoadRecord(*record, game_, refusal)) {
            analysed_ = AnalysisInRecord(*record, game_);
            // The opened game goes on from where it stands.
            driver_.GoOn();
            PresentGame();
        } else {
            why = [refusal] { return Translated(refusal); };
        }
    }
    if (!read || !refusal.Empty()) {
        ShowNotice(this, ProgramTitle,
                   [refusedAs, why] { return refusedAs() + QLatin1Char('\n') + why(); });
        return false;
    }
    return true;
}

void TForm1::CopyClick() {
    TGameRecord record = RecordOf(game_, RecordDateToday(), TranslatedSource);
    if (analysed_) {
        AddAnalysisComments(game_, *analysed_, record);
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(WriteGameRecords({record})));
}

void TForm1::PasteClick() {
    if (driver_.Busy()) {
        return;
    }
    const TWork busy(*this);
    if (ConfirmEndOfGame()) {
        PasteGameText(QGuiApplication::clipboard()->text());
    }
}

// The clipboard's text is read as a file's would be, with the same limits.
bool TForm1::PasteGameText(const QString& text) {
    const std::string bytes = text.toStdString();
    std::vector<TGameRecord> games;
    std::vector<TRecordError> refused;
    TRecordError error;
    const bool read = static_cast<int64_t>(bytes.size()) <= kMaxRecordFileBytes &&
                      ReadReadableGames(bytes, games, refused, error);
    TText why = [error] { return Translated(error.Text); };
    if (static_cast<int64_t>(bytes.size()) > kMaxRecordFileBytes) {
        why = [] { return tr("Текст слишком велик для записи партии."); };
    }
    return LoadGames(read, games, refused, why,
                     [] { return tr("Партию из буфера обмена открыть нельзя."); });
}

void TForm1::SavePictureClick() {
    if (driver_.Busy()) {
        return;
    }
    const TWork busy(*this);
    const QString suggested =
        QDir(LastFolder())
            .filePath(tr("Позиция %1.png").arg(QDate::currentDate().toString(Qt::ISODate)));
    QString path = QFileDialog::getSaveFileName(this, tr("Сохранить позицию как рисунок"),
                                                suggested, tr("Рисунки PNG (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
    }
    if (SavePicture(path)) {
        RememberFolder(path);
    }
}

// The board as it is shown, at the screen's density.
bool TForm1::SavePicture(const QString& path) {
    if (Board->grab().save(path, "PNG")) {
        return true;
    }
    const QString name = QFileInfo(path).fileName();
    ShowNotice(this, ProgramTitle,
               [name] { return tr("Рисунок не удалось сохранить в файл «%1».").arg(name); });
    return false;
}

void TForm1::SaveClick() {
    // The dialog is modal: nothing reaches the board while it is open.
    if (driver_.Busy()) {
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
    if (driver_.Busy()) {
        return false;
    }
    const TWork busy(*this);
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

void TForm1::RestoreSession() {
    tables_->LoadInBackground();
    // A run stopped during the computer's reply kept the person's move
    // alone; the computer answers it once the window is up, as it would
    // have, instead of leaving the person no move to make.
    driver_.Pause();
    QTimer::singleShot(0, this, [this] { driver_.Resume(); });
    RestoreSettings();
    TText why;
    const bool restored = RestoreKeptGame(why);
    // From here on every change is kept; the game just read is kept already.
    keeping_ = true;
    if (!restored) {
        SetKeptGameAside(why);
        return;
    }
    SeatPlayers();
}

void TForm1::KeepGame() {
    if (!keeping_) {
        return;
    }
    StoreSettings();
    const QString path = KeptGamePath();
    if (game_.Moves() == 0) {
        // Nothing played: the next start begins afresh, as this one would.
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    TText why;
    const TAnalysedGame* analysed = analysed_ ? &*analysed_ : nullptr;
    if (!WriteRecordFile(path, KeptGameText(game_, RecordDateToday(), TranslatedSource, analysed),
                         why)) {
        // The game goes on; the person is told once a run.
        qWarning("The game could not be kept: %s", qUtf8Printable(why()));
        if (!keepFailureSaid_) {
            keepFailureSaid_ = true;
            ShowNoticeWhenShown(this, ProgramTitle, [why] {
                return tr("Игру не удалось сохранить на диск.\n%1\n"
                          "Игра продолжается, но после закрытия программы "
                          "её последние ходы пропадут.")
                    .arg(why());
            });
        }
    }
}

bool TForm1::RestoreKeptGame(TText& why) {
    const QString path = KeptGamePath();
    if (!QFileInfo::exists(path)) {
        return true;
    }
    std::string text;
    TMessage refusal;
    if (!ReadRecordText(path, text, why)) {
        return false;
    }
    if (!::RestoreKeptGame(text, game_, refusal)) {
        why = [refusal] { return Translated(refusal); };
        return false;
    }
    analysed_ = KeptAnalysis(text, game_);
    RememberChoice(QStringLiteral("level"), QString::fromStdString(LevelTag(game_.Level())));
    return true;
}

void TForm1::SetKeptGameAside(const TText& why) {
    const QString path = KeptGamePath();
    const QFileInfo kept(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = kept.dir().filePath(QStringLiteral("kept-game.damaged-%1.pgn").arg(stamp));
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside =
            kept.dir().filePath(QStringLiteral("kept-game.damaged-%1-%2.pgn").arg(stamp).arg(n));
    }
    const auto failed = [why] {
        return tr("Сохранённую игру прочитать не удалось.\n%1\n").arg(why());
    };
    TText text;
    if (QFile::rename(path, aside)) {
        text = [failed, aside = QDir::toNativeSeparators(aside)] {
            return failed() + tr("Файл отложен под именем «%1». Начата новая игра.").arg(aside);
        };
    } else {
        // What could not be read is never overwritten.
        keeping_ = false;
        text = [failed, path = QDir::toNativeSeparators(path)] {
            return failed() +
                   tr("Файл «%1» оставлен как есть, и эта игра сохраняться не будет.").arg(path);
        };
    }
    ShowNoticeWhenShown(this, ProgramTitle, text);
}
