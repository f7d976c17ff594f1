// The computer's level: how far it looks ahead, or the master.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class ELevel { Beginner, Middle, High, Master };

// The half-moves the three levels look ahead: 1, 3 and 5; 0 for the
// master, which thinks by time.
constexpr int32_t LookAhead(ELevel level) {
    switch (level) {
        case ELevel::Beginner:
            return 1;
        case ELevel::Middle:
            return 3;
        case ELevel::High:
            return 5;
        case ELevel::Master:
            break;
    }
    return 0;
}

// How the level is written in the settings and the kept game: "1", "3",
// "5" or "master".
std::string LevelTag(ELevel level);
// The level written as `tag`; false, with `level` as it was, for anything else.
bool LevelFromTag(std::string_view tag, ELevel& level);
