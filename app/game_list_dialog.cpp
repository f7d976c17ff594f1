#include "game_list_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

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
    return {(white.isEmpty() ? QStringLiteral("?") : white) + QStringLiteral(" – ") +
                (black.isEmpty() ? QStringLiteral("?") : black),
            TagText(game, "Date"), QString::fromStdString(game.Result),
            QString::number(game.Moves.size())};
}

// Widens a header's section too narrow for its caption; one wide enough
// stays as it is.
void FitHeaders(QTreeWidget& list) {
    QHeaderView* header = list.header();
    for (int column = 1; column < list.columnCount(); ++column) {
        const int needed = header->sectionSizeHint(column);
        if (header->sectionSize(column) < needed) {
            header->resizeSection(column, needed);
        }
    }
}

// Says the dialog's title, the list's headers and the buttons in the
// language spoken now, and again whenever it changes.
class TListTexts : public QObject {
public:
    TListTexts(QDialog& dialog, QTreeWidget& list, QPushButton& open, QPushButton& cancel)
        : QObject(&dialog), dialog_(dialog), list_(list), open_(open), cancel_(cancel) {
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
        list_.setHeaderLabels({GameListDialog::tr("Белые – Чёрные"), GameListDialog::tr("Дата"),
                               GameListDialog::tr("Результат"), GameListDialog::tr("Ходов")});
        open_.setText(GameListDialog::tr("Открыть"));
        cancel_.setText(GameListDialog::tr("Отмена"));
        FitHeaders(list_);
    }

    QDialog& dialog_;
    QTreeWidget& list_;
    QPushButton& open_;
    QPushButton& cancel_;
};

}  // namespace

int ChooseGame(QWidget* parent, const std::vector<TGameRecord>& games) {
    QDialog dialog(parent);
    dialog.setObjectName("gameListDialog");
    auto* list = new QTreeWidget(&dialog);
    list->setObjectName("gameList");
    list->setRootIsDecorated(false);
    list->setColumnCount(4);  // their captions come from TListTexts
    for (const TGameRecord& game : games) {
        new QTreeWidgetItem(list, RowOf(game));  // owned by the list
    }
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->setCurrentItem(list->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* open = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    new TListTexts(dialog, *list, *open, *cancel);  // owned by the dialog
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(520, 360);

    const ScopedCursor arrow(Qt::ArrowCursor);
    if (dialog.exec() != QDialog::Accepted || list->currentItem() == nullptr) {
        return -1;
    }
    return list->indexOfTopLevelItem(list->currentItem());
}
