#include "program_under_test.h"

#include <sys/stat.h>

#include <algorithm>

#include <X11/keysym.h>

#include "window_parts.h"
#include "x_input.h"

namespace {
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 504;

bool IsMainWindow(const TWindowInfo& window) {
    return window.width == kClientWidth && window.height > kClientHeight;
}

// A cell shows at most 28 balls, so a fuller one hides some.
bool HoldsAllBalls(const TShownBoard& shown) {
    for (int cell = 1; cell <= 18; ++cell) {
        if (shown.cells[cell] == 28) {
            return true;
        }
    }
    return shown.Total() == 162;
}
}  // namespace

TProgramUnderTest::TProgramUnderTest(TXSession& x, const std::string& program,
                                     const std::string& workDir,
                                     const std::map<std::string, std::string>& extraEnv,
                                     const std::vector<std::string>& arguments)
    : x_(x) {
    // A fresh home: nothing the program keeps between runs leaks in.
    const std::string home = workDir + "/home";
    for (const std::string& dir : {home, home + "/.config", home + "/.local",
                                   home + "/.local/share", home + "/.cache", workDir + "/run"}) {
        mkdir(dir.c_str(), 0700);
    }
    std::map<std::string, std::string> env{
        {"DISPLAY", x.DisplayName()},
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + "/.config"},
        {"XDG_DATA_HOME", home + "/.local/share"},
        {"XDG_CACHE_HOME", home + "/.cache"},
        {"XDG_RUNTIME_DIR", workDir + "/run"},
        {"QT_QPA_PLATFORM", "xcb"},
        {"WAYLAND_DISPLAY", ""},
        {"QT_SCALE_FACTOR", ""},
        {"QT_AUTO_SCREEN_SCALE_FACTOR", ""},
        // The program speaks the system's language until one is chosen:
        // a system that names none, whatever the machine speaks.
        {"LANG", "C.UTF-8"},
        {"LC_ALL", ""},
        {"LC_MESSAGES", ""},
        {"LANGUAGE", ""},
    };
    for (const auto& [name, value] : extraEnv) {
        env[name] = value;
    }
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    process_ = std::make_unique<TChildProcess>(command, env, workDir + "/program.log");
}

std::optional<TWindowInfo> TProgramUnderTest::MainWindow() {
    for (const TWindowInfo& window : ViewableWindowsOf(Dpy(), process_->Pid())) {
        if (IsMainWindow(window)) {
            return window;
        }
    }
    return std::nullopt;
}

std::vector<TWindowInfo> TProgramUnderTest::OtherWindows() {
    std::vector<TWindowInfo> others;
    for (const TWindowInfo& window : ViewableWindowsOf(Dpy(), process_->Pid())) {
        if (!IsMainWindow(window) && !window.popup) {
            others.push_back(window);
        }
    }
    return others;
}

std::vector<TWindowInfo> TProgramUnderTest::Popups() {
    std::vector<TWindowInfo> popups;
    for (const TWindowInfo& window : ViewableWindowsOf(Dpy(), process_->Pid())) {
        if (window.popup) {
            popups.push_back(window);
        }
    }
    return popups;
}

TWindowInfo TProgramUnderTest::WaitMainWindow(int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    while (NowMs() < end && process_->Running()) {
        if (auto window = MainWindow()) {
            main_ = *window;
            // Painted: all the balls are on the screen, in the start
            // position or in the game the program kept from its last run.
            if (HoldsAllBalls(ReadShownBoard())) {
                return main_;
            }
        }
        SleepMs(50);
    }
    return {};
}

std::optional<TWindowInfo> TProgramUnderTest::WaitWindow(const std::string& title, int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    do {
        for (const TWindowInfo& window : OtherWindows()) {
            if (title.empty() || window.title == title) {
                return window;
            }
        }
        SleepMs(30);
    } while (NowMs() < end && process_->Running());
    return std::nullopt;
}

bool TProgramUnderTest::WaitNoOtherWindow(int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    do {
        if (OtherWindows().empty()) {
            return true;
        }
        SleepMs(30);
    } while (NowMs() < end);
    return false;
}

int TProgramUnderTest::BoardLeft() {
    return main_.x;
}

int TProgramUnderTest::BoardTop() {
    return main_.y + main_.height - kClientHeight;  // below the menu bar
}

TImage TProgramUnderTest::GrabBoard() {
    return Grab(Dpy(), BoardLeft(), BoardTop(), kBoardWidth, kBoardHeight);
}

TShownBoard TProgramUnderTest::ReadShownBoard() {
    return ReadBoard(GrabBoard());
}

int TProgramUnderTest::ListRows() {
    return CountListRows(GrabList());
}

TImage TProgramUnderTest::GrabList() {
    return Grab(Dpy(), BoardLeft() + kListLeft, BoardTop(), kListWidth, kClientHeight);
}

TShownBoard TProgramUnderTest::WaitBoardAtRest(int settleMs, int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    TImage last = GrabBoard();
    long long stableSince = NowMs();
    while (NowMs() < end) {
        SleepMs(50);
        TImage now = GrabBoard();
        if (!(now == last)) {
            last = std::move(now);
            stableSince = NowMs();
        } else if (NowMs() - stableSince >= settleMs) {
            break;
        }
    }
    return ReadBoard(last);
}

