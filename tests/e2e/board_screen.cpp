#include "board_screen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game_state.h"

namespace {

constexpr int kCellBalls = 28;
constexpr int kBaseBalls = 127;  // a base draws no more

// The ball's body is red; the artwork and the labels never are. The
// middle of every ball place lies outside every other ball (they are 17
// pixels or more apart), so a red middle means exactly that ball is drawn.
bool IsBall(uint32_t pixel) {
    return Red(pixel) >= 150 && Green(pixel) <= 120 && Blue(pixel) <= 120;
}

int CellLeft(int cell) {
    return cell <= 9 ? (cell - 1) * 76 : (18 - cell) * 76;
}
int CellTop(int cell) {
    return cell <= 9 ? 324 : 0;
}

// The top-left corner of ball k (1-based) in a cell view.
void CellBallPlace(int k, int& x, int& y) {
    if (k <= 10) {
        x = k % 2 == 1 ? 38 : 14;
        y = 6 + 24 * ((k + 1) / 2);
        return;
    }
    const int j = k - 10;
    static const int kColumns[3] = {2, 26, 50};  // j mod 3 = 0, 1, 2
    x = kColumns[j % 3];
    y = 18 + 24 * ((j - 1) / 3);
}

// The top-left corner of ball k in a base view.
void BaseBallPlace(int k, int& x, int& y) {
    if (k <= 52) {
        x = 24 + 24 * ((k + 1) / 2);
        y = k % 2 == 1 ? 36 : 12;
        return;
    }
    const int j = k - 52;
    static const int kRows[3] = {0, 24, 48};  // j mod 3 = 0, 1, 2
    x = 60 + 24 * ((j - 1) / 3);
    y = kRows[j % 3];
}

}  // namespace

bool TShownBoard::operator==(const TShownBoard& other) const {
    return std::equal(cells, cells + 19, other.cells) && std::equal(bases, bases + 3, other.bases);
}

int TShownBoard::Total() const {
    int total = bases[1] + bases[2];
    for (int cell = 1; cell <= 18; ++cell) {
        total += cells[cell];
    }
    return total;
}

std::string TShownBoard::Describe() const {
    std::ostringstream text;
    text << "upper 18..10:";
    for (int cell = 18; cell >= 10; --cell) {
        text << ' ' << cells[cell];
    }
    text << " | bases " << bases[1] << ' ' << bases[2] << " | lower 1..9:";
    for (int cell = 1; cell <= 9; ++cell) {
        text << ' ' << cells[cell];
    }
    return text.str();
}

void PrintTo(const TShownBoard& shown, std::ostream* out) {
    *out << shown.Describe();
}

TShownBoard ReadBoard(const TImage& board, double scale) {
    // The middle of a ball place, in the picture's pixels.
    const auto ballAt = [&board, scale](int left, int top) {
        const auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
        return IsBall(board.At(at(left + 12), at(top + 12)));
    };
    TShownBoard shown;
    for (int cell = 1; cell <= 18; ++cell) {
        for (int k = 1; k <= kCellBalls; ++k) {
            int x = 0, y = 0;
            CellBallPlace(k, x, y);
            if (ballAt(CellLeft(cell) + x, CellTop(cell) + y)) {
                ++shown.cells[cell];
            }
        }
    }
    for (int player = 1; player <= 2; ++player) {
        const int top = 180 + 72 * (player - 1);
        for (int k = 1; k <= kBaseBalls; ++k) {
            int x = 0, y = 0;
            BaseBallPlace(k, x, y);
            if (ballAt(x, top + y)) {
                ++shown.bases[player];
            }
        }
    }
    return shown;
}

TShownBoard ShownFor(const TGameState& position) {
    TShownBoard shown;
    for (int cell = 1; cell <= kBoardCells; ++cell) {
        shown.cells[cell] =
            IsTuzCell(cell, position.Tuz) ? 0 : std::clamp(position.Cells[cell], 0, kCellBalls);
    }
    for (int player = 1; player <= 2; ++player) {
        shown.bases[player] = std::clamp(position.Bases[player], 0, kBaseBalls);
    }
    return shown;
}

int CellCentreX(int cell) {
    return CellLeft(cell) + 38;
}
int CellCentreY(int cell) {
    return CellTop(cell) + 90;
}

int CountListRows(const TImage& list) {
    // Down a column right of the texts: silver rows are odd rows.
    const int column = kListWidth - 12;
    auto silver = [&](int y) { return list.At(column, y) == 0xC0C0C0; };
    int rows = 0;
    int rowHeight = 0;
    int y = 0;
    int lastSilverEnd = -1;
    while (y < list.height) {
        if (!silver(y)) {
            ++y;
            continue;
        }
        const int start = y;
        while (y < list.height && silver(y)) {
            ++y;
        }
        if (y >= list.height) {
            return -1;  // a row cut by the list's edge
        }
        rowHeight = y - start;
        rows += 2;
        lastSilverEnd = y;
    }
    if (rowHeight == 0) {
        // No silver row: one white row or none; a row holds dark text.
        for (int py = 0; py < std::min(list.height, 30); ++py) {
            for (int px = 0; px < list.width - 20; ++px) {
                if (Red(list.At(px, py)) < 100) {
                    return 1;
                }
            }
        }
        return 0;
    }
    // A white row after the last silver one, if it holds text.
    for (int py = lastSilverEnd; py < std::min(list.height, lastSilverEnd + rowHeight); ++py) {
        for (int px = 0; px < list.width - 20; ++px) {
            if (Red(list.At(px, py)) < 100) {
                return lastSilverEnd + 2 * rowHeight >= list.height ? -1 : rows + 1;
            }
        }
    }
    return lastSilverEnd + rowHeight >= list.height ? -1 : rows;
}
