// The seats the window's menu chooses for the upper row: the person, one
// of the levels, or the master, whose tables it makes at their first use
// and shares with the hints, with the opening book when it is chosen.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "computer_seats.h"
#include "level.h"
#include "master.h"

class TWindowSeats {
public:
    // The master's answers are posted to `context`'s thread.
    explicit TWindowSeats(QObject* context) : context_(context) {}

    // The seat for the way of play and the level; the master takes its
    // options as they stand whenever it is asked.
    std::unique_ptr<TSeat> Make(bool computer, ELevel level,
                                std::function<TMasterSeatOptions()> options);
    // Whether `seat` is the one Make() would give.
    static bool Fits(const TSeat& seat, bool computer, ELevel level);

    TMaster& Master();

    // Whether the master's seats, those made before as well, play the
    // opening book's moves: the master's alone, never a level's, and never
    // a stand-in's, which plays instead of the whole master.
    void SetBookOn(bool on) { bookOn_ = on; }
    bool BookOn() const { return bookOn_; }

    static int32_t MaxThreads();      // the processor's cores, at least 1
    static int32_t DefaultThreads();  // all cores but one, at least 1

private:
    QPointer<QObject> context_;
    std::unique_ptr<TMaster> master_;
    bool bookOn_ = true;
};