bool TProgramUnderTest::WaitBoard(const TShownBoard& expected, int rows, int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    do {
        if (ReadShownBoard() == expected && (rows < 0 || ListRows() == rows)) {
            // Still so a moment later: not a picture in passing.
            SleepMs(120);
            if (ReadShownBoard() == expected && (rows < 0 || ListRows() == rows)) {
                return true;
            }
        }
        SleepMs(40);
    } while (NowMs() < end);
    return false;
}

void TProgramUnderTest::ClickCell(int cell) {
    ClickAt(Dpy(), BoardLeft() + CellCentreX(cell), BoardTop() + CellCentreY(cell));
}

bool TProgramUnderTest::AnswerBox(const std::string& title, const std::string& button,
                                  int timeoutMs) {
    const auto box = WaitWindow(title, timeoutMs);
    if (!box) {
        return false;
    }
    SleepMs(100);  // drawn
    const std::vector<TButtonPlace> buttons =
        FindButtons(Grab(Dpy(), box->x, box->y, box->width, box->height));
    if (buttons.empty()) {
        return false;
    }
    const TButtonPlace* target = &buttons.front();
    for (const TButtonPlace& place : buttons) {
        // "Да" is the default button, "Нет" the other one.
        if ((button == "Да") == place.isDefault) {
            target = &place;
        }
    }
    ClickAt(Dpy(), box->x + target->x, box->y + target->y);
    const long long end = NowMs() + timeoutMs;
    while (NowMs() < end && process_->Running()) {
        bool open = false;
        for (const TWindowInfo& window : OtherWindows()) {
            open = open || window.id == box->id;
        }
        if (!open) {
            return true;
        }
        SleepMs(30);
    }
    return !process_->Running();
}

std::optional<TWindowInfo> TProgramUnderTest::WaitMenu(const std::vector<Window>& known,
                                                       int timeoutMs) {
    const long long end = NowMs() + timeoutMs;
    do {
        for (const TWindowInfo& window : Popups()) {
            if (std::find(known.begin(), known.end(), window.id) == known.end()) {
                SleepMs(80);  // drawn
                return window;
            }
        }
        SleepMs(30);
    } while (NowMs() < end);
    return std::nullopt;
}

bool TProgramUnderTest::OpenMenu(int title, std::vector<Window>& known) {
    for (const TWindowInfo& window : Popups()) {
        known.push_back(window.id);
    }
    const int barHeight = main_.height - kClientHeight;
    const std::vector<int> titles = FindMenuTitles(Grab(Dpy(), main_.x, main_.y, 300, barHeight));
    if (static_cast<int>(titles.size()) <= title) {
        return false;
    }
    ClickAt(Dpy(), main_.x + titles[static_cast<size_t>(title)], main_.y + barHeight / 2);
    return true;
}

bool TProgramUnderTest::ChooseByMouse(int title, const std::vector<int>& items) {
    std::vector<Window> known;
    if (!OpenMenu(title, known)) {
        return false;
    }
    for (size_t level = 0; level < items.size(); ++level) {
        const auto menu = WaitMenu(known);
        if (!menu) {
            return false;
        }
        known.push_back(menu->id);
        const std::vector<int> rows =
            FindMenuItems(Grab(Dpy(), menu->x, menu->y, menu->width, menu->height));
        if (static_cast<int>(rows.size()) <= items[level]) {
            return false;
        }
        const int x = menu->x + menu->width / 2;
        const int y = menu->y + rows[static_cast<size_t>(items[level])];
        if (level + 1 < items.size()) {
            MovePointer(Dpy(), x, y);  // the submenu opens on hovering
        } else {
            ClickAt(Dpy(), x, y);
        }
    }
    WaitMenusClosed();
    return true;
}

bool TProgramUnderTest::ChooseByKeys(int title, const std::vector<int>& items) {
    // Alt pressed and released alone puts the keyboard on the menu bar;
    // Right moves along it, Down opens the menu with its first item lit.
    // The pointer goes to the window's bottom right corner first, far from
    // the menus: a menu that opens under it lights the item it rests on,
    // and the arrows would count from there. It stays in the window, for
    // without a window manager the keys go where the pointer is.
    if (const auto window = MainWindow()) {
        MovePointer(Dpy(), window->x + window->width - 10, window->y + window->height - 10);
        SleepMs(50);
    }
    std::vector<Window> known;
    for (const TWindowInfo& window : Popups()) {
        known.push_back(window.id);
    }
    PressChord(Dpy(), {}, XK_Alt_L, 60);
    SleepMs(150);
    for (int i = 0; i < title; ++i) {
        PressChord(Dpy(), {}, XK_Right, 40);
        SleepMs(50);
    }
    PressChord(Dpy(), {}, XK_Down, 40);
    if (!WaitMenu(known)) {
        return false;
    }
    for (size_t level = 0; level < items.size(); ++level) {
        for (int i = 0; i < items[level]; ++i) {
            PressChord(Dpy(), {}, XK_Down, 40);
            SleepMs(30);
        }
        if (level + 1 < items.size()) {
            PressChord(Dpy(), {}, XK_Right, 40);
            SleepMs(150);
        }
    }
    PressChord(Dpy(), {}, XK_Return, 40);
    WaitMenusClosed();
    return true;
}

void TProgramUnderTest::WaitMenusClosed(int timeoutMs) {
    // A chosen item closes its menus a moment later, as the program gets to
    // it. A click that came before then would only close the menu (a menu
    // keeps the click that closes it), and a key would go to the menu.
    const long long end = NowMs() + timeoutMs;
    while (NowMs() < end && !Popups().empty()) {
        SleepMs(30);
    }
}
