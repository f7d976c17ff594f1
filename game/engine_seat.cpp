#include "engine_seat.h"

#include <sstream>
#include <utility>

#include "computer_seats.h"
#include "engine_process.h"

namespace {

// Answers are read in short slices, so that a stop is seen at once.
constexpr int64_t kReadSliceMs = 50;
constexpr int64_t kHandshakeMs = 10'000;

std::string PositionCommand(const TSeatTurn& turn) {
    std::string command = "position start";
    if (!turn.Moves.empty()) {
        command += " moves";
        for (const int32_t cell : turn.Moves) {
            command += " " + std::to_string(cell);
        }
    }
    return command;
}

// On a clock the program keeps its own time; otherwise it has a time a move.
std::string GoCommand(const TSeatTurn& turn, int64_t moveTimeMs) {
    if (!turn.OnClock) {
        return "go movetime " + std::to_string(moveTimeMs);
    }
    const std::string bonus = std::to_string(turn.BonusMs);
    std::string command = "go wtime " + std::to_string(turn.ClockMs[1]) + " btime " +
                          std::to_string(turn.ClockMs[2]) + " winc " + bonus + " binc " + bonus;
    if (turn.MovesToGo > 0) {
        command += " movestogo " + std::to_string(turn.MovesToGo);
    }
    return command;
}

// The cell of a `bestmove N` line, if it names one of the mover's cells
// that holds balls.
int32_t LegalBestMove(const std::string& line, const TGameState& state) {
    std::istringstream words(line);
    std::string word;
    int32_t cell = 0;
    if (!(words >> word >> cell) || word != "bestmove" || !IsCellNumber(cell) ||
        state.Cells[PlayerPit[state.ToMove][cell]] == 0) {
        return 0;
    }
    return cell;
}

}  // namespace

TEngineSeat::TEngineSeat(std::string path, int64_t moveTimeMs, TPoster post)
    : path_(std::move(path)), moveTimeMs_(moveTimeMs), search_(std::move(post)) {}

TEngineSeat::~TEngineSeat() {
    search_.Stop();
}

void TEngineSeat::Ask(const TSeatTurn& turn, TSeatAnswer answer) {
    search_.Start([this, turn](const std::atomic<bool>& stop) { return Choose(turn, stop); },
                  std::move(answer));
}

bool TEngineSeat::Started() {
    if (process_ && process_->Running()) {
        return true;
    }
    process_ = std::make_unique<TEngineProcess>(path_);
    std::string line;
    return process_->Running() && process_->Send("uci") &&
           process_->ReadUntil("uciok", line, kHandshakeMs) && process_->Send("isready") &&
           process_->ReadUntil("readyok", line, kHandshakeMs);
}

int32_t TEngineSeat::Choose(const TSeatTurn& turn, const std::atomic<bool>& stop) {
    const int32_t fallback = FirstNonEmptyCell(turn.Position);
    if (!Started() || !process_->Send(PositionCommand(turn)) ||
        !process_->Send(GoCommand(turn, moveTimeMs_))) {
        failed_ = true;
        return fallback;
    }
    // The program has its time and a good margin beyond it; on a clock it
    // has at most what is left on it.
    const int64_t allowed = turn.OnClock ? turn.ClockMs[turn.Position.ToMove] : moveTimeMs_;
    const int64_t slices = (allowed * 2 + 5'000) / kReadSliceMs;
    bool stopSent = false;
    for (int64_t slice = 0; slice < slices; ++slice) {
        if (stop && !stopSent) {
            stopSent = process_->Send("stop");
        }
        std::string line;
        if (process_->ReadLine(line, kReadSliceMs)) {
            if (line.rfind("bestmove", 0) == 0) {
                const int32_t cell = LegalBestMove(line, turn.Position);
                failed_ = failed_ || (cell == 0 && fallback != 0);
                return cell != 0 ? cell : fallback;
            }
        } else if (!process_->Running()) {
            break;
        }
    }
    failed_ = true;
    process_.reset();  // silent or gone: a new one next time
    return fallback;
}
