#include "saved_game.h"

#include <sstream>

#include "clock_record.h"
#include "fallen_flag.h"
#include "game_analysis.h"
#include "record_rules.h"

namespace {

const char* const kPlayTag = "TalvoroPlay";
const char* const kLevelTag = "TalvoroLevel";
const char* const kTurnTag = "TalvoroTurn";
const char* const kStartedTag = "TalvoroStarted";
const char* const kFinishedTag = "TalvoroFinished";
const char* const kMovesTag = "TalvoroMoves";
const char* const kOpenedTag = "TalvoroOpened";
const char* const kLostOnTimeTag = "TalvoroLostOnTime";
const char* const kOwnTagPrefix = "Talvoro";

const TTextSource kNotKept =
    TALVORO_TEXT("SavedGame", "Файл не похож на игру, сохранённую этой программой.");

bool IsOwnTag(const TRecordTag& tag) {
    return tag.Name.rfind(kOwnTagPrefix, 0) == 0;
}

std::string ResultText(int32_t result, int32_t first) {
    if (result == 0) {
        return "*";
    }
    if (result == 3) {
        return "1/2-1/2";
    }
    return result == first ? "1-0" : "0-1";
}

// The notation's moves for filed moves: the players take turns, so a
// second move in a row of one player (kept by an earlier version, where a
// take-back left the turn) gets the other's pass before it. With `game`,
// `leftAfter` gets the mover's time after each notation move, -1 after an
// inserted pass.
std::vector<int32_t> NotationMoves(const std::vector<TMoveRecord>& moves,
                                   const TGame* game = nullptr,
                                   std::vector<int64_t>* leftAfter = nullptr) {
    std::vector<int32_t> notation;
    int32_t expected = moves.empty() ? 1 : moves.front().Player;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const TMoveRecord& move = moves[i];
        if (move.Player != expected) {
            notation.push_back(0);
            if (leftAfter != nullptr) {
                leftAfter->push_back(-1);
            }
        }
        notation.push_back(move.Balls > 0 ? move.StartNumber : 0);
        if (leftAfter != nullptr && game != nullptr) {
            leftAfter->push_back(
                game->ClockAfter(static_cast<int32_t>(i) + 1).RemainingMs[move.Player]);
        }
        expected = OtherPlayer[move.Player];
    }
    return notation;
}

// The time each player had left after each filed move, -1 for the passes
// that NotationMoves inserts; read back for the filed moves alone.
std::vector<int64_t> FiledTimes(const std::vector<int64_t>& notationTimes,
                                const std::vector<TMoveRecord>& moves) {
    std::vector<int64_t> filed;
    int32_t expected = moves.empty() ? 1 : moves.front().Player;
    std::size_t at = 0;
    for (const TMoveRecord& move : moves) {
        at += move.Player != expected ? 1 : 0;
        filed.push_back(at < notationTimes.size() ? notationTimes[at] : -1);
        ++at;
        expected = OtherPlayer[move.Player];
    }
    return filed;
}

const char* Flag(bool value) {
    return value ? "1" : "0";
}

bool ReadFlag(const TGameRecord& record, const char* name, bool& value) {
    const std::string text = record.Tag(name);
    value = text == "1";
    return text == "0" || text == "1";
}

// "1-3 2-0 1-7": each filed move as its mover and the cell it named.
std::string MovesText(const std::vector<TMoveRecord>& moves) {
    std::string text;
    for (const TMoveRecord& move : moves) {
        text += (text.empty() ? "" : " ") + std::to_string(move.Player) + "-" +
                std::to_string(move.StartNumber);
    }
    return text;
}

// The filed moves of MovesText, played again; false for anything else and
// for moves after the end of the game.
bool ReadMoves(const std::string& text, ERules rules, std::vector<TMoveRecord>& moves) {
    TGameReplay replay(rules);
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        int32_t player = 0;
        int32_t number = -1;
        char dash = 0;
        std::istringstream parts(word);
        if (!(parts >> player >> dash >> number) || dash != '-' || parts.peek() != EOF ||
            !IsPlayer(player) || number < 0 || number > kRowCells || replay.Result() != 0) {
            return false;
        }
        replay.Play(player, number);
    }
    moves = replay.Records();
    return true;
}

