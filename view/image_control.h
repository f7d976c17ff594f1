// A control that shows a retained picture, the drawing surface of the cell
// and base views.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

class QPainter;
class TBitmap;
class TMaskedImage;

// The control keeps a picture of its own size that persists between
// drawing operations and is shown whenever the control is painted; nothing
// is redrawn from any other state. The picture is created blank (white) at
// the first drawing, at the control's device pixel ratio, and all drawing
// is given in logical pixels, so at ratio 2 the same calls give a picture of
// twice the resolution drawn from the double-size artwork.
//
// A left-button press and release on the control emits Click.
class TImageControl : public QWidget {
    Q_OBJECT
public:
    explicit TImageControl(QWidget* parent = nullptr);
    ~TImageControl() override;

    // Keeps one painter open on the picture for as long as it lives, so
    // that a whole redraw (artwork, up to 136 balls, labels) pays for the
    // painter once; the control asks to be repainted when it ends. Batches
    // may nest.
    class Batch {
    public:
        explicit Batch(TImageControl& control);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        TImageControl& control_;
    };

    // Copies the bitmap's pixels unscaled with its top-left corner at (x, y).
    void DrawBitmap(int x, int y, const TBitmap& bitmap);
    // Draws the image with its top-left corner at (x, y), leaving the
    // picture untouched under its transparent pixels.
    void DrawMasked(int x, int y, const TMaskedImage& image);
    // Copies the part `source` (in logical pixels) of a picture that the
    // view made itself at the picture's ratio to the same place.
    void CopyImagePart(const QImage& image, const QRect& source);
    // Width and height of the text in the picture's font.
    QSize TextExtent(const QString& text);
    // Draws the text with its top-left corner at (x, y) over whatever is
    // there (no background).
    void DrawText(int x, int y, const QString& text, const QColor& colour);
    // Inverts every pixel of the rectangle: each colour channel v becomes
    // 255 - v, as a white fill in exclusive-or mode does.
    void InvertRect(const QRect& rect);
    // Inverts `rect` (logical pixels) or puts it back, as `inverted` says:
    // the blink of a cell. Only one rectangle at a time; the state
    // outlasts the view's drawing itself again (a new scale, a new
    // language), which inverts the fresh picture again.
    void SetInverted(const QRect& rect, bool inverted);

    // The picture as drawn so far; null before the first drawing.
    const QImage& Picture() const { return picture_; }
    // The font the texts are measured and drawn in.
    QFont PictureFont() const;
    // The device pixel ratio the picture has, or will have when created.
    qreal PictureRatio() const;
    // Uses `ratio` instead of the screen's for the picture; a picture drawn
    // already is dropped, so this belongs before the first drawing.
    void SetPictureRatio(qreal ratio);
    // Shows the view `scale` times its drawing size: every drawing stays in
    // the same logical pixels, and the picture gets `scale` times the pixels
    // in each direction, so a larger board is drawn afresh at its own
    // resolution rather than stretched. A new scale drops the picture and
    // asks the view to draw itself again (Redraw).
    void SetViewScale(qreal scale);
    // The size all drawing is given in, the view's size at scale 1; until
    // set, the view's own size.
    void SetDrawingSize(QSize size);
    qreal ViewScale() const { return scale_; }

signals:
    void Click(TImageControl* sender);

protected:
    // Draws everything the view shows again into a fresh picture; called
    // when the scale changes. Views that keep no state draw nothing.
    virtual void Redraw() {}
    // Redraw(), the blink's inversion then laid on the fresh picture again.
    void RedrawWhole();
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage& EnsurePicture();
    QRect DeviceRect(const QRect& logical) const;
    // The painter of the running batch, or a fresh one for a single call.
    template <class Drawing>
    void Paint(Drawing&& drawing);
    void EndPainting();
    void Changed();

    QImage picture_;
    std::unique_ptr<QPainter> painter_;  // open only inside a batch
    int batchDepth_ = 0;
    mutable QFont font_;
    mutable qreal fontRatio_ = 0;  // the ratio font_ was made for; 0: not yet
    qreal forcedRatio_ = 0;        // 0: the screen's ratio
    qreal scale_ = 1;              // the view's size over its drawing size
    QRect inverted_;               // the blink's rectangle while inverted
    QSize drawingSize_;            // invalid: the view's own size
    bool leftPressed_ = false;
};
