// The game through the clipboard and the position as a picture.
#include <QClipboard>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app_test_support.h"
#include "delay.h"

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDelayScale(0); }

    void aGameCopiedIsPastedBackWhole() {
        TForm1 form;
        BoxAnswerer yes;
        Click(LowerCell(form, 2));
        Click(LowerCell(form, 5));
        const TGameState position = form.Game().Position();
        QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY2(text.contains(QStringLiteral("[Result \"*\"]")), qPrintable(text));
        form.N8Click();
        QCOMPARE(form.MoveTop(), 1);
        QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form.MoveTop(), 5);
        QVERIFY(form.Game().Position() == position);
        QCOMPARE(yes.texts.size(), 1);  // the new game's question; the pasted game asked none
    }

    void textThatIsNoGameIsRefusedAndChangesNothing() {
        TForm1 form;
        BoxAnswerer ok;
        Click(LowerCell(form, 2));
        QGuiApplication::clipboard()->setText(QStringLiteral("a shopping list"));
        QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ok.texts.size(), 2);  // the new game's question, then the refusal
        QVERIFY(
            ok.texts.back().startsWith(QStringLiteral("Партию из буфера обмена открыть нельзя.")));
        QCOMPARE(form.MoveTop(), 3);
    }

    void thePositionIsSavedAsAPicture() {
        QTemporaryDir folder;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString path = folder.filePath(QStringLiteral("position.png"));
        QVERIFY(form.SavePicture(path));
        const QImage picture(path);
        QCOMPARE(picture.size(), form.Board->size() * form.Board->devicePixelRatioF());
        BoxAnswerer ok;
        QVERIFY(!form.SavePicture(folder.filePath(QStringLiteral("no/such/folder/p.png"))));
        QCOMPARE(ok.texts.size(), 1);
    }
};

QTEST_MAIN(ClipboardTest)
#include "test_clipboard.moc"
