// The board panel: its layout, the routing of clicks and the views
// following the position through moves.
#include <QtTest>
#include <memory>
#include <vector>

#include "base_view.h"
#include "cell_view.h"
#include "delay.h"
#include "game_board.h"

namespace {

// What a view shows when it is drawn afresh for the given state.
QImage FreshCell(int32_t number, int32_t side, int32_t count, bool tuz) {
    // The view is built without a parent and gets its values through the setters alone, so its
    // picture depends only on the four arguments and not on any earlier moves.
    TCell cell(nullptr);
    cell.SetNumber(number);
    cell.SetSide(side);
    cell.SetCount(count);
    if (tuz) {
        cell.SetTuz(true);
    }
    return cell.Picture();
}

QImage FreshBase(int32_t count) {
    TBaseCell base(nullptr);
    base.SetCount(count);
    return base.Picture();
}

// Every view shows exactly what the position holds.
void CheckViewsAgree(const TGameBoard& board) {
    for (int c = 1; c <= 18; ++c) {
        const TCell* view = board.CellView[c];
        // Only the count and the tuz are judged against the position. Number and side are read
        // from the view itself; cellLayout pins those.
        const QImage expected =
            FreshCell(view->Number(), view->Side(), board.CellCount[c], board.IsTuz(c));
        // A failing QVERIFY2 returns from this helper only: the calling test is marked as failed
        // but carries on with its next line.
        QVERIFY2(view->Picture() == expected, qPrintable(QStringLiteral("cell %1").arg(c)));
    }
    for (int p = 1; p <= 2; ++p) {
        QVERIFY2(board.BaseView[p]->Picture() == FreshBase(board.BaseCount[p]),
                 qPrintable(QStringLiteral("base %1").arg(p)));
    }
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and cellLayout once for each row
// of cellLayout_data. The tests build a board of their own, so no position or click handler
// carries over; what they share is the delay scale set at the start.
class GameBoardTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. At scale 0 a pause shrinks to one pass over the pending
    // events, so no test here waits for real time.
    void initTestCase() { SetDelayScale(0); }

    void cellLayout_data();
    void cellLayout();
    void viewsTileThePanel();
    void cornersAreTheRightCells();

    void clickReachesHandlerWithTheView();
    void clicksThatMeanNothing();

    void startPositionIsShown();
    void viewsFollowAMove();
    void viewsFollowATuzClaimAndItsTakeBack();
};

void GameBoardTest::cellLayout_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("side");
    for (int c = 1; c <= 9; ++c) {
        // The lower row runs left to right: cell 3 lies at x = 2 * 76 = 152 and is number 3 of
        // side 1.
        QTest::addRow("cell %d", c) << c << (c - 1) * 76 << 324 << c << 1;
    }
    for (int c = 10; c <= 18; ++c) {
        // The upper row runs right to left: cell 10 is number 1 of side 2 at x = 8 * 76 = 608, and
        // cell 18 is number 9 at x = 0.
        QTest::addRow("cell %d", c) << c << (18 - c) * 76 << 0 << c - 9 << 2;
    }
}

void GameBoardTest::cellLayout() {
    QFETCH(int, cell);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, number);
    QFETCH(int, side);
    TGameBoard board(nullptr);
    const TCell* view = board.CellView[cell];
    QVERIFY(view != nullptr);
    QCOMPARE(view->parentWidget(), &board);
    QCOMPARE(view->geometry(), QRect(x, y, 76, 180));
    QCOMPARE(view->Number(), number);
    QCOMPARE(view->Side(), side);
}

void GameBoardTest::viewsTileThePanel() {
    TGameBoard board(nullptr);
    // Nine cells of 76 make the width of 684; two rows of 180 and two bases of 72 make the height
    // of 504.
    QCOMPARE(board.size(), QSize(684, 504));
    QCOMPARE(board.BaseView[1]->geometry(), QRect(0, 180, 684, 72));
    QCOMPARE(board.BaseView[2]->geometry(), QRect(0, 252, 684, 72));
    // Twenty views without overlap whose areas add up to the panel's.
    QRegion covered;
    int area = 0;
    // Cells count from 1, so the entry at index 0 is left out.
    std::vector<QWidget*> views(board.CellView.begin() + 1, board.CellView.end());
    views.push_back(board.BaseView[1]);
    views.push_back(board.BaseView[2]);
    for (QWidget* view : views) {
        // This has to come before the view joins the region, or the view would meet itself.
        QVERIFY(!covered.intersects(view->geometry()));
        covered += view->geometry();
        area += view->width() * view->height();
    }
    QCOMPARE(covered, QRegion(board.rect()));
    // 18 * 76 * 180 for the cells plus 2 * 684 * 72 for the bases gives 344736, the same as 684 *
    // 504.
    QCOMPARE(area, 684 * 504);
}

