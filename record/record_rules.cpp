#include "record_rules.h"

#include <algorithm>
#include <optional>

#include "game_replay.h"

namespace {

std::optional<ERules> TaggedRules(const TGameRecord& game) {
    for (const TRecordTag& tag : game.Tags) {
        if (tag.Name == kRulesTag) {
            return RulesNamed(tag.Value);
        }
    }
    return std::nullopt;
}

// Whether the game's moves, played by the program's rules, stop where the
// tournament rules end the game without ever passing, which they never do.
bool EndsByTournamentRules(const std::vector<int32_t>& moves) {
    TGameReplay replay;
    for (const int32_t number : moves) {
        if (replay.Play(number).Balls == 0) {
            return false;
        }
    }
    return replay.EndedAfter() < 0 && NonEmptyCells(replay.Position(), replay.Mover()) == 0;
}

}  // namespace

ERules RecordRules(const TGameRecord& game) {
    if (const std::optional<ERules> tagged = TaggedRules(game)) {
        return *tagged;
    }
    if (game.Result != "*" && EndsByTournamentRules(game.Moves)) {
        return ERules::Tournament;
    }
    return ERules::Program;
}

void SetRecordRules(TGameRecord& game, ERules rules) {
    if (rules == ERules::Tournament) {
        game.SetTag(kRulesTag, RulesName(rules));
        return;
    }
    auto& tags = game.Tags;
    tags.erase(std::remove_if(tags.begin(), tags.end(),
                              [](const TRecordTag& tag) { return tag.Name == kRulesTag; }),
               tags.end());
}
