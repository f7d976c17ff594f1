#include "window_seats.h"

#include <QMetaObject>
#include <algorithm>
#include <thread>

#include "built_in_book.h"

std::unique_ptr<TSeat> TWindowSeats::Make(bool computer, ELevel level,
                                          std::function<TMasterSeatOptions()> options) {
    if (!computer) {
        return std::make_unique<TPersonSeat>();
    }
    if (level != ELevel::Master) {
        return std::make_unique<TLevelSeat>(level);
    }
    QObject* context = context_;
    auto withBook = [this, options = std::move(options)] {
        TMasterSeatOptions chosen = options();
        if (bookOn_ && !chosen.StandIn) {
            chosen.Book = BuiltInBook();
        }
        return chosen;
    };
    return std::make_unique<TMasterSeat>(
        std::move(withBook), [this]() -> TMaster& { return Master(); },
        [context](std::function<void()> work) {
            // Posting to an object of another thread is safe; the work runs
            // on the window's thread, and not at all once the window is gone.
            QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
        });
}

bool TWindowSeats::Fits(const TSeat& seat, bool computer, ELevel level) {
    if (!computer) {
        return seat.IsPerson();
    }
    if (level == ELevel::Master) {
        return seat.Kind() == ESeatKind::Master;
    }
    const auto* levelSeat = dynamic_cast<const TLevelSeat*>(&seat);
    return levelSeat != nullptr && levelSeat->Level() == level;
}

TMaster& TWindowSeats::Master() {
    if (!master_) {
        master_ = std::make_unique<TMaster>();
    }
    return *master_;
}

int32_t TWindowSeats::MaxThreads() {
    return std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
}

// One core is left to the window, so that the board moves smoothly while
// the master thinks.
int32_t TWindowSeats::DefaultThreads() {
    return std::max(1, MaxThreads() - 1);
}
