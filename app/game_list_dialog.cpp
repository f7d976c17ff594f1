#include "game_list_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "language.h"
#include "scoped_cursor.h"

namespace {

struct GameListDialog {
    Q_DECLARE_TR_FUNCTIONS(GameListDialog)
};

QString TagText(const TGameRecord& game, const char* name) {
    return QString::fromStdString(game.Tag(name));
}

enum EColumn { kNumberColumn, kPlayersColumn, kDateColumn, kResultColumn, kMovesColumn };

// The game's index in the list given, kept by its row whatever the order.
constexpr int kGameIndexRole = Qt::UserRole;

// Moves as the move list counts them: White's and Black's make one.
int FullMoves(const TGameRecord& game) {
    return static_cast<int>((game.Moves.size() + 1) / 2);
}

QStringList RowOf(const TGameRecord& game) {
    const QString white = TagText(game, "White");
    const QString black = TagText(game, "Black");
    return {QString::number(game.FileNumber),
            (white.isEmpty() ? QStringLiteral("?") : white) + QStringLiteral(" – ") +
                (black.isEmpty() ? QStringLiteral("?") : black),
            TagText(game, "Date"), QString::fromStdString(game.Result),
            QString::number(FullMoves(game))};
}

// A row of the list; its number columns sort by value, the others as
// the language sorts words.
class TGameItem : public QTreeWidgetItem {
public:
    TGameItem(QTreeWidget* list, const TGameRecord& game, int index)
        : QTreeWidgetItem(list, RowOf(game)) {
        setData(kNumberColumn, kGameIndexRole, index);
        setTextAlignment(kNumberColumn, Qt::AlignRight | Qt::AlignVCenter);
        setTextAlignment(kMovesColumn, Qt::AlignRight | Qt::AlignVCenter);
    }

    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : kNumberColumn;
        if (column == kNumberColumn || column == kMovesColumn) {
            return text(column).toInt() < other.text(column).toInt();
        }
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

// Whether the row holds every one of `words` in its players, date or
// result, in any case.
bool Matches(const QTreeWidgetItem& item, const QStringList& words) {
    const QString searched = item.text(kPlayersColumn) + QLatin1Char(' ') + item.text(kDateColumn) +
                             QLatin1Char(' ') + item.text(kResultColumn);
    for (const QString& word : words) {
        if (!searched.contains(word, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

// Shows only the rows that match the search, and keeps a shown row current.
void Filter(QTreeWidget& list, const QString& search) {
    const QStringList words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QTreeWidgetItem* firstShown = nullptr;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list.topLevelItem(row);
        const bool shown = Matches(*item, words);
        item->setHidden(!shown);
        if (shown && firstShown == nullptr) {
            firstShown = item;
        }
    }
    if (list.currentItem() == nullptr || list.currentItem()->isHidden()) {
        list.setCurrentItem(firstShown);
    }
}

// A number column as wide as its widest number, whichever rows are in
// view: sizing to the contents looks at some rows only.
void FitNumbers(QTreeWidget& list, int column) {
    int widest = 0;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        widest = std::max(
            widest, list.fontMetrics().horizontalAdvance(list.topLevelItem(row)->text(column)));
    }
    const int margins = 3 * list.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    list.header()->setSectionResizeMode(column, QHeaderView::Interactive);
    list.header()->resizeSection(column, widest + margins);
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

// Typing goes to the search wherever it starts: a character typed in the
// list moves it to the search field, and the arrows and page keys typed
// there move through the list, so that a game is searched and chosen
// without leaving the keyboard.
class TSearchKeys : public QObject {
public:
    TSearchKeys(QLineEdit& search, QTreeWidget& list)
        : QObject(&search), search_(search), list_(list) {
        search.installEventFilter(this);
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == &list_ && IsTyping(*key)) {
            search_.setFocus();
            QCoreApplication::sendEvent(&search_, event);
            return true;
        }
        if (watched == &search_ && IsMove(key->key())) {
            QCoreApplication::sendEvent(&list_, event);
            return true;
        }
        return false;
    }

private:
    static bool IsTyping(const QKeyEvent& key) {
        const bool commanded =
            (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
        return !commanded && !key.text().isEmpty() && key.text().at(0).isPrint();
    }
    static bool IsMove(int key) {
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
               key == Qt::Key_PageDown;
    }

    QLineEdit& search_;
    QTreeWidget& list_;
};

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
    TListTexts(QDialog& dialog, QTreeWidget& list, QLineEdit& search, QPushButton& open,
               QPushButton& cancel, const TRefusedGames& refused)
        : QObject(&dialog),
          dialog_(dialog),
          list_(list),
          search_(search),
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
        search_.setPlaceholderText(GameListDialog::tr("Найти: игрок, дата или результат"));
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
    QLineEdit& search_;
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
    for (size_t i = 0; i < games.size(); ++i) {
        new TGameItem(list, games[i], static_cast<int>(i));  // owned by the list
    }
    list->setSortingEnabled(true);
    list->sortByColumn(kNumberColumn, Qt::AscendingOrder);
    FitNumbers(*list, kNumberColumn);
    FitNumbers(*list, kMovesColumn);
    list->header()->setSectionResizeMode(kPlayersColumn, QHeaderView::Stretch);
    list->setCurrentItem(list->topLevelItem(0));

    auto* search = new QLineEdit(&dialog);
    search->setObjectName("gameSearch");
    search->setClearButtonEnabled(true);
    QObject::connect(search, &QLineEdit::textChanged, list,
                     [list](const QString& text) { Filter(*list, text); });
    new TSearchKeys(*search, *list);     // owned by the search field
    QWidget::setTabOrder(search, list);  // then the refused games, when there are any

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* open = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(search);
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
    list->setFocus();
    new TListTexts(dialog, *list, *search, *open, *cancel, shownRefused);  // owned by the dialog
    dialog.resize(620, refused.empty() ? 360 : 480);

    const ScopedCursor arrow(Qt::ArrowCursor);
    const QTreeWidgetItem* chosen =
        dialog.exec() == QDialog::Accepted ? list->currentItem() : nullptr;
    if (chosen == nullptr || chosen->isHidden()) {
        return -1;
    }
    return chosen->data(kNumberColumn, kGameIndexRole).toInt();
}
