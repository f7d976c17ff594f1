// The cell and base views drawn for real and read back pixel by pixel.
#include <QPainter>
#include <QtTest>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "base_view.h"
#include "cell_view.h"
#include "delay.h"
#include "flash_cell.h"
#include "picture_checks.h"

using namespace picture_checks;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kSilver = qRgb(0xc0, 0xc0, 0xc0);
const QRect kTopStrip(0, 0, 76, 18);
const QRect kBottomStrip(0, 162, 76, 18);
const QRect kBallArea(0, 18, 76, 144);
const QRect kBaseCountStrip(0, 0, 36, 72);

// Top-left corners of the 28 ball places of a cell, in drawing order.
const QPoint kCellPlaces[28] = {
    {38, 30},  {14, 30},  {38, 54},  {14, 54}, {38, 78},  {14, 78},  {38, 102},
    {14, 102}, {38, 126}, {14, 126}, {26, 18}, {50, 18},  {2, 18},   {26, 42},
    {50, 42},  {2, 42},   {26, 66},  {50, 66}, {2, 66},   {26, 90},  {50, 90},
    {2, 90},   {26, 114}, {50, 114}, {2, 114}, {26, 138}, {50, 138}, {2, 138},
};

// The base's 127 places: 26 columns of a lower and an upper ball, then 25
// columns of a middle, bottom and top ball, each between two of the first.
std::vector<QPoint> BasePlaces() {
    std::vector<QPoint> places;
    for (int column = 1; column <= 26; ++column) {
        places.emplace_back(24 + 24 * column, 36);
        places.emplace_back(24 + 24 * column, 12);
    }
    for (int column = 1; column <= 25; ++column) {
        for (int y : {24, 48, 0}) {
            places.emplace_back(36 + 24 * column, y);
        }
    }
    return places;
}

std::unique_ptr<TCell> MakeCell(int32_t number, int32_t side, int32_t count) {
    auto cell = std::make_unique<TCell>(nullptr);
    cell->SetNumber(number);
    cell->SetSide(side);
    cell->SetCount(count);
    return cell;
}

std::unique_ptr<TBaseCell> MakeBase(int32_t count) {
    auto base = std::make_unique<TBaseCell>(nullptr);
    base->SetCount(count);
    return base;
}

bool IsWhite(QRgb pixel) {
    return pixel == kWhite;
}
bool IsBlack(QRgb pixel) {
    return pixel == kBlack;
}
bool IsSilver(QRgb pixel) {
    return pixel == kSilver;
}
bool IsWhitish(QRgb pixel) {
    return qRed(pixel) >= 0xf0 && qGreen(pixel) >= 0xf0 && qBlue(pixel) >= 0xf0;
}

// A count label: white digits at the centred place moved one pixel up and
// left, over a black copy at the centred place. Every changed pixel of the
// strip is one of the two colours, and every white pixel has black or white
// at its lower right.
void CheckCountLabel(const QImage& picture, const QImage& background, const QRect& strip,
                     const QFont& font, const QString& text, QPoint centre) {
    const QRect box = CentredBox(font, text, centre);
    const QRect expectedWhite = InkAtOrigin(font, text).translated(box.topLeft() - QPoint(1, 1));
    QVERIFY(!expectedWhite.isEmpty());
    QCOMPARE(ChangedBox(picture, background, strip, IsWhite), expectedWhite);
    QVERIFY(!ChangedBox(picture, background, strip, IsBlack).isEmpty());
    const auto other = [](QRgb p) { return !IsWhite(p) && !IsBlack(p); };
    QVERIFY(ChangedBox(picture, background, strip, other).isEmpty());
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        for (int x = strip.left(); x <= strip.right(); ++x) {
            if (picture.pixel(x, y) == kWhite && background.pixel(x, y) != kWhite) {
                const QRgb shadow = picture.pixel(x + 1, y + 1);
                QVERIFY2(shadow == kBlack || shadow == kWhite,
                         qPrintable(QStringLiteral("no shadow below (%1, %2)").arg(x).arg(y)));
            }
        }
    }
}

// The number label: silver, once, centred, nothing else in its strip.
void CheckNumberLabel(const QImage& picture, const QImage& background, const QRect& strip,
                      const QFont& font, const QString& text, QPoint centre) {
    const QRect box = CentredBox(font, text, centre);
    QCOMPARE(ChangedBox(picture, background, strip, IsSilver),
             InkAtOrigin(font, text).translated(box.topLeft()));
    const auto other = [](QRgb p) { return !IsSilver(p); };
    QVERIFY(ChangedBox(picture, background, strip, other).isEmpty());
}

