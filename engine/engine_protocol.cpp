#include "engine_protocol.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <optional>

#include "engine_analyse.h"
#include "engine_moves.h"
#include "engine_tables.h"
#include "game_record.h"
#include "level_choice.h"
#include "protocol_number.h"
#include "record_rules.h"
#include "time_manager.h"

namespace {

// A word of the line and where it stands, so that the move text of
// `position record` can be taken from the line as it was written.
struct TToken {
    std::string_view Text;
    std::size_t Begin = 0;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<TToken> Tokens(std::string_view line) {
    std::vector<TToken> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        if (i > begin) {
            tokens.push_back({line.substr(begin, i - begin), begin});
        }
    }
    return tokens;
}

// A word fit to repeat in an error line: printable ASCII, cut short.
std::string Quoted(std::string_view word) {
    constexpr std::size_t kLongest = 32;
    std::string text;
    for (std::size_t i = 0; i < word.size() && i < kLongest; ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        text += c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '?';
    }
    if (word.size() > kLongest) {
        text += "...";
    }
    return "'" + text + "'";
}

// One line, whatever the reason quotes: control bytes become '?'. Other
// bytes stay, for the notation reader's Russian messages.
std::vector<std::string> Error(const std::string& reason) {
    std::string line = "error " + reason;
    for (char& c : line) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            c = '?';
        }
    }
    return {line};
}

// The cells after `moves`: 1..9, or 0 or -- for a pass.
bool ParseCells(const std::vector<TToken>& words, std::vector<int32_t>& cells,
                std::string& reason) {
    for (const TToken& word : words) {
        const std::optional<int64_t> cell =
            word.Text == "--" ? std::optional<int64_t>(0) : NumberIn(word.Text, 0, 9);
        if (!cell) {
            reason = "move " + Quoted(word.Text) + " is not a cell 1..9, 0 or --";
            return false;
        }
        cells.push_back(static_cast<int32_t>(*cell));
    }
    return true;
}

// Plays `cells` in turn from `position`; each position left behind is
// appended to `earlier`. `asRecord`: passes as a record's reader takes them.
bool PlayCells(const std::vector<int32_t>& cells, TGameState& position,
               std::vector<TGameState>& earlier, std::string& reason, bool asRecord = false) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TGameState before = position;
        std::string why;
        if (!PlayCheckedMove(position, cells[i], why, asRecord)) {
            reason = "move " + std::to_string(earlier.size() + 1) + " (" +
                     std::to_string(cells[i]) + "): " + why;
            return false;
        }
        earlier.push_back(before);
    }
    return true;
}

// `position start|record ... [moves ...]`: the new game is set only when
// all of it could be played.
std::vector<std::string> SetPosition(std::string_view line, const std::vector<TToken>& tokens,
                                     TEngineSession& session) {
    if (tokens.size() < 2) {
        return Error("position needs 'start' or 'record'");
    }
    const auto movesWord = std::find_if(tokens.begin() + 2, tokens.end(),
                                        [](const TToken& t) { return t.Text == "moves"; });
    const std::string_view kind = tokens[1].Text;
    TGameState position = TGameState::Start(session.Rules());
    std::vector<TGameState> earlier;
    std::string reason;
    if (kind == "start") {
        if (tokens.begin() + 2 != movesWord) {
            return Error("position start: unexpected " + Quoted(tokens[2].Text));
        }
    } else if (kind == "record") {
        const std::size_t from = tokens[1].Begin + tokens[1].Text.size();
        const std::size_t to = movesWord == tokens.end() ? line.size() : movesWord->Begin;
        TGameRecord game;
        TRecordError fault;
        const std::string_view text = line.substr(from, to - from);
        if (!Tokens(text).empty() && !ReadMoveText(text, game.Moves, fault, &game.Result)) {
            return Error("position record: " + fault.Message);
        }
        // Read as a file's game without tags is: by the tournament rules
        // when its end needs them, whatever the option says.
        if (RecordRules(game) == ERules::Tournament) {
            position = TGameState::Start(ERules::Tournament);
        }
        const std::vector<int32_t>& cells = game.Moves;
        if (!PlayCells(cells, position, earlier, reason, true)) {
            return Error("position record: " + reason);
        }
    } else {
        return Error("position needs 'start' or 'record', not " + Quoted(kind));
    }
    if (movesWord != tokens.end()) {
        std::vector<int32_t> cells;
        if (!ParseCells(std::vector<TToken>(movesWord + 1, tokens.end()), cells, reason) ||
            !PlayCells(cells, position, earlier, reason)) {
            return Error("position moves: " + reason);
        }
    }
    session.SetGame(position, std::move(earlier));
    return {};
}

