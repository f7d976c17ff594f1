// The artwork as the views load it from the resources: sizes and formats,
// the ball's transparent key, and the regions of the cells and the base, at
// every scale the artwork is drawn at.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QtTest>
#include <cmath>
#include <vector>

namespace {

// The face colour is matched exactly, channel by channel, in the region checks, and its luminance
// of 98 is also the yardstick for what counts as dark.
const QColor kFace(0x33, 0x66, 0xCC);
const QColor kWhite(0xFF, 0xFF, 0xFF);
// Unlike the two colours above, this one is compared with a tolerance, so the middle of the ball
// may be shaded a little.
const QColor kBallBody(0xCC, 0x33, 0x33);

// Board: a picture of the board at 1x and 2x as 24-bit bitmaps, at 3x and
// 4x as opaque PNG.
enum class Kind { Board, Bmp24, OpaquePng, ProgressiveJpeg, Png };

constexpr int kScales[] = {1, 2, 3, 4};

// For a Bmp24 entry the name has no scale suffix or extension and the size is the 1x one;
// fileFormat_data derives both files from it. The other kinds give the full path and the real
// pixel size.
struct ArtFile {
    const char* name;  // resource path
    int width;
    int height;
    Kind kind;
};

// Every file at 1x; the board's pictures also come at 2x, 3x and 4x, each
// exactly that multiple, and the about picture has its double-size twin.
const std::vector<ArtFile> kFiles{
    {":/art/BALL24", 24, 24, Kind::Board},
    {":/art/CELL1", 76, 180, Kind::Board},
    {":/art/CELL2", 76, 180, Kind::Board},
    {":/art/TUZ1", 76, 180, Kind::Board},
    {":/art/TUZ2", 76, 180, Kind::Board},
    {":/art/TUZ1_kk", 76, 180, Kind::Board},
    {":/art/TUZ2_kk", 76, 180, Kind::Board},
    {":/art/TUZ1_en", 76, 180, Kind::Board},
    {":/art/TUZ2_en", 76, 180, Kind::Board},
    {":/art/CELL1_en", 76, 180, Kind::Board},
    {":/art/CELL2_en", 76, 180, Kind::Board},
    {":/art/BASE", 684, 72, Kind::Board},
    {":/art/about.jpg", 320, 240, Kind::ProgressiveJpeg},
    {":/art/about@2x.jpg", 640, 480, Kind::ProgressiveJpeg},
    {":/art/about_kk.jpg", 320, 240, Kind::ProgressiveJpeg},
    {":/art/about_kk@2x.jpg", 640, 480, Kind::ProgressiveJpeg},
    {":/art/about_en.jpg", 320, 240, Kind::ProgressiveJpeg},
    {":/art/about_en@2x.jpg", 640, 480, Kind::ProgressiveJpeg},
    {":/icons/talvoro-16.png", 16, 16, Kind::Png},
    {":/icons/talvoro-24.png", 24, 24, Kind::Png},
    {":/icons/talvoro-32.png", 32, 32, Kind::Png},
    {":/icons/talvoro-48.png", 48, 48, Kind::Png},
    {":/icons/talvoro-64.png", 64, 64, Kind::Png},
    {":/icons/talvoro-128.png", 128, 128, Kind::Png},
    {":/icons/talvoro-256.png", 256, 256, Kind::Png},
};

// A resource that cannot be opened gives an empty array, which fileFormat reports as missing
// before it looks at any offset.
QByteArray ReadResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Reads up to four bytes, most significant first; the caller keeps offset + size within the array.
// The quint8 cast stops bytes above 0x7F from being sign-extended into the higher bits. Bytes 01
// 40 give 320.
quint32 BigEndian(const QByteArray& bytes, int offset, int size) {
    quint32 v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | quint8(bytes[offset + i]);
    return v;
}

// Walks from the last byte down, so the same shift puts the first byte lowest: 4C 00 00 00 gives
// 76. The limits on size and offset are those of BigEndian.
quint32 LittleEndian(const QByteArray& bytes, int offset, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | quint8(bytes[offset + i]);
    return v;
}

QString BitmapPath(const QString& name, int scale) {
    if (scale > 2)
        return QString(":/art/%1@%2x.png").arg(name).arg(scale);
    return QString(":/art/%1%2.bmp").arg(name, scale == 2 ? "@2x" : "");
}

// Both pictures of a comparison get the same 32-bit format here, which lets tuzAddsOnlyTheWord
// compare raw pixel values.
QImage LoadBitmap(const QString& name, int scale) {
    return QImage(BitmapPath(name, scale)).convertToFormat(QImage::Format_RGB32);
}

// Integer brightness from 0 to 255, as the weights add up to 1000. kFace gives 98379 / 1000, cut
// down to 98, so "20 darker than the face" means below 78.
int Luminance(const QColor& c) {
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}

// All pixels of `area` (1x pixels, multiplied by scale) have colour `c`.
bool AllPixels(const QImage& image, const QRect& area, int scale, const QColor& c) {
    // Position and size are both scaled: rows 162 to 179 at 1x become 324 to 359 at 2x. QRect's
    // bottom() and right() are the last pixels inside, hence the <= in the loops.
    const QRect device(area.topLeft() * scale, area.size() * scale);
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (image.pixelColor(x, y) != c)
                return false;
    return true;
}

bool AnyPixel(const QImage& image, const QRect& area, int scale, const QColor& c) {
    const QRect device(area.topLeft() * scale, area.size() * scale);
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (image.pixelColor(x, y) == c)
                return true;
    return false;
}

// The colour at a 1x point, taken at the middle of its pixels at `scale`.
QColor At(const QImage& image, int x, int y, int scale) {
    // At 1x the added half is 0 and the pixel itself is read; at 2x it is the lower right one of
    // the four that cover the point, so (38, 28) reads (77, 57).
    return image.pixelColor(x * scale + scale / 2, y * scale + scale / 2);
}

// The regions of one cell picture.
struct CellLayout {
    const char* name;
    QRect countBox;
    QRect numeroBox;  // empty where the language writes no numero sign
    QRect strips[2];
    // Shortens the area checked for a flat floor, since a tuz has lettering further down.
    bool tuz;
};

const std::vector<CellLayout> kCells{
    {"CELL1",
     QRect(QPoint(26, 1), QPoint(49, 16)),
     QRect(QPoint(5, 166), QPoint(15, 174)),
     {QRect(0, 0, 76, 18), QRect(0, 162, 76, 18)},
     false},
    {"CELL2",
     QRect(QPoint(26, 163), QPoint(49, 178)),
     QRect(QPoint(5, 4), QPoint(15, 12)),
     {QRect(0, 0, 76, 18), QRect(0, 162, 76, 18)},
     false},
    {"TUZ1",
     QRect(QPoint(26, 1), QPoint(49, 16)),
     QRect(QPoint(5, 166), QPoint(15, 174)),
     {QRect(0, 0, 76, 18), QRect(0, 162, 76, 18)},
     true},
    {"TUZ2",
     QRect(QPoint(26, 163), QPoint(49, 178)),
     QRect(QPoint(5, 4), QPoint(15, 12)),
     {QRect(0, 0, 76, 18), QRect(0, 162, 76, 18)},
     true},
    // English numbers its cells plainly.
    {"CELL1_en",
     QRect(QPoint(26, 1), QPoint(49, 16)),
     QRect(),
     {QRect(0, 0, 76, 18), QRect(0, 162, 76, 18)},
     false},
    {"TUZ2_en",
     QRect(QPoint(26, 163), QPoint(49, 178)),
     QRect(),
     {QRect(0, 0, 76, 18), QRect(0, 162, 76, 18)},
     true},
};

}  // namespace

