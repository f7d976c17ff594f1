#include "e2e_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

TE2eConfig& E2eConfig() {
    static TE2eConfig config;
    return config;
}

void E2eTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvoro-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    workDir_ = pattern;
    x_ = std::make_unique<TXSession>(workDir_, E2eConfig().windowManager);
    ASSERT_EQ(x_->Error(), "");
}

void E2eTest::TearDown() {
    if (HasFailure()) {
        const std::string shot = workDir_ + "/failure.ppm";
        if (x_ && x_->Dpy() != nullptr) {
            SavePpm(GrabScreen(x_->Dpy()), shot);
        }
        std::cerr << "---- what the test did ("
                  << (E2eConfig().windowManager ? "openbox" : "no window manager") << "):\n";
        for (const std::string& note : notes_) {
            std::cerr << "  " << note << "\n";
        }
        std::cerr << "---- screenshot: " << shot << "\n---- program output: " << workDir_
                  << "/program.log\n";
    }
    app_.reset();
    x_.reset();
    if (!HasFailure()) {
        std::error_code ignored;
        std::filesystem::remove_all(workDir_, ignored);
    }
}

TProgramUnderTest& E2eTest::Start(const std::map<std::string, std::string>& extraEnv,
                                  const std::vector<std::string>& arguments) {
    app_.reset();
    ++starts_;
    Note("start the program (" + std::to_string(starts_) + ")");
    app_ = std::make_unique<TProgramUnderTest>(*x_, E2eConfig().program, workDir_, extraEnv,
                                               arguments);
    if (app_->WaitMainWindow().id == 0) {
        // Nothing the test goes on to do would mean anything.
        throw std::runtime_error("the main window never showed the board (see " + workDir_ +
                                 "/program.log)");
    }
    return *app_;
}

void E2eTest::Note(const std::string& what) {
    notes_.push_back(what);
}
