// The analysis of the game in the window: started from the menu, run on
// worker threads while the window goes on, and shown beside the moves
// (marks and scores in the list), below them (the graph) and on the board
// (the best move of the position under review).
#include <QDialog>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "analysis_graph.h"
#include "analysis_job.h"
#include "analysis_labels.h"
#include "best_move_outline.h"
#include "cell_view.h"
#include "game_board.h"
#include "main_window.h"
#include "message_boxes.h"
#include "move_list.h"
#include "window_title.h"

namespace {

// Analysis looks at every position of the game, so each gets a tenth of
// the master's time for a move (at least 20 ms).
constexpr int64_t kPositionTimeShare = 10;
constexpr int64_t kLeastPositionMs = 20;

}  // namespace

void TForm1::AnalyseClick() {
    if (analysing_) {
        analysing_->ProgressWindow()->raise();
        analysing_->ProgressWindow()->activateWindow();
        return;
    }
    if (driver_.Busy() || game_.Moves() == 0) {
        return;
    }
    TAnalysisLimits limits;
    limits.TimeMs = std::max(MoveTimeMs / kPositionTimeShare, kLeastPositionMs);
    limits.Depth = AnalysisDepth;
    limits.Rules = game_.Rules();
    analysisTables_ = tables_->Tables();
    limits.Tables = analysisTables_.get();
    std::vector<TMoveRecord> moves(game_.History().begin() + 1,
                                   game_.History().begin() + game_.MoveTop());
    const int32_t serial = ++analysisSerial_;
    // The analysis's own searches take the cores the pondering would.
    driver_.SetPonderAllowed(false);
    try {
        analysing_ = std::make_unique<TAnalysisJob>(std::move(moves), limits, this);
    } catch (const std::exception&) {
        ShowNotice(this, ProgramTitle,
                   [] { return tr("Анализ начать не удалось: системе не хватает ресурсов."); });
        UpdatePondering();
        return;
    }
    // Queued: the job is destroyed here, never inside its own signal.
    connect(
        analysing_.get(), &TAnalysisJob::WorkEnded, this,
        [this, serial] { FinishAnalysis(serial); }, Qt::QueuedConnection);
}

void TForm1::StopAnalysis() {
    analysing_.reset();  // stops and joins the workers, and closes the progress window
}

void TForm1::FinishAnalysis(int32_t serial) {
    if (!analysing_ || serial != analysisSerial_ || !analysing_->Ended()) {
        return;  // a job stopped since
    }
    const std::unique_ptr<TAnalysisJob> job = std::move(analysing_);
    if (std::optional<TGameAnalysis> result = job->Result()) {
        analysed_ = TAnalysedGame{job->Moves(), std::move(*result)};
        KeepGame();  // the analysis is kept with the game
    }
    PresentGame();
    UpdatePondering();
}

void TForm1::ShowAnalysisOfGame() {
    const TAnalysedGame* analysed = analysed_ ? &*analysed_ : nullptr;
    const int32_t count = analysed == nullptr ? 0 : AnalysedMoveCount(game_, *analysed);
    lvRep->ShowAnalysis(game_, count > 0 ? analysed : nullptr);
    PlaceAnalysisViews(count > 0);
    if (count > 0) {
        std::vector<int32_t> scores;
        std::vector<EMoveMark> marks;
        const auto& moves = analysed->Analysis.Moves;
        scores.push_back(ForPlayerOne(moves.front().Before, game_.History()[1].Player));
        for (int32_t i = 0; i < count; ++i) {
            const TMoveAnalysis& move = moves[static_cast<size_t>(i)];
            scores.push_back(
                ForPlayerOne(move.After, game_.History()[static_cast<size_t>(i) + 1].Player));
            marks.push_back(move.Mark);
        }
        graph_->SetGame(std::move(scores), std::move(marks));
        const int32_t shown = game_.Reviewed() >= 0 ? game_.Reviewed() : game_.Moves();
        graph_->SetCurrent(shown <= count ? shown : -1);
    }
    ShowBestMove(count);
    SayWhereTheRulesEnd();
}

// An analysed game shows the graph below a shorter list; any other game
// the list down the whole client area, as always.
void TForm1::PlaceAnalysisViews(bool analysed) {
    if (!analysed) {
        if (graph_ != nullptr && !graph_->isHidden()) {
            graph_->hide();
            PlaceSidePanel();
        }
        return;
    }
    if (graph_ == nullptr) {
        graph_ = new TAnalysisGraph(centralWidget());
        graph_->hide();
        graph_->OnClick = [this](int32_t moves) {
            if (driver_.Busy()) {
                return;
            }
            if (moves == 0) {
                ReviewStart();
                return;
            }
            // The list's selection reviews the position, as a click on its row.
            lvRep->setCurrentItem(lvRep->topLevelItem(moves - 1));
        };
    }
    if (graph_->isHidden()) {
        graph_->show();
        PlaceSidePanel();
    }
}

// Under review, the frame marks the master's move in the position shown.
void TForm1::ShowBestMove(int32_t count) {
    const int32_t reviewed = game_.Reviewed();
    const QWidget* cell = nullptr;
    if (reviewed >= 0 && reviewed < count) {
        const int32_t best = analysed_->Analysis.Moves[static_cast<size_t>(reviewed)].Best;
        const int32_t mover = game_.History()[static_cast<size_t>(reviewed) + 1].Player;
        if (IsCellNumber(best)) {
            cell = Board->CellView[PlayerPit[mover][best]];
        }
    }
    if (cell == nullptr && bestMove_ == nullptr) {
        return;
    }
    if (bestMove_ == nullptr) {
        bestMove_ = new TBestMoveOutline(Board);
    }
    bestMove_->Frame(cell);
}

// A game opened from a file may go on after the position where these
// rules end it; the first time that position is reviewed, the window says so.
void TForm1::SayWhereTheRulesEnd() {
    const int32_t end = game_.EndedAfter();
    if (rulesEndSaid_ || end < 0 || end >= game_.Moves() || game_.Reviewed() != end) {
        return;
    }
    rulesEndSaid_ = true;
    const int32_t winner = StateGameResult(game_.PositionAfter(end));
    const TText text = [winner] {
        QString result;
        switch (winner) {
            case 1:
                result = tr("победил игрок №1");
                break;
            case 2:
                result = tr("победил игрок №2");
                break;
            default:
                result = tr("ничья");
                break;
        }
        return tr("По правилам этой программы партия окончена этим ходом: %1.\nВ файле "
                  "игра идёт дальше, и её ходы показаны так, как они записаны.")
            .arg(result);
    };
    // From the event loop: not in the middle of the review that found it out.
    QTimer::singleShot(0, this, [this, text] { ShowNotice(this, ProgramTitle, text); });
}