void GameBoardTest::cornersAreTheRightCells() {
    TGameBoard board(nullptr);
    const struct {
        QPoint corner;
        int cell, number, side;
    } corners[] = {
        {{0, 0}, 18, 9, 2}, {{683, 0}, 10, 1, 2}, {{0, 503}, 1, 1, 1}, {{683, 503}, 9, 9, 1}};
    for (const auto& c : corners) {
        // The cast gives null when something other than a TCell lies at the corner, which the next
        // check catches before the view is used.
        auto* view = qobject_cast<TCell*>(board.childAt(c.corner));
        QVERIFY(view != nullptr);
        QCOMPARE(view, board.CellView[c.cell]);
        QCOMPARE(view->Number(), c.number);
        QCOMPARE(view->Side(), c.side);
    }
}

void GameBoardTest::clickReachesHandlerWithTheView() {
    TGameBoard board(nullptr);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    std::vector<TCell*> clicked;
    board.OnCellClick = [&](TCell* view) { clicked.push_back(view); };

    QWidget* topRight = board.childAt(650, 90);
    // The click position counts from the view's own corner, so (38, 90) is the middle of a 76 x
    // 180 cell, whereas childAt above takes panel coordinates.
    QTest::mouseClick(topRight, Qt::LeftButton, Qt::NoModifier, QPoint(38, 90));
    QCOMPARE(clicked.size(), size_t(1));
    QCOMPARE(clicked[0], board.CellView[10]);
    QCOMPARE(clicked[0]->Number(), 1);
    QCOMPARE(clicked[0]->Side(), 2);
}

void GameBoardTest::clicksThatMeanNothing() {
    TGameBoard board(nullptr);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    const QImage before = board.CellView[5]->Picture();

    // Without a handler a click is simply dropped.
    QTest::mouseClick(board.CellView[5], Qt::LeftButton);
    QCOMPARE(board.CellView[5]->Picture(), before);

    int clicks = 0;
    board.OnCellClick = [&](TCell*) { ++clicks; };
    QTest::mouseClick(board.BaseView[1], Qt::LeftButton);
    QTest::mouseClick(board.BaseView[2], Qt::LeftButton);
    QTest::mouseClick(board.CellView[5], Qt::RightButton);
    QCOMPARE(clicks, 0);
    // The same cell does react to the left button, which shows that the zero above is not due to a
    // handler that is never called.
    QTest::mouseClick(board.CellView[5], Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

void GameBoardTest::startPositionIsShown() {
    TGameBoard board(nullptr);
    CheckViewsAgree(board);
}

void GameBoardTest::viewsFollowAMove() {
    TGameBoard board(nullptr);
    TMoveRecord record;
    board.MakeMove(1, 2, record);
    QCOMPARE(record.Captured, 10);  // the move ends in cell 10 and takes it
    CheckViewsAgree(board);
}

void GameBoardTest::viewsFollowATuzClaimAndItsTakeBack() {
    TGameBoard board(nullptr);
    const struct { int player, number; } moves[] = {{1, 1}, {2, 3}, {1, 2}, {2, 1}};
    TMoveRecord record;
    for (const auto& move : moves) {
        // Each call gets the same record, so after the loop it describes the last move only, the
        // one that is checked and then taken back below.
        board.MakeMove(move.player, move.number, record);
    }
    QCOMPARE(record.Captured, 3);  // player 2 claims player 1's cell 1
    QCOMPARE(board.Tuz[2], 1);
    CheckViewsAgree(board);

    QVERIFY(board.UndoMove(record));
    // Zero stands for no tuz, as cells count from 1.
    QCOMPARE(board.Tuz[2], 0);
    CheckViewsAgree(board);
}

// The test class with Q_OBJECT is defined in a .cpp, so its moc output is included below, after
// the class.
QTEST_MAIN(GameBoardTest)
#include "game_board_tests.moc"
