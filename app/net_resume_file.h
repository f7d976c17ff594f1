// The network game's resume record on disk, beside the kept game: written
// when a network game begins or learns the friend's name, gone once the
// game is over or left.
#pragma once

#include <optional>

#include "remote_resume.h"

// Nothing when there is none, or what is there is not a record this
// program wrote (it is read as outside input).
std::optional<TRemoteResume> ReadKeptNetGame();
void KeepNetGame(const TRemoteResume& resume);
void ForgetNetGame();
