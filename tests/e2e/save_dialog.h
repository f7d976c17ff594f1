// Saving through the file dialog as a person does: the name typed over the
// one suggested, and the dialog's own question whether to replace a file.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "program_under_test.h"

// Waits for the file dialog titled `title`, types `path` into its name
// field over what it suggests and presses Return; `dialog` is its window.
::testing::AssertionResult TypePath(TProgramUnderTest& app, const std::string& title,
                                    const std::string& path, Window& dialog);

// The box the file dialog `dialog` opens over itself (its question whether
// to replace the file), once it is on the screen.
std::optional<TWindowInfo> WaitQuestionOver(TProgramUnderTest& app, Window dialog);

// Clicks the question's other button than its default "No": "Yes".
::testing::AssertionResult AnswerReplaceYes(TProgramUnderTest& app, const TWindowInfo& question);
