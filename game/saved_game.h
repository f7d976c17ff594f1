// The game as record files hold it: the record written when it is saved,
// a game taken from a record that was read, and the kept game, a record
// with tags of this program's own that brings the game back exactly as it
// was at the next start.
#pragma once

#include <optional>
#include <string>

#include "game.h"
#include "game_record.h"

struct TAnalysedGame;  // game_analysis.h

// The game as a record: the opened game's tags, or new ones naming the
// players in `language` ("Вы", "Компьютер (уровень 3)", "Игрок №1" in
// the source language); `today` is the date tag's value ("2026.12.17"). The
// program reads these names nowhere: an opened game keeps the names it
// was opened with, and the kept game names its players again from its way
// of play. The rules are named where they are not the program's own, and a
// game on a clock has its time control and the time after each move.
// Where one player moved twice in a row (a game kept by an earlier version,
// where a take-back did not give the turn back), the other one's pass in
// between keeps every position as it was.
TGameRecord RecordOf(const TGame& game, const std::string& today,
                     const TTranslation& language = SourceLanguage);

// The name the program writes for `player` of a game of its own, from its
// way of play: "Вы", "Компьютер (уровень 3)", "Компьютер (мастер)",
// "Игрок №1".
TMessage PlayerName(const TGame& game, int32_t player);

// Puts the record's game in `game`, to be played on by two people, with
// its tags. Moves after the position where the rules end the game are
// kept as they were played, and the game counts as finished. True: every
// record that was read can be loaded; `why` would say why not.
bool LoadRecord(const TGameRecord& record, TGame& game, TMessage& why);

// The kept game's text: the record with the way of play, the level, whose
// turn it is, whether the game has begun or ended, and every filed move
// with its mover and the cell it named. A game that went on after the
// rules ended it is kept up to that end: the kept game holds only what
// this program plays.
// With `analysed`, the analysis of its moves goes along as the comments a
// saved game has, so that it comes back with the game.
std::string KeptGameText(const TGame& game, const std::string& today,
                         const TTranslation& language = SourceLanguage,
                         const TAnalysedGame* analysed = nullptr);

// Puts the kept game of `text` in `game`, with the way of play and the
// level it was kept with. False, with `why`, for a text this program did
// not keep; `game` is then left as it was.
bool RestoreKeptGame(const std::string& text, TGame& game, TMessage& why);
// The analysis kept with the game of `text`, restored in `game`.
std::optional<TAnalysedGame> KeptAnalysis(const std::string& text, const TGame& game);
