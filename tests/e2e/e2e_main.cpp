// The end-to-end suite's entry: which program to drive, with or without a
// window manager. Without Xvfb it skips (exit status 77) with a message.
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>

#include "e2e_fixture.h"
#include "x_session.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TE2eConfig& config = E2eConfig();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--program=", 0) == 0) {
            config.program = arg.substr(std::strlen("--program="));
        } else if (arg == "--wm") {
            config.windowManager = true;
        } else if (arg.rfind("--scale=", 0) == 0) {
            config.scale = std::stod(arg.substr(std::strlen("--scale=")));
        }
    }
    if (config.program.empty()) {
        std::cerr << "usage: " << argv[0] << " --program=PATH [--wm] [--scale=N] [gtest options]\n";
        return 2;
    }
    if (!TXSession::ServerAvailable()) {
        std::cout << "Xvfb is not installed: the end-to-end tests are skipped\n";
        return 77;
    }
    if (config.windowManager && system("command -v openbox >/dev/null 2>&1") != 0) {
        std::cout
            << "openbox is not installed: the end-to-end tests with a window manager are skipped\n";
        return 77;
    }
    return RUN_ALL_TESTS();
}
