// The board at other sizes than its first: the views' places, their
// pictures drawn at the size shown, every ball inside its cell or base,
// and the board turned round.
#include <QtMath>
#include <QtTest>
#include <vector>

#include "base_view.h"
#include "cell_view.h"
#include "game_board.h"

namespace {

// The device pixels of a logical rectangle of a picture of `ratio`, shrunk
// by a pixel on each side, so that resampling at the edge does not count.
QRect InnerPixels(const QRect& logical, qreal ratio) {
    return QRect(QPoint(qCeil(logical.left() * ratio) + 1, qCeil(logical.top() * ratio) + 1),
                 QPoint(qFloor((logical.right() + 1) * ratio) - 2,
                        qFloor((logical.bottom() + 1) * ratio) - 2));
}

// The parts of a view that no ball may reach: for a cell its side walls
// and the strips' corners beside the labels, for a base the trough's rims.
std::vector<QRect> BallFreeParts(bool base) {
    if (base) {
        return {QRect(36, 0, 12, 72), QRect(672, 0, 12, 72)};
    }
    return {QRect(0, 0, 2, 180),  QRect(74, 0, 2, 180),  QRect(0, 0, 22, 18),
            QRect(54, 0, 22, 18), QRect(0, 162, 22, 18), QRect(54, 162, 22, 18)};
}

template <class View>
QImage Drawn(qreal scale, qreal ratio, int count) {
    View view(nullptr);
    view.SetPictureRatio(ratio);
    view.SetViewScale(scale);
    view.SetCount(count);
    return view.Picture();
}

void CheckBallsInside(bool base, qreal scale, qreal ratio, const std::vector<int>& counts) {
    const QImage empty = base ? Drawn<TBaseCell>(scale, ratio, 0) : Drawn<TCell>(scale, ratio, 0);
    for (int count : counts) {
        const QImage picture =
            base ? Drawn<TBaseCell>(scale, ratio, count) : Drawn<TCell>(scale, ratio, count);
        QVERIFY(picture != empty);  // the balls are there at all
        for (const QRect& part : BallFreeParts(base)) {
            const QRect pixels = InnerPixels(part, scale * ratio);
            QVERIFY2(picture.copy(pixels) == empty.copy(pixels),
                     qPrintable(QStringLiteral("%1 balls reach (%2, %3)")
                                    .arg(count)
                                    .arg(part.x())
                                    .arg(part.y())));
        }
    }
}

}  // namespace

class ScaledBoardTest : public QObject {
    Q_OBJECT

private slots:
    void viewsTileTheScaledBoard_data();
    void viewsTileTheScaledBoard();
    void ballsStayInside_data();
    void ballsStayInside();
    void aResizedBoardShowsWhatItHeld();
    void aTurnedBoardSwapsTheRows();
};

void ScaledBoardTest::viewsTileTheScaledBoard_data() {
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QSize>("board");  // the part the views cover
    QTest::newRow("first size") << QSize(684, 504) << QSize(684, 504);
    QTest::newRow("double") << QSize(1368, 1008) << QSize(1368, 1008);
    QTest::newRow("wide panel") << QSize(1600, 756) << QSize(1026, 756);
    QTest::newRow("tall panel") << QSize(855, 1200) << QSize(855, 630);
    QTest::newRow("uneven") << QSize(1000, 1000) << QSize(1000, 737);
}

void ScaledBoardTest::viewsTileTheScaledBoard() {
    QFETCH(QSize, panel);
    QFETCH(QSize, board);
    TGameBoard view(nullptr);
    view.show();  // a hidden widget hears of its new size only when shown
    view.resize(panel);
    QRegion covered;
    std::vector<TImageControl*> views(view.CellView.begin() + 1, view.CellView.end());
    views.push_back(view.BaseView[1]);
    views.push_back(view.BaseView[2]);
    for (TImageControl* part : views) {
        QVERIFY(!covered.intersects(part->geometry()));
        covered += part->geometry();
        QCOMPARE(part->ViewScale(), view.Scale());
    }
    QCOMPARE(covered, QRegion(QRect(QPoint(0, 0), board)));
    // Each picture has the pixels of the size shown, not the first size's.
    view.CellView[1]->SetCount(3);
    const qreal ratio = view.CellView[1]->PictureRatio();
    QCOMPARE(view.CellView[1]->Picture().size(),
             QSize(qCeil(TCell::kWidth * ratio), qCeil(TCell::kHeight * ratio)));
}