std::string InfoLine(int32_t depth, int64_t score, int64_t nodes, int64_t ms) {
    const int64_t nps = nodes * 1000 / std::max<int64_t>(ms, 1);
    return "info depth " + std::to_string(depth) + " score " + std::to_string(score) + " nodes " +
           std::to_string(nodes) + " nps " + std::to_string(nps) + " time " + std::to_string(ms);
}

// The master's line for one root move of an iteration: `multipv K` only
// when more than one line is asked for.
std::string InfoLine(const TSearchInfo& info, std::size_t line, bool numbered) {
    const TRootLine& root = info.Lines[line];
    const int64_t nps = info.Nodes * 1000 / std::max<int64_t>(info.ElapsedMs, 1);
    std::string text = "info depth " + std::to_string(info.Depth) + " seldepth " +
                       std::to_string(std::max(info.SelDepth, info.Depth));
    if (numbered) {
        text += " multipv " + std::to_string(line + 1);
    }
    text += " score " + std::to_string(root.Score) + " nodes " + std::to_string(info.Nodes) +
            " nps " + std::to_string(nps) + " time " + std::to_string(info.ElapsedMs) + " pv";
    for (const int32_t cell : root.Pv) {
        text += " " + std::to_string(cell);
    }
    if (info.TableHits > 0) {
        text += " tbhits " + std::to_string(info.TableHits);
    }
    return text;
}

int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

std::vector<std::string> GoLevel(int32_t level, TEngineSession& session) {
    const auto start = std::chrono::steady_clock::now();
    const TLevelAnswer answer = ChooseAtLevel(session.Position(), level);
    return {InfoLine(level, answer.Score, answer.Nodes, MillisecondsSince(start)),
            "bestmove " + std::to_string(answer.Cell)};
}

// The master's search as a job of the session: its iterations' lines as
// they end, then `bestmove`. An endless search that has seen all there is
// waits for `stop` before it answers.
// With the book on, a position it holds is answered at once instead;
// not by `go infinite`, which asks for the search itself.
// `asked` holds the time, depth, target and nodes the command gave.
std::vector<std::string> GoMaster(const TMasterLimits& asked, bool endless,
                                  TEngineSession& session) {
    if (const int32_t cell = endless ? 0 : session.BookMove()) {
        return {"info string book move " + std::to_string(cell),
                "bestmove " + std::to_string(cell)};
    }
    TMasterLimits limits = asked;
    limits.Threads = session.Threads();
    limits.MultiPv = session.MultiPv();
    TMaster& master = session.Master();
    TSearchJob job = [limits, endless, &master, position = session.Position(),
                      earlier = session.Earlier(),
                      tables = session.Tables()](const TSearchContext& context) mutable {
        limits.Stop = &context.Stop;
        limits.Tables = tables.get();
        bool said = false;
        const int32_t cell =
            master.ChooseMove(position, earlier, limits, [&](const TSearchInfo& info) {
                for (std::size_t line = 0; line < info.Lines.size(); ++line) {
                    context.Emit(InfoLine(info, line, limits.MultiPv > 1));
                }
                said = true;
            });
        if (!said) {
            // No iteration finished: say what there is.
            const TSearchInfo& info = master.LastInfo();
            context.Emit(info.Lines.empty()
                             ? InfoLine(info.Depth, info.Score, info.Nodes, info.ElapsedMs)
                             : InfoLine(info, 0, false));
        }
        if (endless && context.MayWait) {
            context.WaitForStop();
        }
        context.Emit("bestmove " + std::to_string(cell));
    };
    return session.StartSearch(std::move(job), endless);
}

TMasterLimits Limits(int64_t timeMs, int32_t depth = 0) {
    TMasterLimits limits;
    limits.TimeMs = timeMs;
    limits.MaxDepth = depth;
    return limits;
}

// The most `go nodes` asks for: far beyond any move's search.
constexpr int64_t kMostNodes = 1'000'000'000'000;
// The longest a clock of `go wtime ...` may show: ten days.
constexpr int64_t kLongestClockMs = 864'000'000;

