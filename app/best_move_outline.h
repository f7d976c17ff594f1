// The frame around the cell of the master's best move in the position an
// analysed game shows under review. It lies over the cell's view and lets
// every click through to it.
#pragma once

#include <QWidget>

class TBestMoveOutline : public QWidget {
    Q_OBJECT
public:
    explicit TBestMoveOutline(QWidget* board);

    // Frames `cell` (a child of the board), or hides when it is null.
    void Frame(const QWidget* cell);

protected:
    void paintEvent(QPaintEvent* event) override;
};