void ScaledBoardTest::ballsStayInside_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("ratio");
    for (qreal scale : {1.0, 1.25, 1.5, 2.0, 2.6}) {
        for (qreal ratio : {1.0, 2.0}) {
            QTest::addRow("scale %.2f at ratio %.0f", scale, ratio) << scale << ratio;
        }
    }
}

// Up to every ball of the game in one base, and more than a cell shows.
void ScaledBoardTest::ballsStayInside() {
    QFETCH(qreal, scale);
    QFETCH(qreal, ratio);
    CheckBallsInside(false, scale, ratio, {1, 10, 11, 20, 28, 40, 162});
    CheckBallsInside(true, scale, ratio, {1, 52, 53, 54, 79, 80, 81, 82, 110, 130, 131, 162});
}

// A new size draws every view again with what it showed: counts and tuz.
void ScaledBoardTest::aResizedBoardShowsWhatItHeld() {
    TGameBoard board(nullptr);
    TGameState shown = board.State(1);
    shown.Cells[4] = 0;
    shown.Cells[13] = 23;
    shown.Tuz[1] = 4;  // player 1 claims cell 13, number 4 of the upper row
    shown.Bases[2] = 54;
    board.ShowPosition(shown);
    board.show();
    board.resize(1026, 756);
    QCOMPARE(board.Scale(), 1.5);

    TCell tuz(nullptr);
    tuz.SetViewScale(1.5);
    tuz.SetNumber(board.CellView[13]->Number());
    tuz.SetSide(2);
    tuz.SetCount(23);
    tuz.SetTuz(true);
    QCOMPARE(board.CellView[13]->Picture(), tuz.Picture());

    TBaseCell base(nullptr);
    base.SetViewScale(1.5);
    base.SetCount(54);
    QCOMPARE(board.BaseView[2]->Picture(), base.Picture());
}

void ScaledBoardTest::aTurnedBoardSwapsTheRows() {
    TGameBoard board(nullptr);
    board.SetTurned(true);
    const struct {
        int cell;
        QPoint corner;
        int facing;  // the side whose artwork the cell shows
    } places[] = {{1, {608, 0}, 2}, {9, {0, 0}, 2}, {10, {0, 324}, 1}, {18, {608, 324}, 1}};
    for (const auto& p : places) {
        QCOMPARE(board.CellView[p.cell]->geometry(), QRect(p.corner, QSize(76, 180)));
        TCell fresh(nullptr);
        fresh.SetNumber(board.CellView[p.cell]->Number());
        fresh.SetSide(p.facing);
        fresh.SetCount(9);
        QVERIFY2(board.CellView[p.cell]->Picture() == fresh.Picture(),
                 qPrintable(QStringLiteral("cell %1").arg(p.cell)));
        // Whose the cell is does not turn with it.
        QCOMPARE(board.CellView[p.cell]->Side(), p.cell <= 9 ? 1 : 2);
    }
    QCOMPARE(board.BaseView[1]->geometry(), QRect(0, 252, 684, 72));
    QCOMPARE(board.BaseView[2]->geometry(), QRect(0, 180, 684, 72));
    board.SetTurned(false);
    QCOMPARE(board.CellView[1]->geometry(), QRect(0, 324, 76, 180));
    QCOMPARE(board.BaseView[1]->geometry(), QRect(0, 180, 684, 72));
}

QTEST_MAIN(ScaledBoardTest)
#include "scaled_board_tests.moc"
