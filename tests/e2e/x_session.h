// A private X server (Xvfb) for one test program, with a window manager
// (openbox) if asked for, and the suite's own connection to it.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "child_process.h"

class TXSession {
public:
    // Starts the server in `workDir`; empty error when all went well.
    TXSession(const std::string& workDir, bool withWindowManager);
    ~TXSession();
    TXSession(const TXSession&) = delete;
    TXSession& operator=(const TXSession&) = delete;

    const std::string& Error() const { return error_; }
    const std::string& DisplayName() const { return displayName_; }
    Display* Dpy() const { return display_; }
    Window Root() const { return DefaultRootWindow(display_); }
    bool WithWindowManager() const { return windowManager_ != nullptr; }

    // True when Xvfb can be found on the PATH.
    static bool ServerAvailable();

private:
    bool StartServer(const std::string& workDir);
    bool StartWindowManager(const std::string& workDir);

    std::unique_ptr<TChildProcess> server_;
    std::unique_ptr<TChildProcess> windowManager_;
    Display* display_ = nullptr;
    std::string displayName_;
    std::string error_;
};
