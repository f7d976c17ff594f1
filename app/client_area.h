// The main window's client area: the board and the side panel beside it.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

// A plain widget that asks for today's first size, 800 x 504, and says when
// it was resized, so that the window lays its parts out again.
class TClientArea : public QWidget {
public:
    static constexpr int kFirstWidth = 800;
    static constexpr int kFirstHeight = 504;

    explicit TClientArea(QWidget* parent) : QWidget(parent) {}

    QSize sizeHint() const override { return QSize(kFirstWidth, kFirstHeight); }
    QSize minimumSizeHint() const override { return QSize(kFirstWidth / 2, kFirstHeight / 2); }

    std::function<void()> OnResized;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
