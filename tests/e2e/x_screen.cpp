/*
 * Asks the X server about windows and pixels, from outside the process being watched. The window
 * search walks the tree from the root's children down and keeps the topmost viewable windows whose
 * process id matches, with title and screen position read through Property. Since windows can
 * vanish during the walk, it runs under an error handler that ignores failures and is put back
 * afterwards. The picture functions copy a screen rectangle into rows of plain RGB values, which
 * can be compared or saved.
 */
#include "x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>

namespace {

// Whatever a window's property holds, as bytes; empty when absent.
std::string Property(Display* display, Window window, Atom name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The length 4096 counts 32-bit units, so at most 16384 bytes are read. A property of another
    // type than asked for comes back with no items and gives an empty string.
    if (XGetWindowProperty(display, window, name, 0, 4096, False, type, &actual, &format, &items,
                           &after, &data) != Success ||
        data == nullptr) {
        return {};
    }
    std::string value;
    if (actual != None) {
        // Xlib hands 32-bit items over as longs.
        const size_t itemSize = format == 32 ? sizeof(long) : static_cast<size_t>(format) / 8;
        value.assign(reinterpret_cast<char*>(data), items * itemSize);
    }
    XFree(data);
    return value;
}

long PidOf(Display* display, Window window) {
    const std::string value =
        Property(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL);
    if (value.size() < sizeof(long)) {
        // No process has the id -1, so a window without the property matches nothing.
        return -1;
    }
    long pid = 0;
    value.copy(reinterpret_cast<char*>(&pid), sizeof pid);
    return pid;
}

std::string TitleOf(Display* display, Window window) {
    std::string title = Property(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                                 XInternAtom(display, "UTF8_STRING", False));
    if (title.empty()) {
        title = Property(display, window, XA_WM_NAME, AnyPropertyType);
    }
    return title;
}

// Viewable means that the window and all its ancestors are mapped, so a hidden branch is dropped
// whole. The walk stops at the first window with the wanted pid: its inner windows are not listed,
// while a window manager's frame, which has another pid, is searched through to the client inside.
void Collect(Display* display, Window window, pid_t pid, std::vector<TWindowInfo>& found) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return;
    }
    if (PidOf(display, window) == pid) {
        TWindowInfo info;
        info.id = window;
        info.title = TitleOf(display, window);
        info.width = attributes.width;
        info.height = attributes.height;
        info.popup = attributes.override_redirect != 0;
        Window child = 0;
        // The attributes give a position relative to the parent, which may be a frame; translating
        // the window's own (0, 0) to the root gives the place on the screen.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &info.x, &info.y,
                              &child);
        found.push_back(info);
        return;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children != nullptr) {
        for (unsigned int i = 0; i < count; ++i) {
            Collect(display, children[i], pid, found);
        }
        XFree(children);
    }
}

// A window can go away between the tree walk and the questions about it.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

std::vector<TWindowInfo> ViewableWindowsOf(Display* display, pid_t pid) {
    auto* earlier = XSetErrorHandler(IgnoreErrors);
    std::vector<TWindowInfo> found;
    XSync(display, False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) &&
        children != nullptr) {
        for (unsigned int i = 0; i < count; ++i) {
            Collect(display, children[i], pid, found);
        }
        XFree(children);
    }
    // Errors arrive later than the requests that caused them, so the queue is emptied while
    // IgnoreErrors is still installed; otherwise a late one would reach the earlier handler.
    XSync(display, False);
    XSetErrorHandler(earlier);
    return found;
}

TImage Grab(Display* display, int x, int y, int width, int height) {
    TImage image;
    image.x = x;
    image.y = y;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width * height), 0);
    XImage* shot =
        XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (shot == nullptr) {
        // The picture keeps its full size with every pixel 0, so At stays within the vector even
        // when nothing was grabbed.
        return image;
    }
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            // Pixels lie row by row: in a picture 100 wide, (5, 2) is at index 205. The mask drops
            // the bits above the 24 colour bits, so they cannot upset comparisons.
            image.pixels[static_cast<size_t>(py * width + px)] =
                static_cast<uint32_t>(XGetPixel(shot, px, py) & 0xFFFFFF);
        }
    }
    XDestroyImage(shot);
    return image;
}

TImage GrabScreen(Display* display) {
    const int screen = DefaultScreen(display);
    return Grab(display, 0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
}

bool SavePpm(const TImage& image, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        return false;
    }
    std::fprintf(file.get(), "P6\n%d %d\n255\n", image.width, image.height);
    for (const uint32_t pixel : image.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(Red(pixel)),
                                      static_cast<unsigned char>(Green(pixel)),
                                      static_cast<unsigned char>(Blue(pixel))};
        std::fwrite(rgb, 1, 3, file.get());
    }
    return true;
}
