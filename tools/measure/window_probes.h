// Measurements taken inside this process on the real main window.
#pragma once

#include <cstdint>
#include <vector>

class TImageControl;

struct TMoveFigures {
    double wallMs = 0;  // from the click to the end of the move's flash
    double cpuMs = 0;   // processor time of the whole process meanwhile
    bool ok = false;    // the move sowed as expected
};

// Opens a fresh main window in two-person play and clicks the first cell of
// the lower row at the start: nine balls sown with a pause before each one
// after the first, then the last cell flashes.
TMoveFigures MeasureNineBallMove();

// How much longer than asked each of `runs` pauses of `ms` lasted, in ms.
std::vector<double> MeasureDelayOvershoots(int32_t ms, int runs);

// What a view's SetCount costs, in µs of processor time per call (the wall
// clock would count waits for a processor on a busy machine too): a main
// window is opened and
// SetCount is called in batches of `reps` calls on one of its views, alternating
// between `count` and count + 1 so that the label changes too. With
// `repaint`, each call is followed by painting the view onto the window.
struct TRedrawCase {
    enum class View { kCell, kBase } view;
    int32_t before;  // the count shown before each timed call, set outside the clock
    int32_t count;   // the count of the timed SetCount
    bool repaint;
};
double MeasureSetCountUs(const TRedrawCase& redraw, int reps);