// A game that went on after the rules ended it, opened from a file, is
// kept only up to that end, with the result there.
void CutAtTheEnd(const TGame& game, TGameRecord& record, std::vector<TMoveRecord>& moves) {
    const int32_t end = game.EndedAfter();
    if (end < 0 || end >= game.Moves()) {
        return;
    }
    moves.resize(static_cast<size_t>(end));
    record.Moves = NotationMoves(moves);
    record.Result = ResultText(StateGameResult(game.PositionAfter(end)), moves.front().Player);
    record.SetTag("Result", record.Result);
    record.ResultComment.clear();
}

// A game the players ended by their word, a resignation or a draw
// agreed, comes back over with its result and the comment that says how.
void RestoreWordResult(const TGameRecord& record, int32_t first, TGame& game) {
    const int32_t result = record.Result == "1/2-1/2" ? 3
                           : record.Result == "1-0"   ? first
                           : record.Result == "0-1"   ? OtherPlayer[first]
                                                      : 0;
    if (result != 0) {
        game.EndByWord(result);
        game.SetOpenedResult(TOpenedResult::Of(record));
    }
}

}  // namespace

TMessage PlayerName(const TGame& game, int32_t player) {
    if (!game.PlayComputer()) {
        return TMessage(TALVORO_TEXT("SavedGame", "Игрок №%1"),
                        {TMessage::Plain(std::to_string(player))});
    }
    if (player == 1) {
        return TALVORO_TEXT("SavedGame", "Вы");
    }
    if (game.Level() == ELevel::Master) {
        return TALVORO_TEXT("SavedGame", "Компьютер (мастер)");
    }
    return TMessage(TALVORO_TEXT("SavedGame", "Компьютер (уровень %1)"),
                    {TMessage::Plain(std::to_string(LookAhead(game.Level())))});
}

TGameRecord RecordOf(const TGame& game, const std::string& today, const TTranslation& language) {
    const std::vector<TMoveRecord> moves = game.FiledMoves();
    const int32_t first = moves.empty() ? 1 : moves.front().Player;
    TGameRecord record;
    record.Tags = game.OpenedTags();
    if (record.Tags.empty()) {
        record.SetTag("Event", "Talvoro");
        record.SetTag("Site", "Talvoro");
        record.SetTag("Date", today);
        record.SetTag("White", PlayerName(game, first).Text(language));
        record.SetTag("Black", PlayerName(game, OtherPlayer[first]).Text(language));
    }
    record.Result = ResultText(game.Result(), first);
    record.SetTag("Result", record.Result);
    std::vector<int64_t> leftAfter;
    record.Moves = NotationMoves(moves, &game, &leftAfter);
    SetRecordRules(record, game.Rules());
    if (game.TimeControl().HasClock()) {
        AddClockToRecord(game.TimeControl(), leftAfter, record);
    }
    // A game that ended by resignation or on time is over, though not by
    // the rules: while it is as it was opened, it keeps its own result.
    game.OpenedResult().ApplyTo(record);
    return record;
}

bool LoadRecord(const TGameRecord& record, TGame& game, TMessage& /*why*/) {
    TGameReplay replay(RecordRules(record));
    for (const int32_t number : record.Moves) {
        replay.Play(number);
    }
    game.Load(replay.Records(), replay.EndedAfter() >= 0, replay.Rules());
    game.LoadClocks(ControlInRecord(record), ClockTimesInRecord(record));
    std::vector<TRecordTag> tags;
    for (const TRecordTag& tag : record.Tags) {
        // Tags of this program's own kept game describe another session.
        if (!IsOwnTag(tag)) {
            tags.push_back(tag);
        }
    }
    game.SetOpenedTags(std::move(tags));
    game.SetOpenedResult(TOpenedResult::Of(record));
    // A game from a file is usually one between two people; each row is
    // played by a click until the person switches the computer on.
    game.SetPlayComputer(false);
    return true;
}

