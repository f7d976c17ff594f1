/*
 * Locates clickable parts of a window picture by brightness alone, without asking the program.
 * Runs turns a yes/no test over columns or rows into stretches, and the finders differ in the test
 * and the limits they pass it. Results are relative to the picture, so a caller adds the picture's
 * screen position before clicking.
 */
#include "window_parts.h"

namespace {

int Lightness(uint32_t pixel) {
    return (Red(pixel) + Green(pixel) + Blue(pixel)) / 3;
}

bool IsText(uint32_t pixel) {
    return Lightness(pixel) < 110;
}

// Runs of `wanted` cells at least `minLength` long, as [first, last].
template <typename Test>
std::vector<std::pair<int, int>> Runs(int count, int minLength, int maxGap, Test wanted) {
    std::vector<std::pair<int, int>> runs;
    int start = -1, last = -1;
    for (int i = 0; i <= count; ++i) {
        const bool on = i < count && wanted(i);
        if (on) {
            // The gap counts the cells in between: with maxGap 8, cells 10 and 19 join (19 - 10 =
            // 9), while 10 and 20 start a new run.
            if (start < 0 || i - last > maxGap + 1) {
                if (start >= 0 && last - start + 1 >= minLength) {
                    runs.emplace_back(start, last);
                }
                start = i;
            }
            last = i;
        }
    }
    if (start >= 0 && last - start + 1 >= minLength) {
        runs.emplace_back(start, last);
    }
    return runs;
}

}  // namespace

// A button's bottom edge is a long horizontal line darker than the box;
// its top edge the next such line above it.
std::vector<TButtonPlace> FindButtons(const TImage& box) {
    std::vector<TButtonPlace> buttons;
    const uint32_t background = box.At(box.width / 2, box.height - 2);
    const int ground = Lightness(background);
    auto edge = [&](int x, int y) { return Lightness(box.At(x, y)) < ground - 30; };
    // Rows are scanned upwards and the scan ends after the first row that yields a button, so the
    // buttons returned share one bottom edge.
    for (int y = box.height - 1; y > box.height / 3 && buttons.empty(); --y) {
        const auto lines = Runs(box.width, 40, 0, [&](int x) { return edge(x, y); });
        for (const auto& [left, right] : lines) {
            const int probe = left + 6;
            int top = y - 3;
            while (top > 0 && !edge(probe, top)) {
                --top;
            }
            // An edge too close above is no button: with y = 100, a top at 90 is dropped, while
            // one at 70 gives the middle 85.
            if (y - top < 12) {
                continue;
            }
            TButtonPlace place;
            place.x = (left + right) / 2;
            place.y = (top + y) / 2;
            const uint32_t frame = box.At(place.x, y);
            place.isDefault = Blue(frame) > Red(frame) + 25;
            buttons.push_back(place);
        }
    }
    return buttons;
}

std::vector<int> FindMenuTitles(const TImage& bar) {
    std::vector<int> titles;
    auto column = [&](int x) {
        for (int y = 2; y < bar.height - 2; ++y) {
            if (IsText(bar.At(x, y))) {
                return true;
            }
        }
        return false;
    };
    // Gaps of up to eight columns stay inside one title, so its letters are not taken for separate
    // titles.
    for (const auto& [left, right] : Runs(bar.width, 8, 8, column)) {
        titles.push_back((left + right) / 2);
    }
    return titles;
}

std::vector<int> FindMenuItems(const TImage& menu) {
    std::vector<int> items;
    auto row = [&](int y) {
        for (int x = 4; x < menu.width - 4; ++x) {
            if (IsText(menu.At(x, y))) {
                return true;
            }
        }
        return false;
    };
    // A separator of one to three rows is too short to count as an item.
    for (const auto& [top, bottom] : Runs(menu.height, 4, 2, row)) {
        items.push_back((top + bottom) / 2);
    }
    return items;
}
