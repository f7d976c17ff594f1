// Placeholder until the reader and writer land: refuses every text.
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

bool ReadGameRecords(std::string_view, std::vector<TGameRecord>& games, TRecordError& error) {
    games.clear();
    error = {};
    error.Message = "not implemented";
    return false;
}

bool ReadMoveText(std::string_view, std::vector<int32_t>& moves, TRecordError& error) {
    moves.clear();
    error = {};
    error.Message = "not implemented";
    return false;
}

std::string WriteGameRecords(const std::vector<TGameRecord>&) {
    return {};
}
