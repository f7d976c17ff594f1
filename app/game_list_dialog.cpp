#include "game_list_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "scoped_cursor.h"

namespace {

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

}  // namespace

int ChooseGame(QWidget* parent, const std::vector<TGameRecord>& games,
               const std::vector<TRecordError>& refused) {
    QDialog dialog(parent);
    dialog.setObjectName("gameListDialog");
    dialog.setWindowTitle(QStringLiteral("Выбор партии"));
    auto* list = new QTreeWidget(&dialog);
    list->setObjectName("gameList");
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("№"), QStringLiteral("Белые – Чёрные"),
                           QStringLiteral("Дата"), QStringLiteral("Результат"),
                           QStringLiteral("Ходов")});
    for (const TGameRecord& game : games) {
        new QTreeWidgetItem(list, RowOf(game));  // owned by the list
    }
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setCurrentItem(list->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Открыть"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list, 3);
    if (!refused.empty()) {
        // One list, a line a game, to read and to copy.
        QString lines;
        for (const TRecordError& error : refused) {
            lines += QString::fromStdString(error.Message) + QLatin1Char('\n');
        }
        auto* caption = new QLabel(
            QStringLiteral("Партии файла, которые прочитать нельзя (%1):").arg(refused.size()),
            &dialog);
        auto* refusals = new QPlainTextEdit(lines.trimmed(), &dialog);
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
    dialog.resize(620, refused.empty() ? 360 : 480);

    const ScopedCursor arrow(Qt::ArrowCursor);
    if (dialog.exec() != QDialog::Accepted || list->currentItem() == nullptr) {
        return -1;
    }
    return list->indexOfTopLevelItem(list->currentItem());
}
