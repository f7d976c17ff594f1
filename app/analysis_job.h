// The analysis of a game for the window: the master on worker threads, and
// a small window of its own with a progress bar and a Cancel button.
//
// The window goes on as usual meanwhile; the job owns copies of the moves
// it analyses, so the game may change under it. WorkEnded() comes once, on
// the window's thread, when the workers have ended: finished, cancelled or
// stopped. The destructor stops the workers and joins them, so nothing of
// an analysis outlives its job, and a stopped one leaves nothing behind.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "analysis.h"

class QDialog;
class QProgressBar;
class QWidget;

class TAnalysisJob : public QObject {
    Q_OBJECT
public:
    TAnalysisJob(std::vector<TMoveRecord> moves, const TAnalysisLimits& limits, QWidget* window);
    ~TAnalysisJob() override;
    TAnalysisJob(const TAnalysisJob&) = delete;
    TAnalysisJob& operator=(const TAnalysisJob&) = delete;

    // The moves analysed.
    const std::vector<TMoveRecord>& Moves() const { return moves_; }
    // The analysis once the workers have finished every move; nothing
    // before, or when it was cancelled or stopped.
    std::optional<TGameAnalysis> Result() const;
    // Asks the workers to return at once; WorkEnded() follows.
    void Stop();
    // Whether the workers have ended.
    bool Ended() const { return analyser_->Ended(); }
    // The progress window.
    QDialog* ProgressWindow() const { return dialog_; }

signals:
    void WorkEnded();

private:
    void ShowProgress();

    std::vector<TMoveRecord> moves_;
    QPointer<QDialog> dialog_;  // a child of the window it belongs to
    QProgressBar* bar_ = nullptr;
    QTimer progress_;
    std::unique_ptr<TGameAnalyser> analyser_;  // last: its workers start once it exists
};
