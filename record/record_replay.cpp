#include "record_replay.h"

namespace {

// The count picks the Russian plural: 1 шар, 3 шара, 5 шаров.
TMessage Balls(int32_t count) {
    return TMessage::Count(TALVORO_TEXT_N("RecordReplay", "%n шар|%n шара|%n шаров"), count);
}

}  // namespace

TMessage TRecordReplay::Check(const TMoveToken& move, int32_t& number) {
    number = 0;
    const int32_t player = Mover();
    if (move.Pass) {
        if (GameEnd() == 0 && !IsLegalChoice(replay_.Position(), 0)) {
            return TALVORO_TEXT("RecordReplay",
                                "по турнирным правилам пропускать ход нельзя, пока в лунках "
                                "игрока есть шары");
        }
        replay_.Play(player, 0);
        return {};
    }
    if (replay_.Position().Cells[PlayerPit[player][move.Cell]] == 0) {
        return player == 1 ? TMessage(TALVORO_TEXT("RecordReplay",
                                                   "в лунке %1 у белых нет ни одного шара, "
                                                   "ходить ею нельзя"),
                                      {TMessage::Number(move.Cell)})
                           : TMessage(TALVORO_TEXT("RecordReplay",
                                                   "в лунке %1 у чёрных нет ни одного шара, "
                                                   "ходить ею нельзя"),
                                      {TMessage::Number(move.Cell)});
    }
    TGameState after = replay_.Position();
    const TMoveRecord done = PlayMove(after, player, move.Cell);
    TMessage reason = Disagreement(move, done, after.Bases[player]);
    if (!reason.Empty()) {
        return reason;
    }
    replay_.Play(player, move.Cell);
    number = move.Cell;
    return {};
}

TMessage TRecordReplay::Disagreement(const TMoveToken& move, const TMoveRecord& done,
                                     int32_t base) {
    const bool claimed = done.Captured == 3;
    const bool tookEven = done.Captured > 0 && !claimed;
    if (done.LastNumber != move.Landing) {
        return TMessage(TALVORO_TEXT("RecordReplay", "последний шар падает в лунку %1, а не %2"),
                        {TMessage::Number(done.LastNumber), TMessage::Number(move.Landing)});
    }
    if (move.Claim && !claimed) {
        return TALVORO_TEXT("RecordReplay", "этот ход не заводит туз, а в записи стоит X");
    }
    if (!move.Claim && claimed) {
        return TMessage(
            TALVORO_TEXT("RecordReplay", "этот ход заводит туз в лунке %1, а в записи нет X"),
            {TMessage::Number(done.LastNumber)});
    }
    if (move.Base >= 0 && !tookEven) {
        return TMessage(TALVORO_TEXT("RecordReplay",
                                     "этот ход не берёт чётного числа шаров, а в записи стоит "
                                     "база (%1)"),
                        {TMessage::Number(move.Base)});
    }
    // A capture written without the base ("87") reads: the position
    // tells the count, and some writers leave it out.
    if (tookEven && move.Base >= 0 && move.Base != base) {
        return TMessage(TALVORO_TEXT("RecordReplay", "после этого хода в базе %1, а не %2"),
                        {Balls(base), TMessage::Number(move.Base)});
    }
    return {};
}

TMoveToken TRecordReplay::Play(int32_t number) {
    // Read before the move is played, since the turn passes with it.
    const int32_t player = Mover();
    const TMoveRecord& done = replay_.Play(player, number);
    TMoveToken move;
    // No balls moved means a pass, whatever number was given.
    if (done.Balls == 0) {
        move.Pass = true;
        return move;
    }
    move.Cell = number;
    move.Landing = done.LastNumber;
    move.Claim = done.Captured == 3;
    if (done.Captured > 0 && !move.Claim) {
        // The position already includes this move, so this is the total that Disagreement compares
        // with when the record is read back.
        move.Base = replay_.Position().Bases[player];
    }
    return move;
}
