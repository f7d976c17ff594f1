// The record reader on any bytes: it never crashes or hangs, a refusal
// leaves no games and a readable message, and whatever it accepts is
// written and read back unchanged. Reading only the games that read gives
// every game the strict reader gives, and games that read strictly once
// written.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game_record.h"
#include "text_check.h"

namespace {

bool SameGames(const std::vector<TGameRecord>& a, const std::vector<TGameRecord>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].Moves != b[i].Moves || a[i].Result != b[i].Result ||
            a[i].Tags.size() != b[i].Tags.size() ||
            a[i].MoveComments.size() != b[i].MoveComments.size()) {
            return false;
        }
        for (size_t t = 0; t < a[i].Tags.size(); ++t) {
            if (a[i].Tags[t].Name != b[i].Tags[t].Name ||
                a[i].Tags[t].Value != b[i].Tags[t].Value) {
                return false;
            }
        }
    }
    return true;
}

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckRefusal(const TRecordError& error) {
    Require(!error.Message.empty());
    Require(ValidUtf8Prefix(error.Message) == error.Message.size());
    Require(ValidUtf8Prefix(error.Token) == error.Token.size());
}

void CheckGames(std::string_view text) {
    std::vector<TGameRecord> games;
    TRecordError error;
    if (!ReadGameRecords(text, games, error)) {
        Require(games.empty());
        CheckRefusal(error);
        return;
    }
    Require(!games.empty());
    const std::string written = WriteGameRecords(games);
    std::vector<TGameRecord> again;
    Require(ReadGameRecords(written, again, error));
    Require(SameGames(games, again));
    Require(WriteGameRecords(again) == written);
}

void CheckReadableGames(std::string_view text) {
    std::vector<TGameRecord> games;
    std::vector<TRecordError> refused;
    TRecordError error;
    if (!ReadReadableGames(text, games, refused, error)) {
        Require(games.empty() && refused.empty());
        CheckRefusal(error);
        std::vector<TGameRecord> strict;
        Require(!ReadGameRecords(text, strict, error));
        return;
    }
    Require(!games.empty());
    for (const TRecordError& refusal : refused) {
        CheckRefusal(refusal);
    }
    // Whatever the strict reader takes, this one takes alike; it takes more
    // (games without a result, read as unfinished).
    std::vector<TGameRecord> strict;
    if (ReadGameRecords(text, strict, error)) {
        Require(refused.empty() && SameGames(games, strict));
    }
    Require(ReadGameRecords(WriteGameRecords(games), strict, error));
    Require(SameGames(games, strict));
}

void CheckMoveText(std::string_view text) {
    std::vector<int32_t> moves;
    TRecordError error;
    if (!ReadMoveText(text, moves, error)) {
        Require(moves.empty());
        CheckRefusal(error);
        return;
    }
    TGameRecord game;
    game.Moves = moves;
    std::vector<TGameRecord> again;
    Require(ReadGameRecords(WriteGameRecords({game}), again, error));
    Require(again.size() == 1 && again[0].Moves == moves);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckGames(text);
    CheckReadableGames(text);
    CheckMoveText(text);
    return 0;
}
