#include "collection_question.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "game.h"
#include "record_collection.h"
#include "record_file.h"
#include "scoped_cursor.h"

namespace {

struct CollectionQuestion {
    Q_DECLARE_TR_FUNCTIONS(CollectionQuestion)
};

enum class EAnswer { Add, Replace, NewFile, Cancel };

EAnswer Ask(QWidget* parent, const QString& path, int32_t gameCount, bool canReplace) {
    QMessageBox box(parent);
    box.setObjectName("collectionQuestion");
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(CollectionQuestion::tr("Файл партий"));
    box.setTextFormat(Qt::PlainText);  // the file's name as it is
    const QString name = QFileInfo(path).fileName();
    box.setText(canReplace ? CollectionQuestion::tr("В файле «%1» партий: %2, и среди них та, "
                                                    "что была открыта. Что сделать с этой партией?")
                                 .arg(name)
                                 .arg(gameCount)
                           : CollectionQuestion::tr("В файле «%1» партий: %2. Что сделать с этой "
                                                    "партией?")
                                 .arg(name)
                                 .arg(gameCount));
    box.setInformativeText(CollectionQuestion::tr("Другие партии файла останутся в нём как были."));
    QPushButton* add =
        box.addButton(CollectionQuestion::tr("Добавить в файл"), QMessageBox::AcceptRole);
    QPushButton* replace = canReplace ? box.addButton(CollectionQuestion::tr("Заменить открытую"),
                                                      QMessageBox::DestructiveRole)
                                      : nullptr;
    QPushButton* newFile =
        box.addButton(CollectionQuestion::tr("В новый файл…"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(CollectionQuestion::tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(add);
    box.setEscapeButton(cancel);
    const ScopedCursor arrow(Qt::ArrowCursor);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == add) {
        return EAnswer::Add;
    }
    if (replace != nullptr && clicked == replace) {
        return EAnswer::Replace;
    }
    return clicked == newFile ? EAnswer::NewFile : EAnswer::Cancel;
}

// Another file for the game, in the folder of `path`; "" when the person
// cancels.
QString AskNewFile(QWidget* parent, const QString& path) {
    QString chosen = QFileDialog::getSaveFileName(
        parent, CollectionQuestion::tr("Новый файл для партии"), QFileInfo(path).absolutePath(),
        CollectionQuestion::tr("Записи партий (*.pgn);;Все файлы (*)"));
    if (!chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) {
        chosen += QStringLiteral(".pgn");
    }
    return chosen;
}

// The games of the file at `path` when it holds more than one.
bool ReadCollectionAt(const QString& path, TRecordCollection& collection) {
    std::string bytes;
    QString why;
    return QFileInfo(path).isFile() && ReadRecordText(path, bytes, why) &&
           ReadRecordCollection(bytes, collection) && collection.GameCount > 1;
}

}  // namespace

TGameRecord OpenedRecordOf(const TGame& game) {
    TGameRecord opened;
    opened.Tags = game.OpenedTags();
    opened.Moves = game.OpenedResult().Moves;
    opened.Result = game.OpenedResult().Result;
    return opened;
}

bool TextToSave(QWidget* parent, QString& path, const TGameRecord& record,
                const TGameRecord& opened, std::string& text) {
    for (;;) {
        TRecordCollection collection;
        if (!ReadCollectionAt(path, collection)) {
            text = WriteGameRecords({record});
            return true;
        }
        const int32_t openedIndex = opened.Result.empty() ? -1 : FindOpenedGame(collection, opened);
        switch (Ask(parent, path, collection.GameCount, openedIndex >= 0)) {
            case EAnswer::Add:
                text = WithGameAdded(collection, record);
                return true;
            case EAnswer::Replace:
                text = WithGameReplaced(collection, static_cast<size_t>(openedIndex), record);
                return true;
            case EAnswer::NewFile:
                path = AskNewFile(parent, path);
                if (path.isEmpty()) {
                    return false;
                }
                break;  // asked again when that file too holds several games
            case EAnswer::Cancel:
                return false;
        }
    }
}
