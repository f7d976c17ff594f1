#include "analysis_job.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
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
    dialog_->setModal(false);
    text_ = new QLabel(dialog_);
    bar_ = new QProgressBar(dialog_);
    bar_->setObjectName("analysisProgressBar");
    auto* buttons = new QDialogButtonBox(dialog_);
    cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel_->setObjectName("analysisCancel");
    auto* layout = new QVBoxLayout(dialog_);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    layout->addWidget(buttons);
    dialog_->setMinimumWidth(320);
    // Cancel, Escape and the window's close button all stop the analysis.
    connect(buttons, &QDialogButtonBox::rejected, dialog_, &QDialog::reject);
    connect(dialog_, &QDialog::rejected, this, [this] { Stop(); });

    // Its texts in the language spoken, and again when that changes.
    Say();
    dialog_->installEventFilter(this);

    bar_->setRange(0, analyser_->Total());
    connect(&progress_, &QTimer::timeout, this, [this] { ShowProgress(); });
    progress_.start(kProgressEveryMs);
    dialog_->show();
}

TAnalysisJob::~TAnalysisJob() {
    analyser_.reset();  // stops and joins the workers
    if (dialog_) {
        // Its children go with it, and nothing of it is filtered any more.
        dialog_->removeEventFilter(this);
    }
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

void TAnalysisJob::Say() {
    dialog_->setWindowTitle(tr("Анализ партии"));
    text_->setText(tr("Мастер оценивает каждую позицию партии."));
    cancel_->setText(tr("Отмена"));
}

bool TAnalysisJob::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange && watched == dialog_) {
        Say();
    }
    return QObject::eventFilter(watched, event);
}

void TAnalysisJob::ShowProgress() {
    bar_->setValue(analyser_->Done());
}
