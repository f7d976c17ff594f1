// What the engine's protocol tests share: small bounds, and a fixture that
// runs command lines on one synchronous session.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_protocol.h"
#include "engine_session.h"

using TLines = std::vector<std::string>;

// Small bounds: no command of these tests may think for long.
inline TEngineBounds SmallBounds() {
    TEngineBounds bounds;
    bounds.MaxMoveTimeMs = 2000;
    bounds.MaxDepth = 40;
    bounds.TableMegabytes = 1;
    bounds.MaxTableMegabytes = 8;
    bounds.Threads = 1;
    bounds.MaxThreads = 4;
    return bounds;
}

class EngineCommandTest : public ::testing::Test {
protected:
    TLines Run(const std::string& line) { return HandleCommand(line, session_); }

    TLines Show() { return Run("d"); }

    TEngineSession session_{SmallBounds()};
};
