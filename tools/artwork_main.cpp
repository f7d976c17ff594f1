// talvoro-artwork: draws every picture of the program into a folder.
//
//   talvoro-artwork <output folder>
//
// Run it with QT_QPA_PLATFORM=offscreen where there is no display. The output
// depends on nothing but this code and the DejaVu fonts, so a rerun writes
// the same bytes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cstdio>
#include <functional>
#include <vector>

#include "about_art.h"
#include "ball_art.h"
#include "board_art.h"
#include "icon_art.h"
#include "lettering.h"

namespace {

bool Write(QImageWriter& writer, const QImage& image) {
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(writer.fileName()),
                 qPrintable(writer.errorString()));
    return false;
}

// The sizes the board's pictures come in: 1x and 2x as 24-bit bitmaps, and
// for boards shown larger (a big window, a dense screen) 3x and 4x as PNG,
// a hundredth of a bitmap's size for these flat, smooth pictures.
struct Resolution {
    int scale;
    const char* suffix;
    const char* format;
};
constexpr Resolution kResolutions[] = {
    {1, ".bmp", "bmp"}, {2, "@2x.bmp", "bmp"}, {3, "@3x.png", "png"}, {4, "@4x.png", "png"}};

struct Bitmap {
    QString name;
    std::function<QImage(int scale)> draw;
};

// The pictures with words on them, in each language: the tuz cells always,
// the plain cells where the language's number strip differs from Russian.
void AddWordedBitmaps(std::vector<Bitmap>& bitmaps) {
    const art::TArtWords source = art::SourceWords();
    for (const art::TArtWords& words : art::AllWords()) {
        const bool ownCells = words.Suffix.isEmpty() || words.NumeroSign != source.NumeroSign;
        for (int side : {1, 2}) {
            if (ownCells) {
                bitmaps.push_back(
                    {QString("CELL%1%2").arg(side).arg(words.Suffix),
                     [side, words](int s) { return art::DrawCell(side, false, s, words); }});
            }
            bitmaps.push_back(
                {QString("TUZ%1%2").arg(side).arg(words.Suffix),
                 [side, words](int s) { return art::DrawCell(side, true, s, words); }});
        }
    }
}

bool WriteBitmaps(const QDir& out) {
    std::vector<Bitmap> bitmaps = {
        {"BALL24", [](int s) { return art::DrawBall(s); }},
        {"BASE", [](int s) { return art::DrawBase(s); }},
    };
    AddWordedBitmaps(bitmaps);
    bool ok = true;
    for (const Bitmap& b : bitmaps) {
        for (const Resolution& r : kResolutions) {
            // An opaque 32-bit image is written as a 24-bit bitmap, or an
            // RGB PNG.
            QImageWriter writer(out.filePath(b.name + r.suffix), r.format);
            ok = Write(writer, b.draw(r.scale)) && ok;
        }
    }
    return ok;
}

bool WriteAboutPictures(const QDir& out) {
    bool ok = true;
    for (const art::TArtWords& words : art::AllWords()) {
        for (int scale : {1, 2}) {
            QImageWriter writer(
                out.filePath("about" + words.Suffix + (scale == 1 ? ".jpg" : "@2x.jpg")), "jpg");
            writer.setQuality(92);
            writer.setProgressiveScanWrite(true);
            ok = Write(writer, art::DrawAboutPicture(scale, words)) && ok;
        }
    }
    return ok;
}

bool WriteIcons(const QDir& out) {
    if (!out.mkpath("icons"))
        return false;
    bool ok = true;
    for (int size : art::IconSizes()) {
        QImageWriter writer(out.filePath(QString("icons/talvoro-%1.png").arg(size)), "png");
        ok = Write(writer, art::DrawIcon(size)) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    if (!art::LoadFonts()) {
        std::fprintf(stderr, "the DejaVu fonts are missing\n");
        return 1;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const bool bitmaps = WriteBitmaps(out);
    const bool about = WriteAboutPictures(out);
    const bool icons = WriteIcons(out);
    return bitmaps && about && icons ? 0 : 1;
}
