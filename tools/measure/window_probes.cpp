#include "window_probes.h"

#include <QElapsedTimer>
#include <functional>

#include "base_view.h"
#include "cell_view.h"
#include "delay.h"
#include "game_board.h"
#include "main_window.h"
#include "process_clock.h"
#include "stats.h"

namespace {

// Long enough for a newly shown window to be laid out and painted.
constexpr int32_t kSettleMs = 300;

// A main window, shown and painted, with every pause in real time.
class TShownWindow {
public:
    TShownWindow() {
        SetDelayScale(1.0);
        form_.show();
        Delay(kSettleMs);
    }
    TForm1& Form() { return form_; }

private:
    TForm1 form_;
};

}  // namespace

TMoveFigures MeasureNineBallMove() {
    TShownWindow window;
    TForm1& form = window.Form();
    if (form.PlayComputer()) {
        form.N9Click();  // two people at one screen: no reply follows the move
    }
    TCell* first = form.Board->CellView[1];

    TMoveFigures figures;
    const double cpuBefore = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    emit first->Click(first);  // the road of a real click on the cell
    figures.wallMs = static_cast<double>(wall.nsecsElapsed()) * 1e-6;
    figures.cpuMs = (ProcessCpuSeconds() - cpuBefore) * 1e3;

    // Nine balls from cell 1: one stays, cells 2..9 get one each; the move
    // is filed.
    figures.ok =
        form.Board->CellCount[1] == 1 && form.Board->CellCount[9] == 10 && form.MoveTop() == 2;
    return figures;
}

std::vector<double> MeasureDelayOvershoots(int32_t ms, int runs) {
    TShownWindow window;
    std::vector<double> overshoots;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer wall;
        wall.start();
        Delay(ms);
        overshoots.push_back(static_cast<double>(wall.nsecsElapsed()) * 1e-6 - ms);
    }
    return overshoots;
}

double MeasureSetCountUs(const TRedrawCase& redraw, int reps) {
    TShownWindow window;
    TGameBoard& board = *window.Form().Board;
    TImageControl* view = nullptr;
    std::function<void(int32_t)> setCount;
    if (redraw.view == TRedrawCase::View::kCell) {
        TCell* cell = board.CellView[5];
        view = cell;
        setCount = [cell](int32_t count) { cell->SetCount(count); };
    } else {
        TBaseCell* base = board.BaseView[1];
        view = base;
        setCount = [base](int32_t count) { base->SetCount(count); };
    }
    // A first round outside the clock: fonts, glyphs and artwork are cached
    // after it, as they are after the first move of a game.
    for (int i = 0; i < 20; ++i) {
        setCount(redraw.before);
        setCount(redraw.count);
        view->repaint();
    }

    // The median of batches: a batch that another process disturbed (caches
    // flushed, a processor shared) does not move it. Only the SetCount from
    // `before` to `count` (and its repaint) is on the clock.
    constexpr int kBatches = 15;
    std::vector<double> perCall;
    for (int b = 0; b < kBatches; ++b) {
        double seconds = 0;
        for (int i = 0; i < reps; ++i) {
            setCount(redraw.before);
            const double start = ThreadCpuSeconds();
            setCount(redraw.count);
            if (redraw.repaint) {
                view->repaint();
            }
            seconds += ThreadCpuSeconds() - start;
        }
        perCall.push_back(seconds * 1e6 / reps);
    }
    return Median(perCall);
}
