#include "game_list_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "language.h"
#include "scoped_cursor.h"

namespace {

struct GameListDialog {
    Q_DECLARE_TR_FUNCTIONS(GameListDialog)
};

QString TagText(const TGameRecord& game, const char* name) {
    return QString::fromStdString(game.Tag(name));
}

QStringList RowOf(const TGameRecord& game) {
    const QString white = TagText(game, "White");
    const QString black = TagText(game, "Black");
    return {QString::number(game.FileNumber),
            (white.isEmpty() ? QStringLiteral("?") : white) + QStringLiteral(" – ") +
                (black.isEmpty() ? QStringLiteral("?") : black),
            TagText(game, "Date"), QString::fromStdString(game.Result),
            QString::number(game.Moves.size())};
}

// Widens a header's section of a fixed width too narrow for its caption;
// one wide enough stays as it is, and the others size themselves.
void FitHeaders(QTreeWidget& list) {
    QHeaderView* header = list.header();
    for (int column = 0; column < list.columnCount(); ++column) {
        const int needed = header->sectionSizeHint(column);
        if (header->sectionResizeMode(column) == QHeaderView::Interactive &&
            header->sectionSize(column) < needed) {
            header->resizeSection(column, needed);
        }
    }
}

// The games of the file that cannot be read, a line each, and the caption
// above them.
struct TRefusedGames {
    const std::vector<TRecordError>* Errors = nullptr;
    QLabel* Caption = nullptr;
    QPlainTextEdit* Lines = nullptr;
};

// Says the dialog's title, the list's headers, the buttons and the games
// that cannot be read in the language spoken now, and again whenever it
// changes.
class TListTexts : public QObject {
public:
    TListTexts(QDialog& dialog, QTreeWidget& list, QPushButton& open, QPushButton& cancel,
               const TRefusedGames& refused)
        : QObject(&dialog),
          dialog_(dialog),
          list_(list),
          open_(open),
          cancel_(cancel),
          refused_(refused) {
        dialog.installEventFilter(this);
        Say();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::LanguageChange) {
            Say();
        }
        return false;
    }

private:
    void Say() {
        dialog_.setWindowTitle(GameListDialog::tr("Выбор партии"));
        list_.setHeaderLabels({GameListDialog::tr("№"), GameListDialog::tr("Белые – Чёрные"),
                               GameListDialog::tr("Дата"), GameListDialog::tr("Результат"),
                               GameListDialog::tr("Ходов")});
        open_.setText(GameListDialog::tr("Открыть"));
        cancel_.setText(GameListDialog::tr("Отмена"));
        FitHeaders(list_);
        if (refused_.Errors == nullptr) {
            return;
        }
        refused_.Caption->setText(GameListDialog::tr("Партии файла, которые прочитать нельзя (%1):")
                                      .arg(refused_.Errors->size()));
        QString lines;
        for (const TRecordError& error : *refused_.Errors) {
            lines += Translated(error.Text) + QLatin1Char('\n');
        }
        refused_.Lines->setPlainText(lines.trimmed());
    }

    QDialog& dialog_;
    QTreeWidget& list_;
    QPushButton& open_;
    QPushButton& cancel_;
    const TRefusedGames refused_;
};

}  // namespace

int ChooseGame(QWidget* parent, const std::vector<TGameRecord>& games,
               const std::vector<TRecordError>& refused) {
    QDialog dialog(parent);
    dialog.setObjectName("gameListDialog");
    auto* list = new QTreeWidget(&dialog);
    list->setObjectName("gameList");
    list->setRootIsDecorated(false);
    list->setColumnCount(5);  // their captions come from TListTexts
    for (const TGameRecord& game : games) {
        new QTreeWidgetItem(list, RowOf(game));  // owned by the list
    }
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setCurrentItem(list->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* open = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list, 3);
    TRefusedGames shownRefused;
    if (!refused.empty()) {
        // One list, a line a game, to read and to copy.
        auto* caption = new QLabel(&dialog);
        auto* refusals = new QPlainTextEdit(&dialog);
        shownRefused = {&refused, caption, refusals};
        refusals->setObjectName("refusedGames");
        refusals->setReadOnly(true);
        refusals->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Reached with Tab from the games, selected and copied from the keyboard.
        refusals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        refusals->setTabChangesFocus(true);
        layout->addWidget(caption);
        layout->addWidget(refusals, 2);
        QWidget::setTabOrder(list, refusals);
    }
    layout->addWidget(buttons);
    new TListTexts(dialog, *list, *open, *cancel, shownRefused);  // owned by the dialog
    dialog.resize(620, refused.empty() ? 360 : 480);

    const ScopedCursor arrow(Qt::ArrowCursor);
    if (dialog.exec() != QDialog::Accepted || list->currentItem() == nullptr) {
        return -1;
    }
    return list->indexOfTopLevelItem(list->currentItem());
}
