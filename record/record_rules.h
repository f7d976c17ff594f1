// Which rules a game of a record is played by: the Rules tag, and for a
// game without it the one decision of what its moves need.
#pragma once

#include <string_view>

#include "game_record.h"
#include "rules_kind.h"

// The tag that names a game's rules: `[Rules "tournament"]`. Games of the
// program's own rules go without it, so their files stay as they were.
constexpr std::string_view kRulesTag = "Rules";

// The rules of `game`: those its Rules tag names, in any case. Without
// the tag (or with a word it does not know) the tournament rules when the
// game needs them, the program's own otherwise. It needs them when its
// moves end where the tournament rules end the game and the file gives
// that end a result: the side to move has no ball, the result is not "*",
// the program's rules had not ended the game by then, and nobody passed
// (the tournament rules have no pass: a side without a ball has ended the
// game, and one with a ball must sow). Online
// servers write such games, `0-1 {zero}`; the program's own rules would
// have the player without a ball pass and play on.
ERules RecordRules(const TGameRecord& game);

// Names `rules` in `game`: the tag for the tournament rules, no tag for
// the program's own.
void SetRecordRules(TGameRecord& game, ERules rules);
