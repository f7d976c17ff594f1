// The game in progress, kept on disk after every change and reopened at
// the next start exactly as it was (game/saved_game.h says how).
#include "kept_game.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include "kept_apart.h"
#include "main_window.h"
#include "message_boxes.h"
#include "record_file.h"
#include "saved_game.h"
#include "scoped_flag.h"
#include "window_title.h"

QString KeptGamePath() {
    if (!KeptGameFileOverride().isEmpty()) {
        return KeptGameFileOverride();
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("kept-game.pgn"));
}

void TForm1::RestoreSession() {
    RestoreSettings();
    QString why;
    const bool restored = RestoreKeptGame(why);
    // From here on every change is kept; the game just read is kept already.
    keeping_ = true;
    if (!restored) {
        SetKeptGameAside(why);
        return;
    }
    // A run stopped during the computer's reply kept the person's move
    // alone; the computer answers it once the window is up, as it would
    // have, instead of leaving the person no move to make.
    if (game_.PlayComputer() && game_.PlayerToMove() == 2 && !game_.Finished() &&
        game_.History()[static_cast<size_t>(game_.Moves())].Player == 1) {
        // The window says whose turn it is from the start, as during play.
        computerReplying_ = true;
        UpdateTitle();
        QTimer::singleShot(0, this, [this] { FinishInterruptedReply(); });
    }
}

void TForm1::FinishInterruptedReply() {
    computerReplying_ = false;
    if (working_ || !game_.PlayComputer() || game_.PlayerToMove() != 2 || game_.Finished()) {
        UpdateTitle();
        return;
    }
    ScopedFlag busy(working_, [this] { FinishWork(); });
    const ScopedFlag replying(computerReplying_);
    ReturnToLive();
    UpdateTitle();
    ComputerReply();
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
    QString why;
    if (!WriteRecordFile(path, KeptGameText(game_, RecordDateToday()), why)) {
        // The game goes on; the person is told once a run.
        qWarning("The game could not be kept: %s", qUtf8Printable(why));
        if (!keepFailureSaid_) {
            keepFailureSaid_ = true;
            ShowNoticeWhenShown(this, ProgramTitle(),
                                QStringLiteral("Игру не удалось сохранить на диск.\n%1\n"
                                               "Игра продолжается, но после закрытия программы "
                                               "её последние ходы пропадут.")
                                    .arg(why));
        }
    }
}

bool TForm1::RestoreKeptGame(QString& why) {
    const QString path = KeptGamePath();
    if (!QFileInfo::exists(path)) {
        return true;
    }
    std::string text;
    std::string refusal;
    if (!ReadRecordText(path, text, why)) {
        return false;
    }
    if (!::RestoreKeptGame(text, game_, refusal)) {
        why = QString::fromStdString(refusal);
        return false;
    }
    RememberChoice(QStringLiteral("level"), QString::fromStdString(LevelTag(game_.Level())));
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
    ShowNoticeWhenShown(this, ProgramTitle(), text);
}
