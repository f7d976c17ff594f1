// Helpers for driving the real main window: answering its modal boxes and
// clicking its cells, as a person would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "cell_view.h"
#include "game_board.h"
#include "main_window.h"
#include "move_list.h"
#include "tables.h"

// Watches for modal message boxes and answers each with a real click on
// the button captioned `answer`; remembers what every box said.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QString answer = QStringLiteral("Да")) : answer_(std::move(answer)) {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }

    void SetAnswer(const QString& answer) { answer_ = answer; }

    QStringList texts;     // what each answered box said, in order
    QStringList details;   // and what it said below that
    QStringList captions;  // their window captions
    QList<QStringList> buttons;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        QStringList captionsOfButtons;
        QAbstractButton* target = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            captionsOfButtons << button->text();
            if (button->text() == answer_ || (target == nullptr && box->buttons().size() == 1)) {
                target = button;
            }
        }
        texts << box->text();
        details << box->informativeText();
        captions << box->windowTitle();
        buttons << captionsOfButtons;
        if (target != nullptr) {
            QTest::mouseClick(target, Qt::LeftButton);
        }
    }

    QString answer_;
    QTimer timer_;
};

// Runs `check` on the modal window that comes up next, once; `check`
// closes it.
inline void OnNextBox(const std::function<void(QWidget*)>& check) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        check(box);
    });
    timer->start();
}

inline TCell* LowerCell(TForm1& form, int number) {
    return form.Board->CellView[number];
}
inline TCell* UpperCell(TForm1& form, int number) {
    return form.Board->CellView[number + 9];
}

inline void Click(TCell* view) {
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(38, 90));
}

inline int TotalBalls(const TGameBoard& board) {
    int total = board.BaseCount[1] + board.BaseCount[2];
    for (int c = 1; c <= 18; ++c) {
        total += board.CellCount[c];
    }
    return total;
}

inline QString RowText(const TForm1& form, int row, int column) {
    return form.lvRep->topLevelItem(row)->text(column);
}

// Composes a position from the game's own: `change` edits a copy, and the
// window puts it on the board as the game's position.
template <class Change>
void ComposePosition(TForm1& form, Change change, bool finished = false) {
    TGameState position = form.Game().Position();
    change(position);
    form.SetUpPosition(position, finished);
}

// The position as one comparable value.
inline std::vector<int> PositionOf(const TGameBoard& board) {
    std::vector<int> values(board.CellCount + 1, board.CellCount + 19);
    values.insert(values.end(),
                  {board.BaseCount[1], board.BaseCount[2], board.Tuz[1], board.Tuz[2]});
    return values;
}
