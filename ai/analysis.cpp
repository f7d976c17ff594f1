#include "analysis.h"

#include <algorithm>

#include "endgame_tables.h"
#include "game_replay.h"

namespace {

// Beyond this a score is a decided game: the master scores a won game
// kMateScore less the half-moves to its end.
constexpr int32_t kDecided = TMaster::kMateScore - 10000;

// The value of a finished game for the side to move of `state`.
int32_t FinishedScore(const TGameState& state) {
    const int32_t result = StateGameResult(state);
    if (result == 3) {
        return 0;
    }
    return result == state.ToMove ? TMaster::kMateScore : -TMaster::kMateScore;
}

}  // namespace

const char* MarkText(EMoveMark mark) {
    switch (mark) {
        case EMoveMark::Dubious:
            return "?!";
        case EMoveMark::Mistake:
            return "?";
        case EMoveMark::Blunder:
            return "??";
        case EMoveMark::None:
            break;
    }
    return "";
}

bool IsWonScore(int32_t score) {
    return score > kDecided;
}

bool IsLostScore(int32_t score) {
    return score < -kDecided;
}

EMoveMark MarkOf(int32_t before, int32_t after, int32_t best, int32_t played) {
    if (played == 0 || best == 0 || played == best) {
        return EMoveMark::None;
    }
    // A forced win missed while still ten balls ahead, or a forced loss met
    // from ten balls behind, changes no result: only the balls count then.
    if (IsWonScore(before) && !IsWonScore(after)) {
        return after < kBlunderLoss ? EMoveMark::Blunder : EMoveMark::None;
    }
    if (IsLostScore(after) && !IsLostScore(before)) {
        return before > -kBlunderLoss ? EMoveMark::Blunder : EMoveMark::None;
    }
    if (IsWonScore(after) || IsLostScore(before)) {
        return EMoveMark::None;  // still won, or lost anyway: the balls do not count
    }
    const int32_t loss = before - after;
    if (loss >= kBlunderLoss) {
        return EMoveMark::Blunder;
    }
    if (loss >= kMistakeLoss) {
        return EMoveMark::Mistake;
    }
    if (loss >= kDubiousLoss) {
        return EMoveMark::Dubious;
    }
    return EMoveMark::None;
}

TGameAnalyser::TGameAnalyser(const std::vector<TMoveRecord>& moves, const TAnalysisLimits& limits,
                             std::function<void()> onEnded)
    : limits_(limits), onEnded_(std::move(onEnded)) {
    TGameReplay replay(limits_.Rules);
    std::vector<TGameState> earlier;
    for (const TMoveRecord& move : moves) {
        if (replay.EndedAfter() >= 0) {
            break;  // the rules ended the game: the moves after are not judged
        }
        TJob job;
        job.Position = replay.Position();
        job.Position.ToMove = move.Player;
        job.Earlier = earlier;
        job.Played = move.Balls > 0 ? move.StartNumber : 0;
        earlier.push_back(job.Position);
        replay.Play(move.Player, move.StartNumber);
        jobs_.push_back(std::move(job));
    }
    unsigned threads = limits_.Threads > 0 ? static_cast<unsigned>(limits_.Threads)
                                           : std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<size_t>(jobs_.size(), 1)));
    working_ = static_cast<int32_t>(threads);
    try {
        for (unsigned i = 0; i < threads; ++i) {
            threads_.emplace_back([this] { Work(); });
        }
    } catch (...) {
        // No thread to be had: those that started end before this is refused.
        Stop();
        Wait();
        throw;
    }
}

TGameAnalyser::~TGameAnalyser() {
    Stop();
    Wait();
}

void TGameAnalyser::Stop() {
    stop_ = true;
}

void TGameAnalyser::Wait() {
    for (std::thread& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void TGameAnalyser::Work() {
    try {
        TMaster master(static_cast<size_t>(limits_.TableMegabytes));
        for (size_t index = next_++; index < jobs_.size() && !stop_; index = next_++) {
            Analyse(master, jobs_[index]);
            if (!stop_) {
                ++done_;
            }
        }
    } catch (...) {
        // No memory for the master's table: the analysis cannot finish.
        stop_ = true;
    }
    if (--working_ == 0) {
        ended_ = true;
        if (onEnded_) {
            onEnded_();
        }
    }
}

void TGameAnalyser::Analyse(TMaster& master, TJob& job) {
    if (limits_.Depth > 0) {
        // The same answer every time: nothing learnt before counts.
        master.Clear();
    }
    const TScore before = Search(master, job.Position, job.Earlier, limits_.Depth);
    TMoveAnalysis& found = job.Found;
    if (limits_.Tables != nullptr) {
        job.Table = limits_.Tables->Probe(job.Position);
    }
    found.Before = before.Score;
    found.Best = before.Best;
    if (job.Played == 0) {
        found.After = before.Score;  // a forced pass loses nothing
        return;
    }
    TGameState after = job.Position;
    PlayStateMove(after, job.Played);
    std::vector<TGameState> earlier = job.Earlier;
    earlier.push_back(job.Position);
    // The table still holds the search just made, which looked at this very
    // position one half-move shallower: the reply's score comes cheap.
    found.After = -Search(master, after, std::move(earlier), std::max(before.Depth - 1, 1)).Score;
    found.Mark = MarkOf(found.Before, found.After, found.Best, job.Played);
}

TGameAnalyser::TScore TGameAnalyser::Search(TMaster& master, TGameState position,
                                            std::vector<TGameState> earlier, int32_t depth) {
    if (StateGameResult(position) != 0) {
        return {FinishedScore(position), 0, depth};
    }
    if (NonEmptyCells(position, position.ToMove) == 0) {
        // No ball to sow, by the program's rules: the turn passes, and so
        // does the score. By the tournament rules the game ended above.
        earlier.push_back(position);
        position.ToMove = OtherPlayer[position.ToMove];
        // A search by depth stays one by depth: 0 would search by time.
        const TScore next =
            Search(master, position, std::move(earlier), depth > 0 ? std::max(depth - 1, 1) : 0);
        return {-next.Score, 0, next.Depth + 1};
    }
    TMasterLimits limits;
    limits.Stop = &stop_;
    limits.Tables = limits_.Tables;
    if (depth > 0) {
        limits.TimeMs = TMasterLimits::kNoTimeLimit;
        limits.MaxDepth = depth;
    } else {
        limits.TimeMs = limits_.TimeMs;
        limits.MaxDepth = 0;
    }
    // The last finished iteration's sound move and score: far behind, the
    // master may answer with a trap instead, which an analysis does not want.
    TSearchInfo found;
    const int32_t cell = master.ChooseMove(position, earlier, limits,
                                           [&found](const TSearchInfo& info) { found = info; });
    if (found.Depth == 0) {
        found = master.LastInfo();
        found.BestMove = cell;
        found.Depth = 1;
    }
    return {found.Score, found.BestMove, found.Depth};
}

std::optional<TGameAnalysis> TGameAnalyser::Result() const {
    if (!ended_ || stop_ || done_ != Total()) {
        return std::nullopt;
    }
    TGameAnalysis analysis;
    for (const TJob& job : jobs_) {
        analysis.Moves.push_back(job.Found);
        if (limits_.Tables != nullptr) {
            analysis.Tables.push_back(job.Table);
        }
    }
    return analysis;
}

std::optional<TGameAnalysis> AnalyseGame(const std::vector<TMoveRecord>& moves,
                                         const TAnalysisLimits& limits) {
    TGameAnalyser analyser(moves, limits);
    analyser.Wait();
    return analyser.Result();
}