QImage Region(const QImage& picture, const QRect& rect) {
    return picture.copy(rect);
}

}  // namespace

class CellViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void cellBallPlaces_data();
    void cellBallPlaces();
    void baseBallPlaces_data();
    void baseBallPlaces();
    void baseKeepsEveryBallInItsTrough();
    void ballsMatchBallByBallDrawing_data();
    void ballsMatchBallByBallDrawing();

    void cellLabels_data();
    void cellLabels();
    void baseLabel_data();
    void baseLabel();
    void setNumberDrawsOverThePicture();

    void tuzRoundTrip();
    void setSideWaitsForTheNextDrawing();

    void flashInvertsAndRestores();
    void flashNothingForNoTimes_data();
    void flashNothingForNoTimes();
    void flashOutlastsADrawingAfresh();

    void ratioTwoUsesDoubleSizeArtwork();
};

void CellViewTest::initTestCase() {
    SetDelayScale(0);
    for (const char* name :
         {"BALL24", "CELL1", "CELL2", "TUZ1", "TUZ2", "BASE", "BALL24@2x", "CELL1@2x", "BASE@2x"}) {
        QVERIFY2(!Artwork(name).isNull(), name);
    }
    // The checks below tell balls from the ground by their centre pixels.
    const QImage ball = Artwork("BALL24");
    QVERIFY(ball.pixel(12, 12) != Artwork("CELL1").pixel(50, 42));
    QVERIFY(ball.pixel(0, 0) == kWhite);  // the corners are transparent
}

void CellViewTest::cellBallPlaces_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("drawn");
    QTest::newRow("empty") << 0 << 1 << 0;
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("two columns full") << 10 << 2 << 10;
    QTest::newRow("first of the grid") << 11 << 1 << 11;
    QTest::newRow("full") << 28 << 2 << 28;
    QTest::newRow("more than fit") << 40 << 1 << 28;
    QTest::newRow("largest") << INT_MAX << 1 << 28;
    QTest::newRow("negative") << -5 << 1 << 0;
    QTest::newRow("smallest") << INT_MIN << 2 << 0;
}

void CellViewTest::cellBallPlaces() {
    QFETCH(int, count);
    QFETCH(int, side);
    QFETCH(int, drawn);
    const auto cell = MakeCell(5, side, count);
    const QImage ball = Artwork("BALL24");
    for (int k = 1; k <= 28; ++k) {
        QVERIFY2(BallAt(cell->Picture(), kCellPlaces[k - 1], ball) == (k <= drawn),
                 qPrintable(QStringLiteral("ball %1").arg(k)));
    }
}

void CellViewTest::baseBallPlaces_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("drawn");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("pairs full") << 52 << 52;
    QTest::newRow("first of the threes") << 53 << 53;
    QTest::newRow("all places") << 127 << 127;
    QTest::newRow("more than fit") << 162 << 127;
    QTest::newRow("largest") << INT_MAX << 127;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("smallest") << INT_MIN << 0;
}

void CellViewTest::baseBallPlaces() {
    QFETCH(int, count);
    QFETCH(int, drawn);
    const auto base = MakeBase(count);
    const QImage ball = Artwork("BALL24");
    const std::vector<QPoint> places = BasePlaces();
    // A long label reaches into the trough and is drawn over the balls.
    const QRect label = CentredBox(base->PictureFont(), QString::number(count), QPoint(18, 36))
                            .adjusted(-1, -1, 0, 0);
    for (int k = 1; k <= 127; ++k) {
        if (label.intersects(QRect(places[k - 1] + QPoint(11, 11), QSize(2, 2)))) {
            continue;
        }
        QVERIFY2(BallAt(base->Picture(), places[k - 1], ball) == (k <= drawn),
                 qPrintable(QStringLiteral("ball %1").arg(k)));
    }
}

