#include "endgame_builder.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr uint32_t kNoChild = UINT32_MAX;
constexpr uint8_t kNoLoss = 0xFF;    // an exit draws or wins: the entry is no loss
constexpr uint8_t kGameOver = 0xFF;  // as an entry's exit win: the game ended before it
constexpr int32_t kChildSlots = kRowCells;
constexpr uint64_t kBoardsPerChunk = 4096;

// One layer's analysis.
class TLayerSolver {
public:
    TLayerSolver(const TEndgameLayers& lower, int32_t balls, const TBuildOptions& options,
                 std::function<void(int32_t pass, double fraction)> progress)
        : lower_(lower),
          shape_(balls),
          balls_(balls),
          values_(balls + 1),
          options_(options),
          progress_(std::move(progress)) {}

    // False when stopped.
    bool Solve(std::vector<uint8_t>& values);

private:
    uint64_t Entry(uint64_t board, int32_t baseValue) const {
        return board * static_cast<uint64_t>(values_) + static_cast<uint64_t>(baseValue);
    }
    bool Stopped() const { return options_.Stop != nullptr && options_.Stop->load(); }
    // Runs `work` on every board of `boards`, on the builder's threads.
    template <class Work>
    void ForEachBoard(const std::vector<uint32_t>& boards, int32_t pass, Work work);
    void LookAtMoves(uint64_t board);
    void FoldExit(uint64_t entry, uint8_t childValue, int32_t result);
    // Settles what the pass can of `board`'s entries; true when one is
    // still open.
    bool SettleBoard(uint64_t board, int32_t pass);

    const TEndgameLayers& lower_;  // the smaller layers of the same rules
    TLayerShape shape_;
    int32_t balls_;
    int32_t values_;  // entries a board
    const TBuildOptions& options_;
    std::function<void(int32_t, double)> progress_;
    std::mutex progressLock_;
    std::unique_ptr<std::atomic<uint8_t>[]> value_;
    std::vector<uint8_t> exitWin_;   // the fewest half-moves to a win through an exit
    std::vector<uint8_t> exitLoss_;  // the most to a loss through the exits; kNoLoss
    std::vector<uint32_t> children_;
    std::atomic<int32_t> longest_{0};
    std::atomic<bool> changed_{false};
};

void RaiseTo(std::atomic<int32_t>& highest, int32_t value) {
    int32_t seen = highest.load(std::memory_order_relaxed);
    while (value > seen && !highest.compare_exchange_weak(seen, value)) {
    }
}

