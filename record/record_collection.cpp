#include "record_collection.h"

#include <algorithm>

#include "text_encoding.h"

namespace {

bool HasTag(const TGameRecord& game, const TRecordTag& tag) {
    return std::any_of(game.Tags.begin(), game.Tags.end(), [&tag](const TRecordTag& own) {
        return own.Name == tag.Name && own.Value == tag.Value;
    });
}

bool IsOpenedAs(const TGameRecord& game, const TGameRecord& opened) {
    return game.Moves == opened.Moves && game.Result == opened.Result &&
           std::all_of(opened.Tags.begin(), opened.Tags.end(),
                       [&game](const TRecordTag& tag) { return HasTag(game, tag); });
}

}  // namespace

bool ReadRecordCollection(std::string_view bytes, TRecordCollection& collection) {
    collection = {};
    std::string decoded;
    std::string_view text;
    if (!TextInUtf8(bytes, decoded, text)) {
        return false;
    }
    collection.Text = std::string(text);
    std::vector<TRecordError> refused;
    TRecordError error;
    if (!ReadReadableGames(collection.Text, collection.Games, refused, error)) {
        collection = {};
        return false;
    }
    collection.GameCount = static_cast<int32_t>(collection.Games.size() + refused.size());
    return true;
}

int32_t FindOpenedGame(const TRecordCollection& collection, const TGameRecord& opened) {
    const auto& games = collection.Games;
    const auto found = std::find_if(games.begin(), games.end(), [&opened](const TGameRecord& game) {
        return IsOpenedAs(game, opened);
    });
    return found == games.end() ? -1 : static_cast<int32_t>(found - games.begin());
}

std::string WithGameAdded(const TRecordCollection& collection, const TGameRecord& game) {
    std::string text = collection.Text;
    const size_t kept = text.find_last_not_of(" \t\r\n");
    text.erase(kept == std::string::npos ? 0 : kept + 1);
    if (!text.empty()) {
        text += "\n\n";
    }
    return text + WriteGameRecords({game});
}

std::string WithGameReplaced(const TRecordCollection& collection, size_t index,
                             const TGameRecord& game) {
    const TGameRecord& old = collection.Games.at(index);
    const std::string_view text = collection.Text;
    std::string replaced(text.substr(0, old.TextBegin));
    replaced += WriteGameRecords({game});
    const std::string_view after = text.substr(old.TextEnd);
    if (!after.empty()) {
        replaced += '\n';  // the empty line between games
    }
    replaced += after;
    return replaced;
}