void CellViewTest::baseKeepsEveryBallInItsTrough() {
    const std::vector<QPoint> places = BasePlaces();
    const struct {
        int ball, x, y;
    } telling[] = {{1, 48, 36},  {2, 48, 12},  {3, 72, 36},    {52, 648, 12},
                   {53, 60, 24}, {54, 60, 48}, {55, 60, 0},    {56, 84, 24},
                   {79, 252, 0}, {82, 276, 0}, {125, 636, 24}, {127, 636, 0}};
    for (const auto& t : telling) {
        QCOMPARE(places[t.ball - 1], QPoint(t.x, t.y));
    }
    // Every ball clear of the count box and the trough's left and right rims.
    const QRect floor(48, 0, 624, 72);
    for (const QPoint& place : places) {
        QVERIFY(floor.contains(QRect(place, QSize(24, 24))));
    }
    // Beyond 127 only the label changes.
    const QRect trough(36, 0, 648, 72);
    const QImage visible = Region(MakeBase(127)->Picture(), trough);
    QCOMPARE(Region(MakeBase(128)->Picture(), trough), visible);
    QCOMPARE(Region(MakeBase(162)->Picture(), trough), visible);
}

void CellViewTest::ballsMatchBallByBallDrawing_data() {
    QTest::addColumn<QString>("artwork");
    QTest::addColumn<int>("ratio");
    for (const char* artwork : {"CELL1", "CELL2", "BASE"}) {
        for (int ratio : {1, 2}) {
            QTest::addRow("%s at ratio %d", artwork, ratio) << QString(artwork) << ratio;
        }
    }
}

// The views copy their balls from pictures made once; whatever counts a
// view went through before, its ball area must hold exactly the pixels of
// the artwork with every ball drawn in its order.
void CellViewTest::ballsMatchBallByBallDrawing() {
    QFETCH(QString, artwork);
    QFETCH(int, ratio);
    const QString suffix = ratio == 2 ? QStringLiteral("@2x") : QString();
    QImage ball = Artwork("BALL24" + suffix).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ball.height(); ++y) {
        for (int x = 0; x < ball.width(); ++x) {
            if ((ball.pixel(x, y) & 0xffffffu) == 0xffffffu) {
                ball.setPixel(x, y, 0);
            }
        }
    }
    ball.setDevicePixelRatio(1);

    const bool isBase = artwork == "BASE";
    std::unique_ptr<TImageControl> view;
    std::function<void(int)> setCount;
    if (isBase) {
        auto base = std::make_unique<TBaseCell>(nullptr);
        setCount = [raw = base.get()](int count) { raw->SetCount(count); };
        view = std::move(base);
    } else {
        auto cell = std::make_unique<TCell>(nullptr);
        cell->SetSide(artwork == "CELL1" ? 1 : 2);
        setCount = [raw = cell.get()](int count) { raw->SetCount(count); };
        view = std::move(cell);
    }
    view->SetPictureRatio(ratio);
    const std::vector<QPoint> places =
        isBase ? BasePlaces() : std::vector<QPoint>(std::begin(kCellPlaces), std::end(kCellPlaces));
    const int most = isBase ? 127 : 28;
    const QRect ballArea = isBase ? QRect(36, 0, 684 - 36, 72) : QRect(0, 18, 76, 144);
    const QRect pixels(ballArea.topLeft() * ratio, ballArea.size() * ratio);

    for (int count : {0,  1,  2,  3,   9,  10,  11,  12,  13,  14, 27, 28, 51, 52, 53,
                      54, 55, 56, 100, 99, 133, 136, 150, 135, 7,  80, 81, 30, 29}) {
        setCount(count);
        QImage expected = Artwork(artwork + suffix).convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1);  // drawn here in the picture's own pixels
        QPainter painter(&expected);
        for (int k = 1; k <= std::min(count, most); ++k) {
            painter.drawImage(places[k - 1] * ratio, ball);
        }
        painter.end();
        QVERIFY2(view->Picture().copy(pixels) == expected.copy(pixels),
                 qPrintable(QStringLiteral("count %1").arg(count)));
    }
}

void CellViewTest::cellLabels_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("tuz");
    QTest::addColumn<QString>("countText");
    QTest::newRow("lower row") << 1 << 3 << 9 << false << "9";
    QTest::newRow("upper row") << 2 << 7 << 9 << false << "9";
    QTest::newRow("empty") << 1 << 1 << 0 << false << "0";
    QTest::newRow("true count above 28") << 2 << 9 << 35 << false << "35";
    QTest::newRow("negative") << 1 << 4 << -5 << false << "-5";
    QTest::newRow("three digits") << 2 << 5 << 162 << false << "162";
    QTest::newRow("tuz lower row") << 1 << 2 << 0 << true << "0";
    QTest::newRow("tuz upper row keeps 0") << 2 << 8 << 6 << true << "0";
}