std::string KeptGameText(const TGame& game, const std::string& today, const TTranslation& language,
                         const TAnalysedGame* analysed) {
    TGameRecord record = RecordOf(game, today, language);
    std::vector<TMoveRecord> moves = game.FiledMoves();
    CutAtTheEnd(game, record, moves);
    if (analysed != nullptr) {
        AddAnalysisComments(game, *analysed, record);
    }
    record.SetTag(kPlayTag, game.PlayComputer() ? "computer" : "people");
    record.SetTag(kLevelTag, LevelTag(game.Level()));
    // The turn follows from the moves; it is written for readers of the
    // file, and read back only as a check.
    record.SetTag(kTurnTag, std::to_string(game.PlayerToMove()));
    record.SetTag(kStartedTag, Flag(game.GameStarted()));
    record.SetTag(kFinishedTag, Flag(game.Finished()));
    record.SetTag(kMovesTag, MovesText(moves));
    record.SetTag(kOpenedTag, Flag(!game.OpenedTags().empty()));
    if (game.LostOnTime() != 0) {
        record.SetTag(kLostOnTimeTag, std::to_string(game.LostOnTime()));
    }
    return WriteGameRecords({record});
}

bool RestoreKeptGame(const std::string& text, TGame& game, TMessage& why) {
    std::vector<TGameRecord> records;
    TRecordError error;
    if (!ReadGameRecords(text, records, error)) {
        why = error.Text;
        return false;
    }
    const TGameRecord& record = records.front();
    std::vector<TMoveRecord> moves;
    bool started = false;
    bool finished = false;
    bool opened = false;
    const std::string play = record.Tag(kPlayTag);
    const std::string turn = record.Tag(kTurnTag);
    const ERules rules = RecordRules(record);
    if (records.size() != 1 || !ReadMoves(record.Tag(kMovesTag), rules, moves) || moves.empty() ||
        NotationMoves(moves) != record.Moves || (play != "computer" && play != "people") ||
        !ReadFlag(record, kStartedTag, started) || !ReadFlag(record, kFinishedTag, finished) ||
        !ReadFlag(record, kOpenedTag, opened) || (turn != "0" && turn != "1" && turn != "2")) {
        why = kNotKept;
        return false;
    }
    TGameReplay replay(rules);
    replay.PlayFiled(moves);
    game.Load(moves, finished || replay.Result() != 0, rules);
    game.LoadClocks(ControlInRecord(record), FiledTimes(ClockTimesInRecord(record), moves));
    const std::string lostOnTime = record.Tag(kLostOnTimeTag);
    if (lostOnTime == "1" || lostOnTime == "2") {
        const int32_t flagged = lostOnTime == "1" ? 1 : 2;
        game.EndOnTime(flagged, FallenFlagResult(game.Position(), flagged));
    } else if (finished && replay.Result() == 0) {
        RestoreWordResult(record, moves.front().Player, game);
    }
    game.RestoreStarted(started);
    game.SetPlayComputer(play == "computer");
    std::vector<TRecordTag> tags;
    if (opened) {
        for (const TRecordTag& tag : record.Tags) {
            if (!IsOwnTag(tag)) {
                tags.push_back(tag);
            }
        }
        game.SetOpenedResult(TOpenedResult::Of(record));
    }
    game.SetOpenedTags(std::move(tags));
    ELevel level = game.Level();
    if (LevelFromTag(record.Tag(kLevelTag), level)) {
        game.SetLevel(level);
    }
    return true;
}

std::optional<TAnalysedGame> KeptAnalysis(const std::string& text, const TGame& game) {
    std::vector<TGameRecord> records;
    TRecordError error;
    if (!ReadGameRecords(text, records, error) || records.size() != 1) {
        return std::nullopt;
    }
    return AnalysisInRecord(records.front(), game);
}
