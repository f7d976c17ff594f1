// The board's artwork as the cells show it: in the words of the language
// spoken, switched with the language, and sharp at every size shown.
#include <QtMath>
#include <QtTest>
#include <vector>

#include "bitmap.h"
#include "cell_view.h"

namespace {

const QRgb kFaceColour = qRgb(0x33, 0x66, 0xCC);

// The numero sign's place in the number strip, by the side the cell faces,
// and the band a tuz's name is written across (logical pixels).
QRect NumeroBox(int side) {
    return side == 1 ? QRect(5, 166, 11, 9) : QRect(5, 4, 11, 9);
}
const QRect kTuzBand(0, 68, 76, 48);

// The artwork's language for one test, back to Russian after it.
class ArtworkLanguage {
public:
    explicit ArtworkLanguage(const QString& code) { SetArtworkLanguage(code); }
    ~ArtworkLanguage() { SetArtworkLanguage(QString()); }
    ArtworkLanguage(const ArtworkLanguage&) = delete;
    ArtworkLanguage& operator=(const ArtworkLanguage&) = delete;
};

// A cell numbered 9 with five balls, as the board shows it.
void ShowCell(TCell& cell, int side, bool tuz, qreal ratio, qreal scale = 1) {
    cell.SetPictureRatio(ratio);
    cell.SetViewScale(scale);
    cell.SetNumber(9);
    cell.SetSide(side);
    cell.SetCount(5);
    cell.SetTuz(tuz);
}

QImage DrawnCell(int side, bool tuz, qreal ratio, qreal scale = 1) {
    TCell cell(nullptr);
    ShowCell(cell, side, tuz, ratio, scale);
    return cell.Picture();
}

// The device pixels of a logical rectangle of a picture of an integer ratio.
QRect Device(const QRect& logical, int ratio) {
    return QRect(logical.topLeft() * ratio, logical.size() * ratio);
}

bool Near(QRgb a, QRgb b) {
    constexpr int kTolerance = 8;
    return qAbs(qRed(a) - qRed(b)) <= kTolerance && qAbs(qGreen(a) - qGreen(b)) <= kTolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// Across the left edge of the well, halfway down, the face turns into the
// dark lip one logical pixel wide: the pixels between the face's last and
// the lip's first are the edge's blend. An edge that never reaches the
// lip's colour is all blend.
int EdgeBlend(const QImage& picture) {
    const QImage first =
        QImage(QStringLiteral(":/art/CELL1.bmp")).convertToFormat(QImage::Format_RGB32);
    const QRgb lip = first.pixel(2, 90);
    const qreal ratio = picture.devicePixelRatio();
    const int y = qFloor(90.5 * ratio);
    const int end = qCeil(3 * ratio);
    int lastFace = -1;
    for (int x = 0; x < end; ++x) {
        const QRgb pixel = picture.pixel(x, y);
        if (Near(pixel, kFaceColour)) {
            lastFace = x;
        } else if (Near(pixel, lip)) {
            return x - lastFace - 1;
        }
    }
    return end;
}

}  // namespace

class BoardArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void languagesDifferOnlyInTheirWords_data();
    void languagesDifferOnlyInTheirWords();
    void aBoardAboveDoubleSizeStaysSharp_data();
    void aBoardAboveDoubleSizeStaysSharp();
};

void BoardArtworkTest::languagesDifferOnlyInTheirWords_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("numeroSign");  // the language writes «№ 9», as Russian does
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("tuz");
    QTest::addColumn<int>("ratio");
    for (int ratio : {1, 3}) {
        for (int side : {1, 2}) {
            for (bool tuz : {false, true}) {
                const char* kind = tuz ? "tuz" : "cell";
                QTest::addRow("kk %s of side %d at %dx", kind, side, ratio)
                    << "kk" << true << side << tuz << ratio;
                QTest::addRow("en %s of side %d at %dx", kind, side, ratio)
                    << "en" << false << side << tuz << ratio;
            }
        }
    }
}

// A cell drawn in Russian and then switched to another language shows that
// language's words, exactly as a cell first drawn in it, and differs from
// the Russian only there: the numero sign where the language writes none,
// the tuz's name.
void BoardArtworkTest::languagesDifferOnlyInTheirWords() {
    QFETCH(QString, language);
    QFETCH(bool, numeroSign);
    QFETCH(int, side);
    QFETCH(bool, tuz);
    QFETCH(int, ratio);
    TCell cell(nullptr);
    ShowCell(cell, side, tuz, ratio);
    const QImage russian = cell.Picture();

    const ArtworkLanguage spoken(language);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&cell, &change);
    const QImage switched = cell.Picture();
    QVERIFY(switched == DrawnCell(side, tuz, ratio));

    struct Part {
        QRect pixels;
        bool differs;  // expected to
        bool differed = false;
    };
    std::vector<Part> parts = {{Device(NumeroBox(side), ratio), !numeroSign},
                               {Device(kTuzBand, ratio), tuz}};
    for (int y = 0; y < russian.height(); ++y) {
        for (int x = 0; x < russian.width(); ++x) {
            if (russian.pixel(x, y) == switched.pixel(x, y)) {
                continue;
            }
            bool allowed = false;
            for (Part& part : parts) {
                if (part.pixels.contains(x, y) && part.differs) {
                    part.differed = allowed = true;
                }
            }
            QVERIFY2(allowed, qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
        }
    }
    for (const Part& part : parts) {
        QCOMPARE(part.differed, part.differs);
    }
}

void BoardArtworkTest::aBoardAboveDoubleSizeStaysSharp_data() {
    QTest::addColumn<qreal>("ratio");   // the screen's
    QTest::addColumn<qreal>("scale");   // the board's over its first size
    QTest::addColumn<int>("blend");     // at most: none where the edge falls on a pixel's edge
    QTest::addColumn<bool>("smeared");  // the double-size artwork stretched smears it
    QTest::newRow("3x the first size") << 1.0 << 3.0 << 0 << true;
    QTest::newRow("1.5x on a double-density screen") << 2.0 << 1.5 << 0 << true;
    QTest::newRow("2.6x the first size") << 1.0 << 2.6 << 1 << false;
    QTest::newRow("1.75x on a double-density screen") << 2.0 << 1.75 << 0 << true;
    QTest::newRow("4x the first size") << 1.0 << 4.0 << 0 << true;
    // Above the largest artwork, the 4x pictures are stretched a little.
    QTest::newRow("2.5x on a double-density screen") << 2.0 << 2.5 << 2 << true;
}

// Above twice the first size the edges stay as sharp as at the first size,
// where the double-size artwork stretched to that size smears them over a
// few pixels.
void BoardArtworkTest::aBoardAboveDoubleSizeStaysSharp() {
    QFETCH(qreal, ratio);
    QFETCH(qreal, scale);
    QFETCH(int, blend);
    QFETCH(bool, smeared);
    const QImage shown = DrawnCell(1, false, ratio, scale);
    const qreal pictureRatio = ratio * scale;
    QCOMPARE(shown.devicePixelRatio(), pictureRatio);
    QVERIFY2(EdgeBlend(shown) <= blend, qPrintable(QString::number(EdgeBlend(shown))));

    QImage stretched = QImage(QStringLiteral(":/art/CELL1@2x.bmp"))
                           .convertToFormat(QImage::Format_RGB32)
                           .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stretched.setDevicePixelRatio(pictureRatio);
    QCOMPARE(EdgeBlend(stretched) > 1, smeared);
}

QTEST_MAIN(BoardArtworkTest)
#include "board_artwork_tests.moc"