// QtTest runs each test once for every row its _data twin adds, so a column's name and type must
// match the QFETCH that reads it.
class ArtTests : public QObject {
    Q_OBJECT
private slots:
    void fileFormat_data();
    void fileFormat();
    void ballKeyIsExactlyOutsideTheDisc_data();
    void ballKeyIsExactlyOutsideTheDisc();
    void cellRegions_data();
    void cellRegions();
    void tuzAddsOnlyTheWord_data();
    void tuzAddsOnlyTheWord();
    void baseRegions_data();
    void baseRegions();
};

void ArtTests::fileFormat_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("kind");
    for (const ArtFile& f : kFiles) {
        if (f.kind != Kind::Board) {
            QTest::newRow(f.name) << QString(f.name) << f.width << f.height << int(f.kind);
            continue;
        }
        for (int scale : kScales) {
            const QString path = BitmapPath(QString(f.name).section(QLatin1Char('/'), -1), scale);
            QTest::newRow(qPrintable(path)) << path << f.width * scale << f.height * scale
                                            << int(scale > 2 ? Kind::OpaquePng : Kind::Bmp24);
        }
    }
}

void ArtTests::fileFormat() {
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, kind);
    const QByteArray bytes = ReadResource(path);
    QVERIFY2(!bytes.isEmpty(), "resource missing");
    const QImage image = QImage::fromData(bytes);
    QCOMPARE(image.size(), QSize(width, height));
    switch (Kind(kind)) {
        case Kind::Bmp24:
            QVERIFY(bytes.startsWith("BM"));
            QCOMPARE(LittleEndian(bytes, 18, 4), quint32(width));
            QCOMPARE(LittleEndian(bytes, 22, 4), quint32(height));
            QCOMPARE(LittleEndian(bytes, 28, 2), quint32(24));  // bits per pixel
            break;
        case Kind::ProgressiveJpeg: {
            // Markers cannot occur inside the coded data (0xFF is stuffed there).
            QVERIFY(bytes.startsWith("\xFF\xD8"));
            QVERIFY2(!bytes.contains("\xFF\xC0"), "baseline frame");
            const int sof = bytes.indexOf("\xFF\xC2");  // progressive frame
            QVERIFY2(sof > 0, "not progressive");
            QCOMPARE(BigEndian(bytes, sof + 5, 2), quint32(height));
            QCOMPARE(BigEndian(bytes, sof + 7, 2), quint32(width));
            QCOMPARE(BigEndian(bytes, sof + 9, 1), quint32(3));  // colour components
            QVERIFY(!image.allGray());
            break;
        }
        case Kind::OpaquePng:
            QVERIFY(bytes.startsWith("\x89PNG"));
            QVERIFY(!image.hasAlphaChannel());
            QVERIFY(!image.allGray());
            break;
        case Kind::Board:
            QFAIL("a board picture comes in a file of each scale");
            break;
        case Kind::Png:
            QVERIFY(bytes.startsWith("\x89PNG"));
            QVERIFY(image.hasAlphaChannel());
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // a transparent surround
            QCOMPARE(image.pixelColor(width / 2, height / 2).alpha(), 255);
            break;
    }
}

