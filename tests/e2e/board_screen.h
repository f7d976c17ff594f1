// Reading the board from the screen: how many balls each cell and base
// view shows, found at the places the views draw them, and how many rows
// the move list shows.
#pragma once

#include <ostream>
#include <string>

#include "x_screen.h"

struct TGameState;

constexpr int kBoardWidth = 684;
constexpr int kBoardHeight = 504;
constexpr int kListLeft = 685;  // the move list, in the client area
constexpr int kListWidth = 115;

// Ball counts as drawn: a cell draws at most 28 balls and none while it
// shows the tuz mark; a base shows at most 127.
struct TShownBoard {
    int cells[19] = {};  // by cell index 1..18
    int bases[3] = {};   // by player 1..2
    bool operator==(const TShownBoard& other) const;
    bool operator!=(const TShownBoard& other) const { return !(*this == other); }
    std::string Describe() const;
    int Total() const;
};

// How a failed comparison prints it.
void PrintTo(const TShownBoard& shown, std::ostream* out);

// `board` is a picture of the whole board panel, 684 x 504 times `scale`
// (the board of a larger window, drawn at that size).
TShownBoard ReadBoard(const TImage& board, double scale = 1);
// What the views of `position` draw.
TShownBoard ShownFor(const TGameState& position);

// The screen place of the middle of a cell's ball area, relative to the
// board's top-left corner.
int CellCentreX(int cell);
int CellCentreY(int cell);

// Rows in the move list, read from their white and silver backgrounds;
// `list` is a picture of the list, 115 x 504. -1 once the list is too
// full to tell.
int CountListRows(const TImage& list);
