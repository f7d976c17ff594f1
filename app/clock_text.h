// A clock's time as the window shows it: "1:00:00", "4:58", and tenths in
// the last ten seconds ("0:09.3"), when every tenth counts.
#pragma once

#include <QString>
#include <cstdint>

QString ClockText(int64_t remainingMs);
