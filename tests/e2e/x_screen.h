// What the X server shows: the windows of a process, their titles and
// places, and the pixels of the screen.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct TWindowInfo {
    Window id = 0;
    std::string title;  // _NET_WM_NAME, else WM_NAME
    int x = 0, y = 0;   // the client area's top-left corner on the screen
    int width = 0, height = 0;
    bool popup = false;  // override-redirect: a menu, a tool tip
};

// Every mapped client window of process `pid`, found by _NET_WM_PID,
// with or without a window manager's frames around them.
std::vector<TWindowInfo> ViewableWindowsOf(Display* display, pid_t pid);

// 0xRRGGBB pixels of a rectangle of the screen.
struct TImage {
    int x = 0, y = 0, width = 0, height = 0;  // where on the screen
    std::vector<uint32_t> pixels;
    uint32_t At(int px, int py) const { return pixels[static_cast<size_t>(py * width + px)]; }
    bool operator==(const TImage& other) const { return pixels == other.pixels; }
};

TImage Grab(Display* display, int x, int y, int width, int height);
TImage GrabScreen(Display* display);
// A binary PPM; false when it could not be written.
bool SavePpm(const TImage& image, const std::string& path);

inline int Red(uint32_t pixel) {
    return static_cast<int>((pixel >> 16) & 0xFF);
}
inline int Green(uint32_t pixel) {
    return static_cast<int>((pixel >> 8) & 0xFF);
}
inline int Blue(uint32_t pixel) {
    return static_cast<int>(pixel & 0xFF);
}