template <class Work>
void TLayerSolver::ForEachBoard(const std::vector<uint32_t>& boards, int32_t pass, Work work) {
    std::atomic<uint64_t> next{0};
    std::atomic<uint64_t> done{0};
    const uint64_t total = boards.size();
    auto worker = [&] {
        for (;;) {
            const uint64_t first = next.fetch_add(kBoardsPerChunk);
            if (first >= total || Stopped()) {
                return;
            }
            const uint64_t last = std::min(total, first + kBoardsPerChunk);
            for (uint64_t i = first; i < last; ++i) {
                work(i, boards[i]);
            }
            const uint64_t finished = done.fetch_add(last - first) + (last - first);
            if (progress_) {
                std::lock_guard<std::mutex> hold(progressLock_);
                progress_(pass, static_cast<double>(finished) / static_cast<double>(total));
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int32_t t = 1; t < std::max(1, options_.Threads); ++t) {
        helpers.emplace_back(worker);
    }
    worker();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

// Folds one exit of an entry: a move that ended the game (`result` as
// StateGameResult, for player 1, the mover), or one into a smaller layer
// whose value for its own mover is `childValue` (`result` 0).
void TLayerSolver::FoldExit(uint64_t entry, uint8_t childValue, int32_t result) {
    uint8_t& win = exitWin_[entry];
    uint8_t& loss = exitLoss_[entry];
    int32_t plies = 1;
    ETableOutcome ours = ETableOutcome::Draw;
    if (result != 0) {
        ours = result == 1 ? ETableOutcome::Win : result == 2 ? ETableOutcome::Loss : ours;
    } else {
        const ETableOutcome theirs = TableOutcome(childValue);
        ours = theirs == ETableOutcome::Win    ? ETableOutcome::Loss
               : theirs == ETableOutcome::Loss ? ETableOutcome::Win
                                               : ETableOutcome::Draw;
        plies = TablePlies(childValue) + 1;
    }
    plies = std::min(plies, kMaxTablePlies);
    RaiseTo(longest_, plies);
    if (ours == ETableOutcome::Win) {
        win = win == 0 ? static_cast<uint8_t>(plies) : std::min<uint8_t>(win, plies);
        loss = kNoLoss;
    } else if (ours == ETableOutcome::Draw) {
        loss = kNoLoss;
    } else if (loss != kNoLoss) {
        loss = std::max<uint8_t>(loss, plies);
    }
}

void TLayerSolver::LookAtMoves(uint64_t board) {
    // Every end test below asks the rules of the layers being built: by the
    // tournament rules a mover without a ball has lost his turn for good
    // (the game is over, an entry never reached), and a move that leaves
    // the other row empty ends it with the rows counted.
    TGameState state = LayerState(shape_, board, 0);
    state.Rules = lower_.Rules();
    uint32_t* slots = &children_[board * kChildSlots];
    for (int32_t baseValue = 0; baseValue < values_; ++baseValue) {
        TGameState at = state;
        at.Bases[1] += baseValue;
        at.Bases[2] -= baseValue;
        if (StateGameResult(at) != 0) {
            exitWin_[Entry(board, baseValue)] = kGameOver;  // never reached by a move
        }
    }
    int32_t slot = 0;
    // A move that takes no ball keeps the bases, and may still end the
    // game at some of them (a base of 81 and a row left empty): there it is
    // an exit, and the position it leaves is one of the layer's that ended.
    auto stayInLayer = [&](TGameState child, bool played) {
        child.ToMove = 2;
        for (int32_t baseValue = 0; played && baseValue < values_; ++baseValue) {
            const uint64_t entry = Entry(board, baseValue);
            TGameState after = child;
            after.Bases[1] += baseValue;
            after.Bases[2] -= baseValue;
            if (const int32_t result = StateGameResult(after);
                result != 0 && exitWin_[entry] != kGameOver) {
                FoldExit(entry, 0, result);
            }
        }
        slots[slot++] = static_cast<uint32_t>(PlaceInLayer(shape_, FromPlayerOne(child)).Board);
    };
    if (NonEmptyCells(state, 1) == 0) {
        // By the program's rules a pass: the board as it is, the other to
        // move. By the tournament rules every entry has ended already.
        stayInLayer(state, false);
        return;
    }
    for (int32_t number = 1; number <= kRowCells; ++number) {
        if (state.Cells[PlayerPit[1][number]] == 0) {
            continue;
        }
        TGameState child = state;
        PlayStateMove(child, number);
        const int32_t left = BallsOnBoard(child);
        if (left == balls_) {
            stayInLayer(child, true);
            continue;
        }
        for (int32_t baseValue = 0; baseValue < values_; ++baseValue) {
            const uint64_t entry = Entry(board, baseValue);
            if (exitWin_[entry] == kGameOver) {
                continue;
            }
            TGameState after = child;
            after.Bases[1] += baseValue;
            after.Bases[2] -= baseValue;
            const int32_t result = StateGameResult(after);
            if (result != 0) {
                FoldExit(entry, 0, result);
                continue;
            }
            const TGameState theirs = FromPlayerOne(after);
            const TLayerPlace place = PlaceInLayer(lower_.Shape(left), theirs);
            FoldExit(entry, lower_.Value(left, place.Board, place.BaseValue), 0);
        }
    }
}

bool TLayerSolver::SettleBoard(uint64_t board, int32_t pass) {
    const uint32_t* slots = &children_[board * kChildSlots];
    bool open = false;
    for (int32_t baseValue = 0; baseValue < values_; ++baseValue) {
        const uint64_t entry = Entry(board, baseValue);
        if (exitWin_[entry] == kGameOver || value_[entry].load(std::memory_order_relaxed) != 0) {
            continue;
        }
        int32_t win = exitWin_[entry];
        bool mayLose = exitLoss_[entry] != kNoLoss;
        int32_t loss = mayLose ? exitLoss_[entry] : 0;
        // Within the layer the bases stay: the opponent's base value is the
        // rest of the mover's range.
        const int32_t theirBase = balls_ - baseValue;
        for (int32_t s = 0; s < kChildSlots && slots[s] != kNoChild; ++s) {
            const uint64_t child = Entry(slots[s], theirBase);
            if (exitWin_[child] == kGameOver) {
                continue;  // the move ended the game: an exit, counted already
            }
            const uint8_t theirs = value_[child].load(std::memory_order_relaxed);
            const ETableOutcome outcome = TableOutcome(theirs);
            if (outcome == ETableOutcome::Draw) {
                mayLose = false;
            } else if (outcome == ETableOutcome::Loss) {
                const int32_t plies = std::min(TablePlies(theirs) + 1, kMaxTablePlies);
                win = win == 0 ? plies : std::min(win, plies);
                mayLose = false;
            } else {
                loss = std::max(loss, TablePlies(theirs) + 1);
            }
        }
        uint8_t settled = 0;
        if (win != 0 && win <= pass) {
            settled = TableWin(win);
        } else if (win == 0 && mayLose) {
            settled = TableLoss(std::min(loss, kMaxTablePlies));
        }
        if (settled == 0) {
            open = true;
            continue;
        }
        value_[entry].store(settled, std::memory_order_relaxed);
        RaiseTo(longest_, TablePlies(settled));
        changed_.store(true, std::memory_order_relaxed);
    }
    return open;
}

bool TLayerSolver::Solve(std::vector<uint8_t>& values) {
    const uint64_t boards = shape_.TotalBoards();
    const uint64_t entries = shape_.Entries();
    value_ = std::make_unique<std::atomic<uint8_t>[]>(entries);
    exitWin_.assign(entries, 0);
    exitLoss_.assign(entries, 0);
    children_.assign(boards * kChildSlots, kNoChild);
    std::vector<uint32_t> open(boards);
    for (uint64_t board = 0; board < boards; ++board) {
        open[board] = static_cast<uint32_t>(board);
    }
    ForEachBoard(open, 0, [this](uint64_t, uint32_t board) { LookAtMoves(board); });
    std::vector<uint8_t> stillOpen(boards, 0);
    for (int32_t pass = 1; !Stopped(); ++pass) {
        changed_.store(false);
        ForEachBoard(open, pass, [&](uint64_t i, uint32_t board) {
            stillOpen[i] = SettleBoard(board, pass) ? 1 : 0;
        });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (stillOpen[i] != 0) {
                open[kept++] = open[i];
            }
        }
        open.resize(kept);
        if (!changed_.load() && pass > longest_.load()) {
            break;  // no later pass can settle more
        }
    }
    if (Stopped()) {
        return false;
    }
    values.resize(entries);
    for (uint64_t entry = 0; entry < entries; ++entry) {
        values[entry] = exitWin_[entry] == kGameOver ? kTableDraw : value_[entry].load();
    }
    return true;
}

// One rules' layers, `before` of the whole build's `total` values done.
void BuildRulesLayers(const TBuildOptions& options, ERules rules, double total, double& before,
                      TEndgameLayers& layers, TBuildReport& report) {
    const int32_t last = std::min(options.MaxBalls, kMaxTableBalls);
    for (int32_t balls = 1; balls <= last; ++balls) {
        const double size = static_cast<double>(TLayerShape(balls).Entries());
        if (!options.Folder.empty() &&
            layers.Load(options.Folder, balls).Error == ELayerFileError::None &&
            layers.MaxBalls() == balls) {
            ++report.LayersRead;
            before += size;
            continue;
        }
        auto progress = [&](int32_t pass, double fraction) {
            if (options.OnProgress) {
                // The moves' look costs about as much as all the passes after it.
                const double within =
                    pass == 0 ? fraction / 2 : 0.5 + 0.5 * (1.0 - 1.0 / (pass + 1));
                options.OnProgress({rules, balls, last, pass, (before + size * within) / total});
            }
        };
        TLayerSolver solver(layers, balls, options, progress);
        std::vector<uint8_t> values;
        if (!solver.Solve(values)) {
            report.Result = EBuildResult::Stopped;
            return;
        }
        if (!options.Folder.empty()) {
            const ELayerFileError error = WriteLayerFile(options.Folder, rules, balls, values);
            if (error != ELayerFileError::None) {
                report.Result = EBuildResult::Failed;
                report.Error = LayerFileName(rules, balls) + ": " + LayerFileErrorText(error);
                return;
            }
        }
        layers.AddLayer(std::move(values));
        ++report.LayersBuilt;
        before += size;
    }
}

}  // namespace

TBuildReport BuildEndgameTables(const TBuildOptions& options, TEndgameTables& tables) {
    TBuildReport report;
    const int32_t last = std::min(options.MaxBalls, kMaxTableBalls);
    double total = 0.0;
    for (int32_t balls = 1; balls <= last; ++balls) {
        total += static_cast<double>(TLayerShape(balls).Entries());
    }
    total *= static_cast<double>(std::max<std::size_t>(options.Rules.size(), 1));
    double before = 0.0;
    std::vector<ERules> written;  // built, and left in their files for now
    for (const ERules rules : options.Rules) {
        BuildRulesLayers(options, rules, total, before, tables.Of(rules), report);
        if (report.Result != EBuildResult::Done) {
            return report;
        }
        if (!options.Folder.empty() && rules != options.Rules.back()) {
            tables.Of(rules) = TEndgameLayers(rules);
            written.push_back(rules);
        }
    }
    for (const ERules rules : written) {
        const TEndgameLayers::TLoadReport read = tables.Of(rules).Load(options.Folder, last);
        if (read.Error != ELayerFileError::None || tables.MaxBalls(rules) != last) {
            report.Result = EBuildResult::Failed;
            report.Error =
                LayerFileName(rules, tables.MaxBalls(rules) + 1) + ": " +
                LayerFileErrorText(read.Error != ELayerFileError::None ? read.Error
                                                                       : ELayerFileError::Missing);
            return report;
        }
    }
    return report;
}

TEndgameBuildThread::~TEndgameBuildThread() {
    Stop();
    Wait();
}

void TEndgameBuildThread::Start(TBuildOptions options,
                                std::function<void(const TBuildReport&)> onFinished) {
    Stop();
    Wait();
    stop_.store(false);
    tables_ = TEndgameTables();
    options.Stop = &stop_;
    thread_ = std::thread([this, options = std::move(options), onFinished = std::move(onFinished)] {
        const TBuildReport report = BuildEndgameTables(options, tables_);
        if (onFinished) {
            onFinished(report);
        }
    });
}

void TEndgameBuildThread::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