bool IsClockWord(std::string_view word) {
    return word == "wtime" || word == "btime" || word == "winc" || word == "binc" ||
           word == "movestogo";
}

// A clock's milliseconds; a clock already run out may be sent negative,
// which is no time at all.
std::optional<int64_t> ClockMilliseconds(std::string_view word) {
    if (!word.empty() && word.front() == '-') {
        return NumberIn(word.substr(1), 1, kLongestClockMs) ? std::optional<int64_t>(0)
                                                            : std::nullopt;
    }
    return NumberIn(word, 0, kLongestClockMs);
}

// `go wtime <ms> btime <ms> [winc <ms>] [binc <ms>] [movestogo <n>]`, in
// any order: the side to move's clock planned by the time manager.
std::vector<std::string> GoOnClock(const std::vector<TToken>& tokens, TEngineSession& session) {
    // wtime, btime, winc, binc, movestogo; -1 for not given.
    const std::string_view names[] = {"wtime", "btime", "winc", "binc", "movestogo"};
    int64_t values[] = {-1, -1, -1, -1, -1};
    if (tokens.size() % 2 == 0) {
        return Error("go: " + Quoted(tokens.back().Text) + " needs a value");
    }
    for (std::size_t i = 1; i + 1 < tokens.size(); i += 2) {
        const auto name = std::find(std::begin(names), std::end(names), tokens[i].Text);
        if (name == std::end(names)) {
            return Error("go: " + Quoted(tokens[i].Text) +
                         " is not one of wtime, btime, winc, binc, movestogo");
        }
        int64_t& value = values[name - std::begin(names)];
        if (value >= 0) {
            return Error("go: " + std::string(*name) + " given twice");
        }
        const bool moves = *name == "movestogo";
        const std::optional<int64_t> number =
            moves ? NumberIn(tokens[i + 1].Text, 0, 10'000) : ClockMilliseconds(tokens[i + 1].Text);
        if (!number) {
            return Error(
                "go " + std::string(*name) + " " + Quoted(tokens[i + 1].Text) + ": expected " +
                (moves ? "0..10000" : "milliseconds up to " + std::to_string(kLongestClockMs)));
        }
        value = *number;
    }
    const TGameState& position = session.Position();
    const bool white = position.ToMove == 1;
    const int64_t remaining = values[white ? 0 : 1];
    if (remaining < 0) {
        return Error(std::string("go: no ") + (white ? "wtime" : "btime") +
                     " for the side to move");
    }
    if (NonEmptyCells(position, position.ToMove) == 0) {
        return {InfoLine(0, 0, 0, 0), "bestmove 0"};
    }
    const TTimeBudget budget =
        PlanMoveTime({remaining, std::max<int64_t>(values[white ? 2 : 3], 0),
                      static_cast<int32_t>(std::max<int64_t>(values[4], 0))});
    TMasterLimits limits = Limits(std::min(budget.HardMs, session.Bounds().MaxMoveTimeMs));
    limits.TargetMs = std::min(budget.TargetMs, limits.TimeMs);
    return GoMaster(limits, false, session);
}

// `go movetime <ms>` | `go depth <n>` | `go nodes <n>` | `go level <1|3|5>`
// | `go infinite` | `go wtime ...`.
std::vector<std::string> Go(const std::vector<TToken>& tokens, TEngineSession& session) {
    const TEngineBounds& bounds = session.Bounds();
    if (tokens.size() == 2 && tokens[1].Text == "infinite") {
        if (NonEmptyCells(session.Position(), session.Position().ToMove) == 0) {
            return {InfoLine(0, 0, 0, 0), "bestmove 0"};
        }
        // Without a worker thread nothing could stop it: the longest move.
        return session.Threaded() ? GoMaster(Limits(TMasterLimits::kNoTimeLimit), true, session)
                                  : GoMaster(Limits(bounds.MaxMoveTimeMs), true, session);
    }
    if (tokens.size() >= 3 && IsClockWord(tokens[1].Text)) {
        return GoOnClock(tokens, session);
    }
    if (tokens.size() != 3) {
        return Error(
            "go needs one of: movetime <ms>, depth <n>, nodes <n>, level <1|3|5>, infinite, "
            "or wtime <ms> btime <ms> [winc <ms>] [binc <ms>] [movestogo <n>]");
    }
    const std::string_view kind = tokens[1].Text;
    const std::string_view value = tokens[2].Text;
    if (kind == "level") {
        const std::optional<int64_t> level = NumberIn(value, 1, 5);
        if (!level || *level % 2 == 0) {
            return Error("go level " + Quoted(value) + ": the levels are 1, 3 and 5");
        }
        return GoLevel(static_cast<int32_t>(*level), session);
    }
    if (kind == "nodes") {
        const std::optional<int64_t> nodes = NumberIn(value, 1, kMostNodes);
        if (!nodes) {
            return Error("go nodes " + Quoted(value) + ": expected 1.." +
                         std::to_string(kMostNodes));
        }
        if (NonEmptyCells(session.Position(), session.Position().ToMove) == 0) {
            return {InfoLine(0, 0, 0, 0), "bestmove 0"};
        }
        // Bounded by the longest move as well, as a depth is.
        TMasterLimits limits = Limits(bounds.MaxMoveTimeMs);
        limits.MaxNodes = *nodes;
        return GoMaster(limits, false, session);
    }
    if (kind != "movetime" && kind != "depth") {
        return Error("go " + Quoted(kind) + ": expected movetime, depth, nodes or level");
    }
    const bool timed = kind == "movetime";
    const std::optional<int64_t> number =
        timed ? NumberIn(value, 0, bounds.MaxMoveTimeMs) : NumberIn(value, 1, bounds.MaxDepth);
    if (!number) {
        return Error("go " + std::string(kind) + " " + Quoted(value) + ": expected 0.." +
                     std::to_string(timed ? bounds.MaxMoveTimeMs : bounds.MaxDepth));
    }
    if (NonEmptyCells(session.Position(), session.Position().ToMove) == 0) {
        return {InfoLine(0, 0, 0, 0), "bestmove 0"};
    }
    return timed ? GoMaster(Limits(*number), false, session)
                 : GoMaster(Limits(bounds.MaxMoveTimeMs, static_cast<int32_t>(*number)), false,
                            session);
}

std::string RowLine(const TGameState& state, int32_t player) {
    std::string line = player == 1 ? "white" : "black";
    for (int32_t number = 1; number <= 9; ++number) {
        line += " " + std::to_string(state.Cells[PlayerPit[player][number]]);
    }
    return line + " base " + std::to_string(state.Bases[player]) + " tuz " +
           std::to_string(state.Tuz[player]);
}

// The position in three lines: each side's cells 1..9, base and tuz (the
// claimed cell number in the other row, 0 for none), and the side to move.
std::vector<std::string> Show(const TEngineSession& session) {
    const TGameState& state = session.Position();
    return {RowLine(state, 2), RowLine(state, 1),
            std::string("tomove ") + (state.ToMove == 1 ? "white" : "black")};
}

// `uci`: the program's name and options, closed by `uciok`.
std::vector<std::string> Identify(const TEngineSession& session) {
    const TEngineBounds& bounds = session.Bounds();
    return {
        "id name talvoro-engine " TALVORO_VERSION,
        "id author the Talvoro developers",
        "option name Threads type spin default " + std::to_string(session.Threads()) +
            " min 1 max " + std::to_string(bounds.MaxThreads),
        "option name Hash type spin default " + std::to_string(session.TableMegabytes()) +
            " min 1 max " + std::to_string(bounds.MaxTableMegabytes),
        "option name MultiPV type spin default " + std::to_string(session.MultiPv()) +
            " min 1 max 9",
        "option name Rules type combo default " + std::string(RulesName(session.Rules())) +
            " var program var tournament",
        std::string("option name Book type check default ") + (session.BookOn() ? "true" : "false"),
        "uciok"};
}

// `setoption name Rules value program|tournament`.
std::vector<std::string> SetRules(std::string_view value, TEngineSession& session) {
    const std::optional<ERules> rules = RulesNamed(value);
    if (!rules) {
        return Error("setoption Rules: expected program or tournament, not " + Quoted(value));
    }
    session.SetRules(*rules);
    return {};
}

// `setoption name Book value true|false`: the master plays the book's
// moves at once in the positions it holds, or searches them as any other.
std::vector<std::string> SetBook(std::string_view value, TEngineSession& session) {
    if (value != "true" && value != "false") {
        return Error("setoption Book: expected true or false, not " + Quoted(value));
    }
    if (value == "true" && (!session.Book() || session.Book()->Empty())) {
        return Error("setoption Book: this program carries no opening book");
    }
    session.SetBookOn(value == "true");
    return {};
}

// `setoption name <Threads|Hash|MultiPV> value <n>` or `name Rules value
// <program|tournament>`; names in any case.
std::vector<std::string> SetOption(const std::vector<TToken>& tokens, TEngineSession& session) {
    if (tokens.size() != 5 || tokens[1].Text != "name" || tokens[3].Text != "value") {
        return Error("setoption needs: name <Threads|Hash|MultiPV> value <n>");
    }
    std::string name(tokens[2].Text);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "rules") {
        return SetRules(tokens[4].Text, session);
    }
    if (name == "book") {
        return SetBook(tokens[4].Text, session);
    }
    const TEngineBounds& bounds = session.Bounds();
    const int64_t highest = name == "threads"   ? bounds.MaxThreads
                            : name == "hash"    ? static_cast<int64_t>(bounds.MaxTableMegabytes)
                            : name == "multipv" ? 9
                                                : 0;
    if (highest == 0) {
        return Error("setoption: no option " + Quoted(tokens[2].Text) +
                     "; the options are Threads, Hash, MultiPV, Rules and Book");
    }
    const std::optional<int64_t> value = NumberIn(tokens[4].Text, 1, highest);
    if (!value) {
        return Error("setoption " + Quoted(tokens[2].Text) + ": expected 1.." +
                     std::to_string(highest) + ", not " + Quoted(tokens[4].Text));
    }
    if (name == "threads") {
        session.SetThreads(static_cast<int32_t>(*value));
    } else if (name == "hash") {
        // Made here, not in the next `go`, whose time it would take.
        session.SetTableMegabytes(static_cast<std::size_t>(*value));
        session.PrepareMaster();
    } else {
        session.SetMultiPv(static_cast<int32_t>(*value));
    }
    return {};
}

