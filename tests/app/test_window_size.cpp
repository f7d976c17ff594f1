// The window at other sizes: the board scaled beside a wider side panel,
// full screen, the board turned round, and all of it kept between runs.
#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include "analysis_graph.h"
#include "app_test_support.h"
#include "delay.h"
#include "kept_apart.h"
#include "player_card.h"
#include "player_panel.h"
#include "private_home.h"

namespace {

// Resizes the window so that its client area gets `client`.
void ResizeClient(TForm1& form, QSize client) {
    form.resize(client + (form.size() - form.centralWidget()->size()));
}

}  // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

private slots:
    void initTestCase() {
        QVERIFY(UsePrivateHome(home_));
        SetWindowPlaceKept(true);
    }
    void init() {
        SetDelayScale(0);
        QSettings().clear();
    }

    void theBoardScalesAndThePanelTakesTheRest_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("board");
        QTest::addColumn<QRect>("column");
        QTest::newRow("first size")
            << QSize(800, 504) << QRect(0, 0, 684, 504) << QRect(685, 0, 115, 504);
        QTest::newRow("double") << QSize(1600, 1008) << QRect(0, 0, 1368, 1008)
                                << QRect(1369, 0, 231, 1008);
        QTest::newRow("wide") << QSize(1600, 756) << QRect(0, 0, 1026, 756)
                              << QRect(1027, 0, 573, 756);
        QTest::newRow("tall") << QSize(900, 900) << QRect(0, 0, 770, 567)
                              << QRect(771, 0, 129, 900);
    }

    // The views are drawn at the size shown, not stretched from the first.
    // At the first size the list has the whole column beside the board;
    // larger, the players' cards take its top and bottom.
    void theBoardScalesAndThePanelTakesTheRest() {
        QFETCH(QSize, client);
        QFETCH(QRect, board);
        QFETCH(QRect, column);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ResizeClient(form, client);
        QTRY_COMPARE(form.centralWidget()->size(), client);
        QCOMPARE(form.Board->geometry(), board);
        const QWidget* upper = form.Players().Card(2);
        const QWidget* lower = form.Players().Card(1);
        if (client == QSize(800, 504)) {
            QCOMPARE(form.lvRep->geometry(), column);
            QVERIFY(upper->isHidden() && lower->isHidden());
        } else {
            QCOMPARE(upper->geometry().top(), column.top());
            QCOMPARE(lower->geometry().bottom(), column.bottom());
            QCOMPARE(form.lvRep->geometry(),
                     QRect(column.left(), upper->geometry().bottom() + 1, column.width(),
                           lower->geometry().top() - upper->geometry().bottom() - 1));
            QCOMPARE(upper->width(), column.width());
        }
        const TCell* cell = form.Board->CellView[1];
        QCOMPARE(cell->geometry().bottom(), board.bottom());
        const qreal ratio = cell->PictureRatio();
        QCOMPARE(ratio, form.Board->Scale() * cell->devicePixelRatioF());
        QCOMPARE(cell->Picture().size(), QSize(qCeil(76 * ratio), qCeil(180 * ratio)));
        // Back at the first size every pixel is the first size's again.
        ResizeClient(form, QSize(800, 504));
        QTRY_COMPARE(form.centralWidget()->size(), QSize(800, 504));
        QCOMPARE(form.Board->geometry(), QRect(0, 0, 684, 504));
        QCOMPARE(cell->Picture().size(), QSize(76, 180) * cell->devicePixelRatioF());
    }

    void fullScreenByTheKeyAndTheMenu() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.mnFullScreen->isChecked());
        QTest::keyClick(&form, Qt::Key_F11);
        QTRY_VERIFY(form.isFullScreen());
        QVERIFY(form.mnFullScreen->isChecked());
        QTest::keyClick(&form, Qt::Key_F11);
        QTRY_VERIFY(!form.isFullScreen());
        QVERIFY(!form.mnFullScreen->isChecked());
        form.mnFullScreen->trigger();
        QTRY_VERIFY(form.isFullScreen());
        form.mnFullScreen->trigger();
        QTRY_VERIFY(!form.isFullScreen());
        QVERIFY(form.mnFullScreen->text().endsWith(QStringLiteral("\tF11")));
    }

    // Turned round, a click on a view still plays that view's own cell.
    void theTurnedBoardPlaysAsBeforeAndIsRemembered() {
        {
            TForm1 form;
            form.RestoreSession();
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
            QVERIFY(form.Board->Turned());
            QVERIFY(form.mnTurnBoard->isChecked());
            QCOMPARE(form.Board->CellView[1]->geometry().topLeft(), QPoint(608, 0));
            Click(LowerCell(form, 3));
            QTRY_VERIFY(!form.Working());
            QCOMPARE(form.History()[1].Player, 1);
            QCOMPARE(form.History()[1].StartNumber, 3);
        }
        TForm1 again;
        again.RestoreSession();
        QVERIFY(again.Board->Turned());
        QVERIFY(again.mnTurnBoard->isChecked());
        again.mnTurnBoard->trigger();
        QVERIFY(!again.Board->Turned());
        QCOMPARE(QSettings().value(QStringLiteral("boardTurned")).toBool(), false);
    }

    // The plot leaves room for the axes' labels at the first size and at a
    // large one, every move stays where a click finds it, and a mistake is
    // marked both on the line and on the move axis.
    void theGraphKeepsRoomForItsAxes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("first size") << QSize(115, 150);
        QTest::newRow("large") << QSize(420, 260);
    }
    void theGraphKeepsRoomForItsAxes() {
        QFETCH(QSize, size);
        TAnalysisGraph graph(nullptr);
        graph.resize(size);
        std::vector<int32_t> scores;
        for (int k = 0; k <= 40; ++k) {
            scores.push_back(k * 37 % 900 - 450);
        }
        std::vector<EMoveMark> marks(40, EMoveMark::None);
        marks[6] = EMoveMark::Blunder;  // move 7
        graph.SetGame(scores, marks);
        const int labels = graph.fontMetrics().horizontalAdvance(QStringLiteral("\u22125"));
        const int numbers = graph.fontMetrics().height();
        for (int32_t k = 0; k <= 40; ++k) {
            const QPoint point = graph.PointOf(k);
            QVERIFY(point.x() > labels);
            QVERIFY(point.y() < size.height() - numbers);
            QCOMPARE(graph.MovesAt(point.x()), k);
        }
        const QImage shown = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        const QPoint blunder = graph.PointOf(7);
        const int axis = size.height() - numbers - 6;  // just above the move axis
        const QRgb red = qRgb(0xD0, 0x10, 0x10);
        QCOMPARE(shown.pixel(blunder * ratio), red);
        QCOMPARE(shown.pixel(QPoint(blunder.x(), axis) * ratio), red);
    }

    void theSizeAndFullScreenAreKept() {
        {
            TForm1 form;
            form.RestoreSession();
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.resize(720, 460);
            QTRY_COMPARE(form.size(), QSize(720, 460));
            form.hide();
        }
        {
            TForm1 form;
            form.RestoreSession();
            QCOMPARE(form.size(), QSize(720, 460));
            QVERIFY(!form.windowState().testFlag(Qt::WindowFullScreen));
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.mnFullScreen->trigger();
            QTRY_VERIFY(form.isFullScreen());
            form.hide();
        }
        TForm1 form;
        form.RestoreSession();
        QVERIFY(form.windowState().testFlag(Qt::WindowFullScreen));
        QCOMPARE(form.size(), QSize(720, 460));  // the size it returns to
    }
};

QTEST_MAIN(WindowSizeTest)
#include "test_window_size.moc"
