#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "scoped_cursor.h"

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName("questionBox");
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    // A box may come up while the hourglass is on (the result of the
    // computer's last move): the pointer that answers it is a plain arrow.
    const ScopedCursor arrow(Qt::ArrowCursor);
    box.exec();
    return box.clickedButton() == yes;
}

void ShowNotice(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName("noticeBox");
    // What it says can be selected and copied: a reason to pass on.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    const ScopedCursor arrow(Qt::ArrowCursor);
    box.exec();
}
