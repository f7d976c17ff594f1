// The window made larger, through the X server as a person's window
// manager would: the board grows with it, is read from the screen at its
// new size, and takes clicks at the new places; full screen with F11
// where a window manager can give it.
#include "e2e_steps.h"
#include "game_replay.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kFirstClientWidth = 800;
constexpr int kFirstClientHeight = 504;

// The main window (the one with a menu bar above a client area of at
// least the first size), whatever its size now.
std::optional<TWindowInfo> MainWindowOf(TProgramUnderTest& app) {
    for (const TWindowInfo& window : ViewableWindowsOf(app.Dpy(), app.Process().Pid())) {
        if (!window.popup && window.width >= kFirstClientWidth &&
            window.height > kFirstClientHeight) {
            return window;
        }
    }
    return std::nullopt;
}

struct TBoardPlace {
    int left = 0, top = 0;
    double scale = 1;
};

// Where the board lies in `window` whose menu bar is `menu` pixels high,
// and at what scale: the first size's proportions, as large as fits.
TBoardPlace BoardIn(const TWindowInfo& window, int menu) {
    const int clientHeight = window.height - menu;
    const double scale = std::min(double(window.width) / kFirstClientWidth,
                                  double(clientHeight) / kFirstClientHeight);
    return {window.x, window.y + menu, scale};
}

TShownBoard ReadScaled(TProgramUnderTest& app, const TBoardPlace& place) {
    const int width = static_cast<int>(std::lround(kBoardWidth * place.scale));
    const int height = static_cast<int>(std::lround(kBoardHeight * place.scale));
    return ReadBoard(Grab(app.Dpy(), place.left, place.top, width, height), place.scale);
}

// Waits until the main window has `width`, then until its board shows
// `expected`; the place it was read at.
std::optional<TBoardPlace> WaitScaledBoard(TProgramUnderTest& app, int width, int menu,
                                           const TShownBoard& expected) {
    const long long end = NowMs() + 20000;
    while (NowMs() < end) {
        if (const auto window = MainWindowOf(app); window && window->width == width) {
            const TBoardPlace place = BoardIn(*window, menu);
            if (ReadScaled(app, place) == expected) {
                return place;
            }
        }
        SleepMs(50);
    }
    return std::nullopt;
}

void ClickScaledCell(TProgramUnderTest& app, const TBoardPlace& place, int cell) {
    const auto at = [&place](int v) { return static_cast<int>(std::lround(v * place.scale)); };
    ClickAt(app.Dpy(), place.left + at(CellCentreX(cell)), place.top + at(CellCentreY(cell)));
}

}  // namespace

TEST_F(E2eTest, ALargerWindowShowsALargerBoardThatPlays) {
    TProgramUnderTest& app = StartQuick();
    ASSERT_TRUE(app.ChooseByMouse(kGameMenu, {kPlayComputer}));  // two people
    const std::optional<TWindowInfo> first = MainWindowOf(app);
    ASSERT_TRUE(first);
    const int menu = first->height - kFirstClientHeight;
    TGameReplay replay;

    Note("the window resized to a client area of 1000 x 630: the board at 1.25");
    // At the screen's corner, so that the whole window stays on the screen.
    XMoveResizeWindow(Dpy(), first->id, 0, 0, 1000, 630 + menu);
    XSync(Dpy(), False);
    std::optional<TBoardPlace> place =
        WaitScaledBoard(app, 1000, menu, ShownFor(replay.Position()));
    ASSERT_TRUE(place) << "the board was not read at the new size";
    EXPECT_DOUBLE_EQ(place->scale, 1.25);

    Note("cells clicked at their new places play those cells");
    for (const auto& [player, number] : {std::pair{1, 3}, std::pair{2, 7}}) {
        ClickScaledCell(app, *place, player == 1 ? number : number + 9);
        replay.Play(player, number);
        place = WaitScaledBoard(app, 1000, menu, ShownFor(replay.Position()));
        ASSERT_TRUE(place) << "move " << player << "-" << number << " not shown; the screen shows "
                           << ReadScaled(app, BoardIn(*MainWindowOf(app), menu)).Describe();
    }

    if (WithWindowManager()) {
        Note("F11: full screen, the board as large as the screen allows");
        PressChord(Dpy(), {}, XK_F11, 60);
        const int screenWidth = DisplayWidth(Dpy(), DefaultScreen(Dpy()));
        const auto full = WaitScaledBoard(app, screenWidth, menu, ShownFor(replay.Position()));
        ASSERT_TRUE(full) << "no full-screen board";
        EXPECT_GT(full->scale, 1.25);
        Note("F11 again: back to 1000 x 630");
        PressChord(Dpy(), {}, XK_F11, 60);
        EXPECT_TRUE(WaitScaledBoard(app, 1000, menu, ShownFor(replay.Position())));
    }

    Note("back at the first size the board is read as always");
    XResizeWindow(Dpy(), first->id, kFirstClientWidth, first->height);
    XSync(Dpy(), False);
    EXPECT_TRUE(WaitScaledBoard(app, kFirstClientWidth, menu, ShownFor(replay.Position())));
}
