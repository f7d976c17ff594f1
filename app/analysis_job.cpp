#include "analysis_job.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kProgressEveryMs = 100;
}  // namespace

TAnalysisJob::TAnalysisJob(std::vector<TMoveRecord> moves, const TAnalysisLimits& limits,
                           QWidget* window)
    : moves_(std::move(moves)) {
    // First, so that a refusal to start leaves no window behind.
    analyser_ = std::make_unique<TGameAnalyser>(moves_, limits, [this] {
        // On a worker thread: the slot runs on the window's.
        QMetaObject::invokeMethod(
            this, [this] { emit WorkEnded(); }, Qt::QueuedConnection);
    });
    dialog_ = new QDialog(window);
    dialog_->setObjectName("analysisProgress");
    dialog_->setWindowTitle(QStringLiteral("Анализ партии"));
    dialog_->setModal(false);
    auto* text = new QLabel(QStringLiteral("Мастер оценивает каждую позицию партии."), dialog_);
    bar_ = new QProgressBar(dialog_);
    bar_->setObjectName("analysisProgressBar");
    auto* buttons = new QDialogButtonBox(dialog_);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("analysisCancel");
    auto* layout = new QVBoxLayout(dialog_);
    layout->addWidget(text);
    layout->addWidget(bar_);
    layout->addWidget(buttons);
    dialog_->setMinimumWidth(320);
    // Cancel, Escape and the window's close button all stop the analysis.
    connect(buttons, &QDialogButtonBox::rejected, dialog_, &QDialog::reject);
    connect(dialog_, &QDialog::rejected, this, [this] { Stop(); });

    bar_->setRange(0, analyser_->Total());
    connect(&progress_, &QTimer::timeout, this, [this] { ShowProgress(); });
    progress_.start(kProgressEveryMs);
    dialog_->show();
}

TAnalysisJob::~TAnalysisJob() {
    analyser_.reset();  // stops and joins the workers
    delete dialog_;
}

std::optional<TGameAnalysis> TAnalysisJob::Result() const {
    return analyser_->Result();
}

void TAnalysisJob::Stop() {
    analyser_->Stop();
    if (dialog_) {
        dialog_->hide();
    }
}

void TAnalysisJob::ShowProgress() {
    bar_->setValue(analyser_->Done());
}
