// The endgame tables in the window: read from the user's data folder on a
// thread of their own at the start, and built there when the person asks
// («Эндшпильные таблицы…»), with a progress box that can stop the build;
// the next build goes on from the layers written. Without tables the
// master plays as it always has.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "endgame_builder.h"

class QProgressDialog;
class QWidget;

class TWindowTables : public QObject {
    Q_OBJECT
public:
    explicit TWindowTables(QWidget* window);
    ~TWindowTables() override;

    // ~/.local/share/talvoro/talvoro/endgame-tables, where the engine
    // program looks for them too.
    static QString Folder();
    // The tables read or built, or nothing. A search holds its own share,
    // so the tables of a later build never go from under it.
    std::shared_ptr<const TEndgameTables> Tables() const { return tables_; }

    // Reads what the folder holds, on a thread; Changed() follows.
    void LoadInBackground();
    // The menu's command: how far to build, the build and its progress.
    void Offer();

signals:
    // The tables in use changed (read, or built).
    void Changed();

private:
    void Build(int32_t maxBalls);
    void BuildEnded(const TBuildReport& report);

    QWidget* window_;
    std::shared_ptr<const TEndgameTables> tables_;
    std::atomic<bool> closing_{false};
    std::thread loader_;
    std::unique_ptr<TEndgameBuildThread> build_;
    QProgressDialog* progress_ = nullptr;  // while a build runs
};
