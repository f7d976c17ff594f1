#include "window_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>
#include <QMetaObject>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QWidget>

#include "message_boxes.h"
#include "window_seats.h"
#include "window_title.h"

namespace {

// What a build up to each size asks of the machine, as measured on two
// cores, for both sets of rules: disk, memory while the last layer is
// solved (one set at a time), and time.
struct TTableSize {
    int32_t Balls;
    const char* Disk;
    const char* Memory;
    int32_t Minutes;
};
constexpr TTableSize kSizes[] = {
    {7, QT_TRANSLATE_NOOP("TWindowTables", "0,3 ГБ"), QT_TRANSLATE_NOOP("TWindowTables", "1 ГБ"),
     2},
    {8, QT_TRANSLATE_NOOP("TWindowTables", "1 ГБ"), QT_TRANSLATE_NOOP("TWindowTables", "3,2 ГБ"),
     7},
    {9, QT_TRANSLATE_NOOP("TWindowTables", "3,2 ГБ"), QT_TRANSLATE_NOOP("TWindowTables", "9 ГБ"),
     25},
};

constexpr int kProgressSteps = 1000;

}  // namespace

TWindowTables::TWindowTables(QWidget* window) : QObject(window), window_(window) {}

TWindowTables::~TWindowTables() {
    closing_ = true;
    if (build_) {
        build_->Stop();
        build_->Wait();
    }
    if (loader_.joinable()) {
        loader_.join();
    }
}

QString TWindowTables::Folder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("endgame-tables"));
}

void TWindowTables::LoadInBackground() {
    if (loader_.joinable() || !QDir(Folder()).exists()) {
        return;
    }
    const std::string folder = QDir(Folder()).absolutePath().toStdString();
    loader_ = std::thread([this, folder] {
        auto tables = std::make_shared<TEndgameTables>();
        try {
            tables->Load(folder);
        } catch (const std::exception&) {
            return;  // no memory for them: the master plays without
        }
        if (closing_ || tables->MaxBalls() == 0) {
            return;
        }
        QMetaObject::invokeMethod(this, [this, tables] {
            if (!build_) {
                tables_ = tables;
                emit Changed();
            }
        });
    });
}

void TWindowTables::Offer() {
    if (build_) {
        if (progress_ != nullptr) {
            progress_->raise();
        }
        return;
    }
    QStringList choices;
    for (const TTableSize& size : kSizes) {
        choices << tr("до %1 шаров по обоим правилам: %2 на диске, %3 памяти, около %4 мин")
                       .arg(size.Balls)
                       .arg(tr(size.Disk), tr(size.Memory))
                       .arg(size.Minutes);
    }
    const int program = tables_ ? tables_->MaxBalls(ERules::Program) : 0;
    const int tournament = tables_ ? tables_->MaxBalls(ERules::Tournament) : 0;
    const QString now =
        program + tournament > 0
            ? tr("Сейчас таблицы есть до %1 шаров по правилам программы и до %2 по турнирным.")
                  .arg(program)
                  .arg(tournament)
            : tr("Таблиц пока нет.");
    bool chosen = false;
    const QString choice = QInputDialog::getItem(
        window_, tr("Эндшпильные таблицы"),
        tr("Таблицы знают точный исход каждой позиции с немногими шарами на доске: в них "
           "мастер, подсказка и анализ не ошибаются. %1 Постройку можно прервать и потом "
           "продолжить. Построить таблицы:")
            .arg(now),
        choices, static_cast<int>(std::size(kSizes)) - 1, false, &chosen);
    if (chosen) {
        Build(kSizes[choices.indexOf(choice)].Balls);
    }
}

void TWindowTables::Build(int32_t maxBalls) {
    QDir().mkpath(Folder());
    progress_ = new QProgressDialog(tr("Строятся эндшпильные таблицы…"), tr("Остановить"), 0,
                                    kProgressSteps, window_);
    progress_->setWindowTitle(tr("Эндшпильные таблицы"));
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    build_ = std::make_unique<TEndgameBuildThread>();
    connect(progress_, &QProgressDialog::canceled, this, [this] { build_->Stop(); });
    TBuildOptions options;
    options.MaxBalls = maxBalls;
    options.Folder = QDir(Folder()).absolutePath().toStdString();
    options.Threads = TWindowSeats::DefaultThreads();
    options.OnProgress = [this](const TBuildProgress& step) {
        QMetaObject::invokeMethod(this, [this, step] {
            if (progress_ != nullptr) {
                progress_->setValue(static_cast<int>(step.Fraction * kProgressSteps));
                progress_->setLabelText((step.Rules == ERules::Tournament
                                             ? tr("Строится слой %1 из %2 по турнирным правилам…")
                                             : tr("Строится слой %1 из %2 по правилам программы…"))
                                            .arg(step.Layer)
                                            .arg(step.MaxLayer));
            }
        });
    };
    build_->Start(std::move(options), [this](const TBuildReport& report) {
        QMetaObject::invokeMethod(this, [this, report] { BuildEnded(report); });
    });
}

void TWindowTables::BuildEnded(const TBuildReport& report) {
    build_->Wait();
    if (report.Result == EBuildResult::Done) {
        tables_ = std::make_shared<TEndgameTables>(build_->TakeTables());
        emit Changed();
    }
    build_.reset();
    delete progress_;
    progress_ = nullptr;
    if (closing_) {
        return;
    }
    const int balls = tables_ ? tables_->MaxBalls() : 0;
    TText text;
    switch (report.Result) {
        case EBuildResult::Done:
            text = [balls] { return tr("Таблицы построены до %1 шаров на доске.").arg(balls); };
            break;
        case EBuildResult::Stopped:
            text = [] {
                return tr(
                    "Постройка остановлена. Готовые слои сохранены, и её можно "
                    "продолжить.");
            };
            break;
        case EBuildResult::Failed:
            text = [error = QString::fromStdString(report.Error)] {
                return tr("Таблицы построить не удалось: %1").arg(error);
            };
            break;
    }
    ShowNotice(window_, ProgramTitle, text);
}
