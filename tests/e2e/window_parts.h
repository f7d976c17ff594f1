// Finding the parts of the program's windows a person clicks, from their
// pixels: a box's buttons, the menu bar's titles, a menu's items.
#pragma once

#include <vector>

#include "x_screen.h"

struct TButtonPlace {
    int x = 0, y = 0;        // the middle, relative to the picture
    bool isDefault = false;  // framed in the highlight colour
};

// The push buttons of a box, left to right.
std::vector<TButtonPlace> FindButtons(const TImage& box);
// The middles of the menu bar's titles, left to right, relative to the
// picture of the bar.
std::vector<int> FindMenuTitles(const TImage& bar);
// The middles of a menu's items (separators skipped), top to bottom.
std::vector<int> FindMenuItems(const TImage& menu);
