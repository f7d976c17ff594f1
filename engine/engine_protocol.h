// The engine program's line protocol, as a function from one command line
// and the session to the lines to answer: no process, no streams, so that
// tests and the fuzz target call it directly.
//
//   uci | setoption name <Threads|Hash|MultiPV> value <n> | ucinewgame
//   position start [moves <cell> ...]
//   position record <move text> [moves <cell> ...]
//   go movetime <ms> | go depth <n> | go nodes <n> | go infinite | go level <1|3|5>
//   go wtime <ms> btime <ms> [winc <ms>] [binc <ms>] [movestogo <n>]
//   analyse movetime <ms> | analyse depth <n>   (engine_analyse.h)
//   isready | d | show | stop | quit
//
// A cell is 1..9 within the mover's row, 0 or -- for a pass. The master's
// `go` answers `info depth <d> seldepth <d> [multipv <k>] score <s> nodes
// <n> nps <n> time <ms> pv <cell> ...` as each iteration ends and then
// `bestmove <cell>`; a level answers one `info depth <d> score <s> nodes
// <n> nps <n> time <ms>`. On a threaded session the master's lines come
// from the search's thread while commands go on: `isready`, `d` and `show`
// are answered at once, and every other command ends the search first
// (its `bestmove` comes before the command's answer). Anything else gets
// one `error <reason>` line and changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine_session.h"

// The longest command line read; a longer one is refused whole.
constexpr std::size_t kMaxCommandLength = 1 << 20;

// Carries out one command line (without its line end; a trailing carriage
// return is ignored) and returns the answer, one line per string. An
// empty line answers nothing.
std::vector<std::string> HandleCommand(std::string_view line, TEngineSession& session);
