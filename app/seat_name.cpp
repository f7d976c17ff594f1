#include "seat_name.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <string>

#include "computer_seats.h"
#include "engine_seat.h"
#include "language.h"
#include "message_text.h"

namespace {
struct SeatNames {
    Q_DECLARE_TR_FUNCTIONS(SeatNames)
};
}  // namespace

// The computer's names are those a saved game gives it.
QString SeatName(const TSeat& seat) {
    switch (seat.Kind()) {
        case ESeatKind::Level: {
            const int32_t depth = LookAhead(static_cast<const TLevelSeat&>(seat).Level());
            return Translated(TMessage(TALVORO_TEXT("SavedGame", "Компьютер (уровень %1)"),
                                       {TMessage::Plain(std::to_string(depth))}));
        }
        case ESeatKind::Master:
            return Translated(TMessage(TALVORO_TEXT("SavedGame", "Компьютер (мастер)")));
        case ESeatKind::Engine: {
            // The program's file name says which program it is.
            const QString file =
                QFileInfo(QString::fromStdString(static_cast<const TEngineSeat&>(seat).Path()))
                    .fileName();
            return file.isEmpty() ? SeatNames::tr("Программа")
                                  : SeatNames::tr("Программа %1").arg(file);
        }
        case ESeatKind::Person:
        case ESeatKind::Remote:
            break;
    }
    return {};
}
