/*
 * Feeds pointer, button and key events to the X server as if they came from the devices, so they
 * reach whichever window the pointer or the focus is on. The close request is the exception: it is
 * a message to one given window. Each step is flushed at once, because the sleeps between steps
 * mean nothing while requests wait in Xlib's buffer.
 */
#include "x_input.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "child_process.h"

void MovePointer(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
}

void ClickAt(Display* display, int x, int y, int holdMs) {
    MovePointer(display, x, y);
    SleepMs(15);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    // Without this flush the press could leave together with the release, and the button would not
    // be held for holdMs.
    XFlush(display);
    SleepMs(holdMs);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void KeyDown(Display* display, KeySym key) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
    XFlush(display);
}

void KeyUp(Display* display, KeySym key) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, CurrentTime);
    XFlush(display);
}

void PressChord(Display* display, const std::vector<KeySym>& modifiers, KeySym key, int holdMs,
                int gapMs) {
    for (const KeySym modifier : modifiers) {
        KeyDown(display, modifier);
        SleepMs(gapMs);
    }
    KeyDown(display, key);
    SleepMs(holdMs);
    KeyUp(display, key);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
        SleepMs(gapMs);
        KeyUp(display, *modifier);
    }
}

void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

void TypeText(Display* display, const std::string& text) {
    for (const char character : text) {
        // Latin-1 keysyms equal their characters.
        const KeySym key = static_cast<KeySym>(static_cast<unsigned char>(character));
        const KeyCode code = XKeysymToKeycode(display, key);
        // Level 0 is the key without modifiers: for 'A' it gives 'a', which differs, so Shift is
        // held; for 'a' it matches and no modifier is needed.
        const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != key;
        PressChord(display, shifted ? std::vector<KeySym>{XK_Shift_L} : std::vector<KeySym>{}, key,
                   30, 10);
        SleepMs(15);
    }
}