void CellViewTest::cellLabels() {
    QFETCH(int, side);
    QFETCH(int, number);
    QFETCH(int, count);
    QFETCH(bool, tuz);
    QFETCH(QString, countText);
    const auto cell = MakeCell(number, side, count);
    if (tuz) {
        cell->SetTuz(true);
    }
    const QString artwork = QStringLiteral("%1%2").arg(tuz ? "TUZ" : "CELL").arg(side);
    const QImage background = Artwork(artwork);
    const QFont font = cell->PictureFont();
    const bool lower = side == 1;
    CheckCountLabel(cell->Picture(), background, lower ? kTopStrip : kBottomStrip, font, countText,
                    lower ? QPoint(38, 9) : QPoint(38, 171));
    CheckNumberLabel(cell->Picture(), background, lower ? kBottomStrip : kTopStrip, font,
                     QString::number(number), lower ? QPoint(38, 171) : QPoint(38, 9));
}

void CellViewTest::baseLabel_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << 0;
    QTest::newRow("one digit") << 7;
    QTest::newRow("two digits") << 81;
    QTest::newRow("three digits") << 150;
    QTest::newRow("negative") << -12;
}

void CellViewTest::baseLabel() {
    QFETCH(int, count);
    const auto base = MakeBase(count);
    CheckCountLabel(base->Picture(), Artwork("BASE"), kBaseCountStrip, base->PictureFont(),
                    QString::number(count), QPoint(18, 36));
}

void CellViewTest::setNumberDrawsOverThePicture() {
    const auto cell = MakeCell(1, 1, 9);
    const QImage before = cell->Picture();
    cell->SetNumber(8);
    const QImage after = cell->Picture();
    QCOMPARE(Region(after, kBallArea), Region(before, kBallArea));
    QCOMPARE(cell->Number(), 8);
    // The old label's pixels stay, the new label's are added.
    const QImage fresh = MakeCell(8, 1, 9)->Picture();
    int oldInk = 0;
    for (int y = kBottomStrip.top(); y <= kBottomStrip.bottom(); ++y) {
        for (int x = kBottomStrip.left(); x <= kBottomStrip.right(); ++x) {
            if (before.pixel(x, y) == kSilver) {
                ++oldInk;
                QVERIFY(after.pixel(x, y) == kSilver);
            }
            if (fresh.pixel(x, y) == kSilver) {
                QVERIFY(after.pixel(x, y) == kSilver);
            }
        }
    }
    QVERIFY(oldInk > 0);
    QVERIFY(after != fresh);
}

void CellViewTest::tuzRoundTrip() {
    const auto cell = MakeCell(3, 2, 0);
    cell->SetTuz(true);
    const QImage marked = cell->Picture();
    QCOMPARE(Region(marked, kBallArea), Region(Artwork("TUZ2"), kBallArea));

    cell->SetCount(5);  // only remembered while the mark is shown
    QCOMPARE(cell->Picture(), marked);

    cell->SetTuz(false);
    QCOMPARE(cell->Picture(), MakeCell(3, 2, 5)->Picture());
}

void CellViewTest::setSideWaitsForTheNextDrawing() {
    const auto cell = MakeCell(4, 1, 9);
    const QImage lower = cell->Picture();
    cell->SetSide(2);
    QCOMPARE(cell->Side(), 2);
    QCOMPARE(cell->Picture(), lower);
    cell->SetCount(9);
    QCOMPARE(cell->Picture(), MakeCell(4, 2, 9)->Picture());
    QVERIFY(cell->Picture() != lower);
}

void CellViewTest::flashInvertsAndRestores() {
    const auto cell = MakeCell(6, 1, 12);
    const QImage before = cell->Picture();
    std::vector<int32_t> pauses;
    std::vector<QImage> seen;  // the picture during each pause
    FlashCell(cell.get(), 2, [&](int32_t ms) {
        pauses.push_back(ms);
        seen.push_back(cell->Picture());
    });
    QCOMPARE(pauses, std::vector<int32_t>(4, 100));
    for (size_t i = 0; i < seen.size(); ++i) {
        QCOMPARE(Region(seen[i], kTopStrip), Region(before, kTopStrip));
        QCOMPARE(Region(seen[i], kBottomStrip), Region(before, kBottomStrip));
        if (i % 2 == 0) {
            QVERIFY(Inverted(before, seen[i], kBallArea));
        } else {
            QCOMPARE(seen[i], before);
        }
    }
    QCOMPARE(cell->Picture(), before);

    // The plain form pauses through Delay and ends the same way.
    FlashCell(cell.get(), 2);
    QCOMPARE(cell->Picture(), before);
}

