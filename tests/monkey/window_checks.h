// What must hold of the main window whenever no move or take-back is
// running: every ball is somewhere, every view shows what the position
// holds, and the move list shows the filed moves. Each check returns an
// empty string when all is well and otherwise says what disagreed, so that
// both the Qt tests and the monkey can report it in their own way.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <unordered_map>

class TForm1;
class TGameBoard;

// The pictures fresh views draw for a given state, kept once drawn: the
// monkey compares the same few hundred states thousands of times.
class TReferencePictures {
public:
    const QImage& Cell(int32_t side, int32_t number, int32_t count, bool tuz, qreal ratio);
    const QImage& Base(int32_t count, qreal ratio);

private:
    std::unordered_map<uint64_t, QImage> cells_;
    std::unordered_map<uint64_t, QImage> bases_;
};

// 162 balls in the cells and bases together, none negative.
QString CheckBallTotal(const TGameBoard& board);

// Each cell view shows its count and number, or the tuz mark where the
// position has a tuz; each base view shows its total. Pixel for pixel.
QString CheckViewsShowPosition(const TGameBoard& board, TReferencePictures& references);

// The list has MoveTop - 1 rows, row i is the row filed with History[i + 1]
// and shows that record: caption, text and background.
QString CheckMoveList(const TForm1& form);

// All three, the first disagreement found.
QString CheckWindow(const TForm1& form, TReferencePictures& references);