void ArtTests::ballKeyIsExactlyOutsideTheDisc_data() {
    QTest::addColumn<int>("scale");
    for (int scale : kScales)
        QTest::addRow("%dx", scale) << scale;
}

// Pure white is keyed out when the ball is drawn: it must be all of the
// outside and nothing of the inside, and the middle shows the body colour.
void ArtTests::ballKeyIsExactlyOutsideTheDisc() {
    QFETCH(int, scale);
    const QImage ball = LoadBitmap("BALL24", scale);
    const double r = 12.0 * scale;
    for (int y = 0; y < ball.height(); ++y) {
        for (int x = 0; x < ball.width(); ++x) {
            // Distance is measured from the pixel's centre, hence the 0.5, to the middle of the
            // picture.
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            const bool white = ball.pixelColor(x, y) == kWhite;
            // The ring between the two limits is left free for edge pixels. At 1x, white is
            // refused up to 11.5 from the middle and required from 12.75; the corner pixel lies
            // about 16.3 away and must be white.
            if (d <= r - 0.5 && white)
                QFAIL(qPrintable(QString("white inside the ball at %1,%2").arg(x).arg(y)));
            if (d >= r + 0.75 && !white)
                QFAIL(qPrintable(QString("not white outside the ball at %1,%2").arg(x).arg(y)));
        }
    }
    // The middle is 2 by 2 pixels at 1x and 4 by 4 at 2x.
    for (int y = 11 * scale; y < 13 * scale; ++y) {
        for (int x = 11 * scale; x < 13 * scale; ++x) {
            const QColor c = ball.pixelColor(x, y);
            QVERIFY2(std::abs(c.red() - kBallBody.red()) <= 16 &&
                         std::abs(c.green() - kBallBody.green()) <= 16 &&
                         std::abs(c.blue() - kBallBody.blue()) <= 16,
                     qPrintable(c.name()));
        }
    }
}

void ArtTests::cellRegions_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("scale");
    for (int i = 0; i < int(kCells.size()); ++i)
        for (int scale : kScales)
            QTest::addRow("%s@%dx", kCells[i].name, scale) << i << scale;
}

void ArtTests::cellRegions() {
    QFETCH(int, cell);
    QFETCH(int, scale);
    const CellLayout& layout = kCells[cell];
    const QImage image = LoadBitmap(layout.name, scale);

    // The strips are plain face, apart from the count box and the numero sign.
    for (const QRect& strip : layout.strips) {
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            for (int x = strip.left(); x <= strip.right(); ++x) {
                const QPoint p(x, y);
                if (layout.countBox.contains(p) || layout.numeroBox.contains(p))
                    continue;
                QVERIFY2(AllPixels(image, QRect(p, QSize(1, 1)), scale, kFace),
                         qPrintable(QString("not face at %1,%2").arg(x).arg(y)));
            }
        }
    }
    // The face shows on both sides of the well too.
    QVERIFY(AllPixels(image, QRect(0, 18, 2, 144), scale, kFace));
    QVERIFY(AllPixels(image, QRect(74, 18, 2, 144), scale, kFace));

    // The count box is a dark inset for white digits.
    const QRect inside = layout.countBox.adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            QVERIFY(Luminance(At(image, x, y, scale)) < Luminance(kFace) - 20);

    if (!layout.numeroBox.isEmpty())
        QVERIFY(AnyPixel(image, layout.numeroBox, scale, kWhite));

    // The well is lit from the upper left; its floor is flat.
    const int top = Luminance(At(image, 38, 28, scale));
    const int bottom = Luminance(At(image, 38, 151, scale));
    const int left = Luminance(At(image, 12, 50, scale));
    const int right = Luminance(At(image, 63, 50, scale));
    QVERIFY(top < bottom);
    QVERIFY(left < right);
    QVERIFY(std::max(top, left) < Luminance(kFace));
    // The floor is one flat colour, above the word on a tuz and all over
    // on a plain cell.
    const QRect floor =
        layout.tuz ? QRect(QPoint(22, 38), QPoint(53, 60)) : QRect(QPoint(22, 38), QPoint(53, 141));
    QVERIFY(AllPixels(image, floor, scale, At(image, 22, 38, scale)));
}

