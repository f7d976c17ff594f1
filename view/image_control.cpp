#include "image_control.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "bitmap.h"

namespace {

// Labels use a small sans-serif face, eight points at the usual 96 dots per
// inch. The size is given in pixels and the hinting fixed so that the text
// and its measurements do not depend on the screen's DPI or on the
// desktop's font settings.
constexpr int kFontPixelSize = 11;

}  // namespace

TImageControl::TImageControl(QWidget* parent) : QWidget(parent) {}

TImageControl::~TImageControl() = default;

TImageControl::Batch::Batch(TImageControl& control) : control_(control) {
    ++control_.batchDepth_;
}

TImageControl::Batch::~Batch() {
    if (--control_.batchDepth_ == 0) {
        control_.EndPainting();
        control_.update();
    }
}

template <class Drawing>
void TImageControl::Paint(Drawing&& drawing) {
    QImage& picture = EnsurePicture();
    if (batchDepth_ == 0) {
        QPainter painter(&picture);
        painter.setFont(PictureFont());
        drawing(painter);
        return;
    }
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&picture);
        painter_->setFont(PictureFont());
    }
    drawing(*painter_);
}

void TImageControl::EndPainting() {
    painter_.reset();
}

void TImageControl::Changed() {
    if (batchDepth_ == 0) {
        update();
    }
}

QFont TImageControl::PictureFont() const {
    const qreal ratio = PictureRatio();
    if (fontRatio_ == ratio) {
        return font_;
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    // At ratio 1 the glyphs are drawn without smoothing, so every pixel of
    // a label is exactly one of its colours. Above that, smoothed glyphs are
    // crisp already; subpixel smoothing stays off, since the picture is kept
    // and may be shown on another screen.
    font.setStyleStrategy(
        ratio > 1.0 ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias)
                    : QFont::NoAntialias);
    font_ = font;
    fontRatio_ = ratio;
    return font_;
}

qreal TImageControl::PictureRatio() const {
    if (!picture_.isNull()) {
        return picture_.devicePixelRatio();
    }
    return (forcedRatio_ > 0 ? forcedRatio_ : devicePixelRatioF()) * scale_;
}

void TImageControl::SetViewScale(qreal scale) {
    if (scale <= 0 || scale == scale_) {
        return;
    }
    EndPainting();
    scale_ = scale;
    picture_ = QImage();
    RedrawWhole();
    update();
}

void TImageControl::RedrawWhole() {
    Redraw();
    if (!inverted_.isNull()) {
        InvertRect(inverted_);
    }
}

void TImageControl::SetPictureRatio(qreal ratio) {
    EndPainting();
    forcedRatio_ = ratio > 0 ? ratio : 0;
    picture_ = QImage();
    update();
}

void TImageControl::SetDrawingSize(QSize size) {
    drawingSize_ = size;
    resize(qRound(size.width() * scale_), qRound(size.height() * scale_));
}

QImage& TImageControl::EnsurePicture() {
    if (picture_.isNull()) {
        const qreal ratio = PictureRatio();
        const QSize drawn = drawingSize_.isValid() ? drawingSize_ : size();
        const QSize pixels(qCeil(drawn.width() * ratio), qCeil(drawn.height() * ratio));
        picture_ = QImage(pixels, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::white);
    }
    return picture_;
}

void TImageControl::DrawBitmap(int x, int y, const TBitmap& bitmap) {
    Paint([&](QPainter& painter) {
        painter.drawImage(QPoint(x, y), bitmap.ForRatio(picture_.devicePixelRatio()));
    });
    Changed();
}

void TImageControl::DrawMasked(int x, int y, const TMaskedImage& image) {
    Paint([&](QPainter& painter) {
        painter.drawImage(QPoint(x, y), image.ForRatio(picture_.devicePixelRatio()));
    });
    Changed();
}

void TImageControl::CopyImagePart(const QImage& image, const QRect& source) {
    const qreal ratio = image.devicePixelRatio();
    const QRectF pixels(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                        source.height() * ratio);
    Paint([&](QPainter& painter) { painter.drawImage(QPointF(source.topLeft()), image, pixels); });
    Changed();
}

QSize TImageControl::TextExtent(const QString& text) {
    const QFontMetrics metrics(PictureFont(), &EnsurePicture());
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void TImageControl::DrawText(int x, int y, const QString& text, const QColor& colour) {
    Paint([&](QPainter& painter) {
        painter.setPen(colour);
        painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
    });
    Changed();
}

QRect TImageControl::DeviceRect(const QRect& logical) const {
    const qreal ratio = picture_.devicePixelRatio();
    const QPoint topLeft(qRound(logical.left() * ratio), qRound(logical.top() * ratio));
    const QPoint end(qRound((logical.right() + 1) * ratio), qRound((logical.bottom() + 1) * ratio));
    return QRect(topLeft, end - QPoint(1, 1)) & picture_.rect();
}

void TImageControl::InvertRect(const QRect& rect) {
    EndPainting();  // the pixels are changed directly, not through a painter
    EnsurePicture();
    const QRect pixels = DeviceRect(rect.normalized());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            line[x] ^= 0x00ffffffu;
        }
    }
    Changed();
}

void TImageControl::SetInverted(const QRect& rect, bool inverted) {
    if (inverted == !inverted_.isNull()) {
        return;
    }
    InvertRect(inverted ? rect : inverted_);
    inverted_ = inverted ? rect : QRect();
}

void TImageControl::paintEvent(QPaintEvent* /*event*/) {
    EndPainting();  // the picture is read whole; finish any drawing on it first
    if (picture_.isNull()) {
        return;
    }
    // At the view's size: the picture's ratio includes the view's scale,
    // so on a screen of the picture's own ratio this is pixel for pixel.
    QPainter painter(this);
    const QSizeF shown = QSizeF(picture_.size()) * scale_ / picture_.devicePixelRatio();
    painter.drawImage(QRectF(QPointF(0, 0), shown), picture_, QRectF(picture_.rect()));
}

void TImageControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
    }
    event->accept();
}

void TImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const bool clicked = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    event->accept();
    if (clicked) {
        emit Click(this);
    }
}
