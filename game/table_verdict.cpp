#include "table_verdict.h"

TMessage TableVerdict(const TTableProbe& probe) {
    switch (probe.Outcome) {
        case ETableOutcome::Win:
            return TMessage::Count(
                TALVORO_TEXT_N("TableVerdict",
                               "выигрыш в %n ход|выигрыш в %n хода|выигрыш в %n ходов"),
                probe.Plies);
        case ETableOutcome::Loss:
            return TMessage::Count(
                TALVORO_TEXT_N("TableVerdict",
                               "проигрыш в %n ход|проигрыш в %n хода|проигрыш в %n ходов"),
                probe.Plies);
        case ETableOutcome::Draw:
            break;
    }
    return TALVORO_TEXT("TableVerdict", "ничья при лучшей игре обеих сторон");
}