void ArtTests::tuzAddsOnlyTheWord_data() {
    QTest::addColumn<QString>("tuz");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("scale");
    for (int scale : kScales) {
        // The word of each language, in the same band, on the cell of that
        // language: Kazakh shares the Russian cells, English has its own.
        for (const char* language : {"", "_kk", "_en"}) {
            const QString cells = language == QStringLiteral("_en") ? language : "";
            for (const char* side : {"1", "2"}) {
                QTest::addRow("TUZ%s%s@%dx", side, language, scale)
                    << QStringLiteral("TUZ") + side + language
                    << QStringLiteral("CELL") + side + cells << scale;
            }
        }
    }
}

void ArtTests::tuzAddsOnlyTheWord() {
    QFETCH(QString, tuz);
    QFETCH(QString, cell);
    QFETCH(int, scale);
    const QImage word = LoadBitmap(tuz, scale);
    const QImage plain = LoadBitmap(cell, scale);
    // The band is rows 68 to 115 at 1x and 136 to 231 at 2x, over the full width. Inside it any
    // change is allowed, but some pure white must turn up.
    const int bandTop = 68 * scale, bandBottom = 116 * scale - 1;
    bool white = false;
    for (int y = 0; y < word.height(); ++y) {
        if (y >= bandTop && y <= bandBottom) {
            for (int x = 0; x < word.width(); ++x)
                white = white || word.pixelColor(x, y) == kWhite;
            continue;
        }
        for (int x = 0; x < word.width(); ++x)
            QVERIFY2(word.pixel(x, y) == plain.pixel(x, y),
                     qPrintable(QString("differs at %1,%2").arg(x).arg(y)));
    }
    QVERIFY2(white, "no white lettering in the band");
}

void ArtTests::baseRegions_data() {
    QTest::addColumn<int>("scale");
    for (int scale : kScales)
        QTest::addRow("%dx", scale) << scale;
}

void ArtTests::baseRegions() {
    QFETCH(int, scale);
    const QImage base = LoadBitmap("BASE", scale);
    // The left strip is face around the count box.
    QVERIFY(AllPixels(base, QRect(0, 0, 36, 26), scale, kFace));
    // Together with the rectangle above, this leaves rows 26 to 45 for the count box, and the two
    // one-pixel columns below confine it to columns 1 to 34.
    QVERIFY(AllPixels(base, QRect(0, 46, 36, 26), scale, kFace));
    QVERIFY(AllPixels(base, QRect(0, 0, 1, 72), scale, kFace));
    QVERIFY(AllPixels(base, QRect(35, 0, 1, 72), scale, kFace));
    for (int x = 3; x <= 32; ++x)
        for (int y = 28; y <= 43; ++y)
            QVERIFY(Luminance(At(base, x, y, scale)) < Luminance(kFace) - 20);

    // The trough: darker at the top and on the left, a flat floor.
    QVERIFY(Luminance(At(base, 300, 8, scale)) < Luminance(At(base, 300, 63, scale)));
    // Both points lie 8 pixels inside the trough, which starts at column 36 and ends at 683.
    QVERIFY(Luminance(At(base, 44, 36, scale)) < Luminance(At(base, 675, 36, scale)));
    QVERIFY(
        AllPixels(base, QRect(QPoint(56, 20), QPoint(663, 51)), scale, At(base, 56, 20, scale)));
    // A floor painted in the face colour would also pass as flat, so it must differ from it.
    QVERIFY(At(base, 56, 20, scale) != kFace);
}

// QImage and QColor work without a GUI application, so the test needs no display; using QPixmap
// here would need another main macro.
QTEST_GUILESS_MAIN(ArtTests)
#include "art_tests.moc"
