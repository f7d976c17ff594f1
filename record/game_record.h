// Games in the players' text notation.
//
// A record file holds one or more games. A game is a block of tag lines
// `[Name "value"]`, an empty line, and the move text: `1. 87(10) 87(10)
// 2. 22 99(22) ... 0-1`. A move names the mover's cell (1..9) and the cell
// within its row where the last ball fell (1..9), then `X` for a tuz
// claim, then the mover's base in parentheses after an even capture; a
// pass is `--`. White moved first and plays the lower row here.
//
// Reading replays every move with the rules the game's Rules tag names
// (record_rules.h; the program's own without it) and refuses a game whose
// move cannot be played or disagrees with what the text says of it. Moves after
// the position where the rules end the game are read like any other: play
// on some servers goes on after a position these rules call a draw, and
// whoever replays the game learns the end from TGameReplay::EndedAfter().
// Plain C++: nothing here knows of a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "message_text.h"

// The largest record file the program opens. The readers take text of any
// size; the window refuses a larger file before reading it.
constexpr int64_t kMaxRecordFileBytes = int64_t{64} * 1024 * 1024;

// One tag line.
struct TRecordTag {
    std::string Name;
    std::string Value;
};

// A comment written after a move, without its braces.
struct TMoveComment {
    int32_t After = 0;  // the number of moves it follows, from 1
    std::string Text;   // several comments after the same move are joined by a space
};

// One game. Moves alternate, White's first: each is the mover's cell
// number 1..9, or 0 for a pass.
struct TGameRecord {
    std::vector<TRecordTag> Tags;  // in the order of the file; unknown tags kept as they are
    std::vector<int32_t> Moves;
    // The comments after moves, in the order of the moves; most games have none.
    std::vector<TMoveComment> MoveComments;
    std::string Result = "*";  // "1-0", "0-1", "1/2-1/2" or "*"
    // The comment written after the result (why the game ended, often),
    // without its braces; several are joined by a space. "" for none.
    std::string ResultComment;
    // The game's place in the file it was read from, from 1; 0 for a game
    // that was not read.
    int32_t FileNumber = 0;
    // Where the game stands in the text read (in UTF-8, after decoding):
    // from its first token up to the next game's first token or the end.
    size_t TextBegin = 0;
    size_t TextEnd = 0;

    // The value of the first tag of that name, or "" when there is none.
    std::string Tag(std::string_view name) const;
    // Changes the first tag of that name, or appends it.
    void SetTag(std::string_view name, std::string_view value);
    // Adds `text` to the comment after move `after` (from 1), parted from
    // what it holds by a space, or puts a comment there in the order of the
    // moves: comments of several kinds can go after the same move.
    void AddMoveComment(int32_t after, std::string_view text);
};

// Why a text was refused.
struct TRecordError {
    int32_t Game = 0;        // the game in the file, from 1; 0 for the file as a whole
    int32_t MoveNumber = 0;  // the move number of the token, from 1; 0 where none applies
    std::string Token;       // the offending token as it stands in the text (its first 200 bytes)
    std::string Message;     // one Russian sentence that names all of the above
    TMessage Text;           // that sentence, to be put into the person's language
};

// Reads every game of `text` (UTF-8; a byte-order mark at the start is
// skipped; Windows-1251, KOI8-R and UTF-16 with its byte-order mark are
// decoded first, see text_encoding.h). On success fills `games` and returns
// true; otherwise returns false, leaves `games` empty and says why in
// `error`. Text in none of these encodings, or that holds a NUL byte, is
// cut off in the middle of a game or holds no game at all is refused too.
// A capture may be written without its base ("87" for "87(10)"): the
// position gives the count. The Result tag is kept as written and not
// compared with the position: games end by resignation and on time too.
// Comments after a move are kept with the game (MoveComments), and so are
// those right after a game's result (ResultComment); others are skipped.
bool ReadGameRecords(std::string_view text, std::vector<TGameRecord>& games, TRecordError& error);

// Reads the games of `text` that can be read and says in `refused`, one
// error each, why the others cannot, in the order of the file. A refused
// game is skipped up to its result, or up to the tag lines of the next
// game when it has none. A game whose moves end without a result, at the
// end of the text or before the next game's tag lines, reads as unfinished
// ("*"): files from elsewhere often leave it out. False, with `error` and
// no games, only when no
// game reads: `error` is then the first game's refusal, or the refusal of
// the text as a whole (not UTF-8, binary, no game at all).
bool ReadReadableGames(std::string_view text, std::vector<TGameRecord>& games,
                       std::vector<TRecordError>& refused, TRecordError& error);

// Reads move text alone, with or without move numbers and a result, from
// the start position: "87(10) 87(10) 22". Checks as ReadGameRecords does
// a game without tags; tag lines are refused, and a result, when there is
// one, ends the text. `result`, when given, receives it ("*" for none).
bool ReadMoveText(std::string_view text, std::vector<int32_t>& moves, TRecordError& error,
                  std::string* result = nullptr);

// Writes the games in the notation: tags in their order, an empty line
// (none without tags), the move text in lines of at most 80 columns with
// its landing cells, claims and bases worked out by replaying the moves,
// and the result with its comment, if any; games are parted by an empty
// line. Reading the text back
// gives the same games for every game the reader accepts. The output is
// always readable text: a move number outside 1..9, or a cell that holds
// nothing, is written as the pass it is by the rules; a result other than
// the four is written as "*"; line breaks in tag values become spaces,
// bytes that are not UTF-8 become U+FFFD, and a tag name keeps only
// letters, digits and '_'. Moves after the end of the game are written as
// played. A comment after a move is written in braces after it, or after
// ";" at the end of its line when it holds a "}".
std::string WriteGameRecords(const std::vector<TGameRecord>& games);
