// Keys and closes in the order an X server delivers them: the key's release
// (and auto-repeat, and a second press) arrive while the work the press
// started is still running its pauses or showing its question. Every key
// goes in through the platform, so it reaches the focused control first and
// travels up to the window from there, as a real key does.
#include <QtTest>

#include "app_test_support.h"
#include "delay.h"

namespace {

// One key event through the platform, to whichever window has it.
void SendKey(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers held,
             bool autoRepeat = false) {
    if (window != nullptr) {
        qt_handleKeyEvent(window, type, key, held, QString(), autoRepeat);
    }
}

// What reaches the window after Ctrl and the letter are down and before
// the work they started has ended.
enum class TDuring {
    Release,      // the letter and Ctrl come up
    AutoRepeat,   // the letter repeats while held, then both come up
    SecondPress,  // the letter comes up and goes down again
};

void DeliverDuring(TDuring during, QWindow* window, int letter) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    switch (during) {
        case TDuring::Release:
            break;
        case TDuring::AutoRepeat:
            for (int i = 0; i < 3; ++i) {
                SendKey(window, QEvent::KeyRelease, letter, ctrl, true);
                SendKey(window, QEvent::KeyPress, letter, ctrl, true);
            }
            break;
        case TDuring::SecondPress:
            SendKey(window, QEvent::KeyRelease, letter, ctrl);
            SendKey(window, QEvent::KeyPress, letter, ctrl);
            break;
    }
    SendKey(window, QEvent::KeyRelease, letter, ctrl);
    SendKey(window, QEvent::KeyRelease, Qt::Key_Control, {});
}

void AddDuringRows() {
    QTest::addColumn<TDuring>("during");
    QTest::newRow("release") << TDuring::Release;
    QTest::newRow("auto-repeat") << TDuring::AutoRepeat;
    QTest::newRow("second press") << TDuring::SecondPress;
}

// A shown window whose focus is in the move list, so that a key the list
// leaves alone travels on to the window.
void ShowWithFocusInList(TForm1& form) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.lvRep->setFocus();
    QCOMPARE(form.focusWidget(), form.lvRep);
}

}  // namespace

Q_DECLARE_METATYPE(TDuring)

class KeyOrderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { SetDelayScale(0); }
    void cleanup() { SetDelayScale(0); }

    void takeBackKeyTakesBackOneMove_data() { AddDuringRows(); }
    void takeBackKeyTakesBackOneMove() {
        QFETCH(TDuring, during);
        TForm1 form;
        ShowWithFocusInList(form);
        Click(LowerCell(form, 2));  // the person's move and the computer's reply
        QCOMPARE(form.MoveTop(), 3);
        const TMoveRecord personMove = form.History()[1];

        // The take-back's pauses let the rest of the key in.
        SetDelayScale(0.01);
        QWindow* window = form.windowHandle();
        bool delivered = false;
        QTimer::singleShot(0, &form, [&] {
            QVERIFY(form.Working());
            DeliverDuring(during, window, Qt::Key_Z);
            delivered = true;
        });
        SendKey(window, QEvent::KeyPress, Qt::Key_Control, {});
        SendKey(window, QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(delivered);
        QTRY_VERIFY(!form.Working());

        QCOMPARE(form.MoveTop(), 2);
        QCOMPARE(form.lvRep->topLevelItemCount(), 1);
        QCOMPARE(form.History()[1].StartNumber, personMove.StartNumber);
        QCOMPARE(TotalBalls(*form.Board), 162);
    }

    void newGameKeyAsksOnce_data() {
        QTest::addColumn<TDuring>("during");
        QTest::addColumn<QString>("answer");
        QTest::newRow("release, Нет") << TDuring::Release << QStringLiteral("Нет");
        QTest::newRow("auto-repeat, Нет") << TDuring::AutoRepeat << QStringLiteral("Нет");
        QTest::newRow("second press, Нет") << TDuring::SecondPress << QStringLiteral("Нет");
        QTest::newRow("release, Escape") << TDuring::Release << QString();
        QTest::newRow("second press, Да") << TDuring::SecondPress << QStringLiteral("Да");
    }
    void newGameKeyAsksOnce() {
        QFETCH(TDuring, during);
        QFETCH(QString, answer);
        TForm1 form;
        ShowWithFocusInList(form);
        Click(LowerCell(form, 2));

        // The rest of the key reaches the question's window, which the
        // server has given the keyboard; then the question is answered.
        int questions = 0;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, &form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            ++questions;
            if (questions == 1) {
                DeliverDuring(during, box->windowHandle(), Qt::Key_R);
            }
            if (answer.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        });
        poll.start();
        QWindow* window = form.windowHandle();
        SendKey(window, QEvent::KeyPress, Qt::Key_Control, {});
        SendKey(window, QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier);
        QTest::qWait(50);  // a second question would be up by now

        QCOMPARE(questions, 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(form.MoveTop(), answer == QStringLiteral("Да") ? 1 : 3);
    }

    // Yes to the close question while a move is shown: once the move is
    // done, the program's event loop ends with status 0.
    void closeConfirmedDuringAMoveEndsTheProgram() {
        QApplication::setQuitOnLastWindowClosed(true);
        auto* form = new TForm1;
        form->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TForm1> guard(form);
        form->show();
        BoxAnswerer answerer(QStringLiteral("Да"));
        SetDelayScale(0.01);
        QTimer::singleShot(0, form, [form] {
            QTimer::singleShot(0, form, [form] { form->close(); });
            Click(LowerCell(*form, 2));
        });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });  // never ended
        const int status = QCoreApplication::exec();
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(status, 0);
        QCOMPARE(answerer.texts,
                 QStringList{QStringLiteral("Вы действительно хотите закрыть программу?")});
        QTRY_VERIFY(guard.isNull());
    }
};

QTEST_MAIN(KeyOrderTest)
#include "test_key_order.moc"