void CellViewTest::flashNothingForNoTimes_data() {
    QTest::addColumn<int>("times");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("smallest") << INT_MIN;
}

void CellViewTest::flashNothingForNoTimes() {
    QFETCH(int, times);
    const auto cell = MakeCell(6, 2, 3);
    const QImage before = cell->Picture();
    int pauses = 0;
    FlashCell(cell.get(), times, [&](int32_t) { ++pauses; });
    QCOMPARE(pauses, 0);
    QCOMPARE(cell->Picture(), before);
}

// The window resized (or its language switched) during a blink draws the
// cell afresh: the blink goes on from where it stood and ends as the cell
// is, not inverted.
void CellViewTest::flashOutlastsADrawingAfresh() {
    const auto cell = MakeCell(6, 1, 12);
    int pause = 0;
    FlashCell(cell.get(), 2, [&](int32_t) {
        if (pause == 0) {
            cell->SetViewScale(1.5);  // while inverted
            const auto inverted = MakeCell(6, 1, 12);
            inverted->SetViewScale(1.5);
            inverted->InvertRect(kBallArea);
            QCOMPARE(cell->Picture(), inverted->Picture());
        } else if (pause == 1) {
            cell->SetViewScale(2);  // while as it is
        } else if (pause == 2) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(cell.get(), &change);  // inverted again
        }
        ++pause;
    });
    QCOMPARE(pause, 4);
    const auto fresh = MakeCell(6, 1, 12);
    fresh->SetViewScale(2);
    QCOMPARE(cell->Picture(), fresh->Picture());
}

void CellViewTest::ratioTwoUsesDoubleSizeArtwork() {
    const QImage ball1 = Artwork("BALL24");
    const QImage ball2 = Artwork("BALL24@2x");
    QCOMPARE(ball2.size(), QSize(48, 48));
    // Otherwise the checks below could not tell the two apart.
    QVERIFY(ball2 != ball1.scaled(48, 48));

    TCell cell(nullptr);
    cell.SetPictureRatio(2);
    cell.SetNumber(6);
    cell.SetSide(1);
    cell.SetCount(3);
    QCOMPARE(cell.Picture().size(), QSize(152, 360));
    QCOMPARE(cell.Picture().devicePixelRatio(), 2.0);
    for (int k = 1; k <= 28; ++k) {
        QVERIFY2(BallAt(cell.Picture(), kCellPlaces[k - 1], ball2, 2) == (k <= 3),
                 qPrintable(QStringLiteral("ball %1").arg(k)));
    }

    TBaseCell base(nullptr);
    base.SetPictureRatio(2);
    base.SetCount(54);
    QCOMPARE(base.Picture().size(), QSize(1368, 144));
    const std::vector<QPoint> places = BasePlaces();
    for (int k = 1; k <= 127; ++k) {
        QVERIFY2(BallAt(base.Picture(), places[k - 1], ball2, 2) == (k <= 54),
                 qPrintable(QStringLiteral("ball %1").arg(k)));
    }

    // The labels lie in their boxes, doubled.
    const auto checkLabel = [](const TImageControl& view, const QString& artwork,
                               const QRect& strip, const QString& text, QPoint centre) {
        const QRect box = CentredBox(view.PictureFont(), text, centre, 2).translated(-1, -1);
        const QRect doubledBox(box.topLeft() * 2, box.size() * 2);
        const QRect doubledStrip(strip.topLeft() * 2, strip.size() * 2);
        const QRect ink = ChangedBox(view.Picture(), Artwork(artwork), doubledStrip, IsWhitish);
        QVERIFY(!ink.isEmpty());
        QVERIFY(doubledBox.contains(ink));
    };
    checkLabel(cell, "CELL1@2x", kTopStrip, "3", QPoint(38, 9));
    checkLabel(base, "BASE@2x", kBaseCountStrip, "54", QPoint(18, 36));
}

QTEST_MAIN(CellViewTest)
#include "cell_view_tests.moc"
