#include "level.h"

namespace {

struct TLevelTag {
    ELevel Level;
    const char* Tag;
};

constexpr TLevelTag kTags[] = {
    {ELevel::Beginner, "1"},
    {ELevel::Middle, "3"},
    {ELevel::High, "5"},
    {ELevel::Master, "master"},
};

}  // namespace

std::string LevelTag(ELevel level) {
    for (const TLevelTag& entry : kTags) {
        if (entry.Level == level) {
            return entry.Tag;
        }
    }
    return {};
}

bool LevelFromTag(std::string_view tag, ELevel& level) {
    for (const TLevelTag& entry : kTags) {
        if (tag == entry.Tag) {
            level = entry.Level;
            return true;
        }
    }
    return false;
}
