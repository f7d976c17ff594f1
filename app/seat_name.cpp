#include "seat_name.h"

#include <QCoreApplication>

#include "computer_seats.h"

namespace {
struct SeatNames {
    Q_DECLARE_TR_FUNCTIONS(SeatNames)
};
}  // namespace

QString SeatName(const TSeat& seat) {
    switch (seat.Kind()) {
        case ESeatKind::Level:
            return SeatNames::tr("Компьютер (уровень %1)")
                .arg(LookAhead(static_cast<const TLevelSeat&>(seat).Level()));
        case ESeatKind::Master:
            return SeatNames::tr("Компьютер (мастер)");
        case ESeatKind::Engine:
            return SeatNames::tr("Программа");
        case ESeatKind::Person:
        case ESeatKind::Remote:
            break;
    }
    return {};
}
