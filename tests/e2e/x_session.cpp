/*
 * Brings up a private display in order: server, connection, then the window manager if wanted.
 * Each stage waits for a sign of readiness before the next, for up to 30 seconds, and a failure
 * leaves its reason in error_ instead of throwing. Whatever had been started by then stays in the
 * members, and the destructor takes it down in reverse order.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Tries the directories one by one: "/usr/bin:/bin" is cut into "/usr/bin" and then "/bin". An
// unset or empty PATH finds nothing.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string dir = rest.substr(0, colon);
        if (access((dir + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}

// Xlib's own handler ends the process on any error; a request about a
// window that has just gone is no reason to stop the suite.
int ReportError(Display* display, XErrorEvent* error) {
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error (request %d): %s\n", error->request_code, text);
    return 0;
}

}  // namespace

bool TXSession::ServerAvailable() {
    return OnPath("Xvfb");
}

TXSession::TXSession(const std::string& workDir, bool withWindowManager) {
    if (!StartServer(workDir)) {
        return;
    }
    if (withWindowManager && !StartWindowManager(workDir)) {
        return;
    }
}

TXSession::~TXSession() {
    // The order matters: the connection is closed while the server still runs, since Xlib ends the
    // process when it finds its connection broken.
    windowManager_.reset();
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
    server_.reset();
}

// Xvfb picks a free display number itself and writes it to the pipe.
bool TXSession::StartServer(const std::string& workDir) {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe for Xvfb";
        return false;
    }
    server_ = std::make_unique<TChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp", "-noreset"},
        std::map<std::string, std::string>{}, workDir + "/xvfb.log", fds[1]);
    // With this copy of the write end closed, read reports the end of the pipe if Xvfb dies;
    // otherwise the loop would wait out its full time.
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    const long long end = NowMs() + 30000;
    // The number may come in pieces, so only the newline shows that it is complete; "12\n" becomes
    // the display name ":12".
    while (NowMs() < end && number.find('\n') == std::string::npos) {
        if (poll(&wait, 1, 200) > 0) {
            char buffer[16];
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            number.append(buffer, static_cast<size_t>(got));
        }
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        error_ = "Xvfb did not start (see " + workDir + "/xvfb.log)";
        return false;
    }
    displayName_ = ":" + number.substr(0, number.find('\n'));
    // The handler holds for the whole process, not just for this connection.
    XSetErrorHandler(ReportError);
    display_ = XOpenDisplay(displayName_.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    // Input is sent through XTest, so a server without it counts as a failure even if the
    // connection opened.
    if (display_ == nullptr || !XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        error_ = "no connection with XTest to " + displayName_;
        return false;
    }
    return true;
}

// The manager is ready once it has announced itself on the root window.
bool TXSession::StartWindowManager(const std::string& workDir) {
    windowManager_ = std::make_unique<TChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable"},
        std::map<std::string, std::string>{{"DISPLAY", displayName_}, {"HOME", workDir}},
        workDir + "/openbox.log");
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    const long long end = NowMs() + 30000;
    while (NowMs() < end) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, Root(), check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                           &after, &data);
        if (data != nullptr) {
            XFree(data);
        }
        // The property holds one window id; until it is set, no items come back.
        if (items == 1) {
            return true;
        }
        // A manager that has already exited will never announce itself, so the wait ends early.
        if (!windowManager_->Running()) {
            break;
        }
        SleepMs(50);
    }
    error_ = "openbox did not start (see " + workDir + "/openbox.log)";
    return false;
}
