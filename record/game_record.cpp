#include "game_record.h"

#include <algorithm>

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

void TGameRecord::AddMoveComment(int32_t after, std::string_view text) {
    auto place =
        std::find_if(MoveComments.begin(), MoveComments.end(),
                     [after](const TMoveComment& comment) { return comment.After >= after; });
    if (place != MoveComments.end() && place->After == after) {
        place->Text += place->Text.empty() ? "" : " ";
        place->Text += text;
        return;
    }
    MoveComments.insert(place, {after, std::string(text)});
}