// `setoption name EndgameTables value <folder>`: the folder is the rest of
// the line, spaces and all. Empty when the line sets another option.
std::optional<std::vector<std::string>> SetTablesOption(std::string_view line,
                                                        const std::vector<TToken>& tokens,
                                                        TEngineSession& session) {
    std::string name(tokens.size() >= 5 ? tokens[2].Text : std::string_view());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name != "endgametables" || tokens[1].Text != "name" || tokens[3].Text != "value") {
        return std::nullopt;
    }
    return LoadTables(line.substr(tokens[4].Begin), session);
}

}  // namespace

std::vector<std::string> HandleCommand(std::string_view line, TEngineSession& session) {
    if (line.size() > kMaxCommandLength) {
        return Error("line longer than " + std::to_string(kMaxCommandLength) + " bytes");
    }
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const std::vector<TToken> tokens = Tokens(line);
    if (tokens.empty()) {
        return {};
    }
    const std::string_view command = tokens[0].Text;
    const bool alone = tokens.size() == 1;
    if ((command == "isready" || command == "d" || command == "show") && alone) {
        // Answered while a search goes on. `readyok` means ready to search
        // at once: the table of the size asked for is made and cleared.
        if (command == "isready") {
            session.PrepareMaster();
            return {"readyok"};
        }
        return Show(session);
    }
    // Every other command ends a search under way first, as `stop` does.
    session.StopSearch();
    if (command == "position") {
        return SetPosition(line, tokens, session);
    }
    if (command == "go") {
        return Go(tokens, session);
    }
    if (command == "analyse") {
        return Analyse(line, session);
    }
    if (command == "uci" && alone) {
        session.PrepareMaster();
        return Identify(session);
    }
    if (command == "setoption") {
        if (auto answer = SetTablesOption(line, tokens, session)) {
            return *answer;
        }
        return SetOption(tokens, session);
    }
    if (command == "ucinewgame" && alone) {
        session.Master().Clear();
        return {};
    }
    if (command == "stop" && alone) {
        return {};  // the search, if any, has answered
    }
    if (command == "quit" && alone) {
        session.RequestQuit();
        return {};
    }
    return Error("unknown command " + Quoted(line.substr(tokens[0].Begin)));
}
