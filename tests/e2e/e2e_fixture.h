// What every end-to-end test shares: a private X server (with a window
// manager in the suite's second mode), the program under test, the log of
// what the test did, and on failure a screenshot and that log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "program_under_test.h"
#include "x_session.h"

struct TE2eConfig {
    std::string program;  // the program to drive
    bool windowManager = false;
    double scale = 1;  // stretches the monkey's run time
};
TE2eConfig& E2eConfig();

class E2eTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program (again), with `arguments` on its command line,
    // and waits for its board.
    TProgramUnderTest& Start(const std::map<std::string, std::string>& extraEnv = {},
                             const std::vector<std::string>& arguments = {});
    // The same with the animations ten times quicker, where the test is
    // about the commands, not about input that meets the animations.
    TProgramUnderTest& StartQuick() { return Start({{"TALVORO_DELAY_SCALE", "0.1"}}); }
    TProgramUnderTest& App() { return *app_; }
    Display* Dpy() { return x_->Dpy(); }
    bool WithWindowManager() const { return x_->WithWindowManager(); }
    // Remembered, and printed if the test fails.
    void Note(const std::string& what);

    std::unique_ptr<TXSession> x_;
    std::unique_ptr<TProgramUnderTest> app_;
    std::string workDir_;
    std::vector<std::string> notes_;
    int starts_ = 0;
};
