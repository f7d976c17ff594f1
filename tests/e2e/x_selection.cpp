/*
 * Plays the pasting side of the selection protocol: it asks the owner to convert the text to
 * UTF-8, waits for the answer and reads it from a property on a small window of its own. That
 * window is never mapped and lives for this one call.
 */
#include "x_selection.h"

#include <X11/Xatom.h>

#include "child_process.h"

std::string ReadSelection(Display* display, const char* name, int timeoutMs) {
    const Atom selection = XInternAtom(display, name, False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "TALVORO_E2E_PASTE", False);
    if (XGetSelectionOwner(display, selection) == None) {
        return {};
    }
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display, selection, utf8, property, window, CurrentTime);
    XFlush(display);
    std::string text;
    const long long end = NowMs() + timeoutMs;
    XEvent event{};
    while (NowMs() < end) {
        // This check does not block, so the loop can keep to its deadline even if the owner never
        // answers.
        if (!XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) {
            SleepMs(20);
            continue;
        }
        // An owner that cannot supply the text answers with no property.
        if (event.xselection.property == None) {
            break;
        }
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        // True deletes the property once it has been read completely.
        if (XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, &type,
                               &format, &items, &left, &data) == Success &&
            data != nullptr) {
            if (format == 8) {
                text.assign(reinterpret_cast<const char*>(data), items);
            }
            XFree(data);
        }
        break;
    }
    XDestroyWindow(display, window);
    XFlush(display);
    return text;
}
