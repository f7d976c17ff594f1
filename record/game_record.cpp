#include "game_record.h"

std::string TGameRecord::Tag(std::string_view name) const {
    for (const TRecordTag& tag : Tags) {
        if (tag.Name == name) {
            return tag.Value;
        }
    }
    return {};
}

void TGameRecord::SetTag(std::string_view name, std::string_view value) {
    for (TRecordTag& tag : Tags) {
        if (tag.Name == name) {
            tag.Value = std::string(value);
            return;
        }
    }
    Tags.push_back({std::string(name), std::string(value)});
}
