#include "turn_driver.h"

#include <utility>

#include "fallen_flag.h"
#include "tables.h"

TTurnDriver::TTurnDriver(TGame& game, const TClockTimeSource& time) : game_(game), clock_(time) {
    seats_[0] = std::make_unique<TPersonSeat>();
    seats_[1] = std::make_unique<TPersonSeat>();
    clock_.Restore(game_.TimeControl(), game_.ClockNow());
}

const TClockTimeSource& TTurnDriver::SteadyTime() {
    static const TSteadyTimeSource steady;
    return steady;
}

TTurnDriver::~TTurnDriver() {
    StopThinking();
}

void TTurnDriver::SetSeat(int32_t player, std::unique_ptr<TSeat> seat) {
    if (asked_ == player) {
        StopAsking();
    }
    Seat(player).Stop();
    seats_[Index(player)] = std::move(seat);
    // A seat chosen anew takes its turn: nothing waits any more.
    computerWaits_ = false;
    Continue();
}

int32_t TTurnDriver::ToMove() const {
    return game_.Finished() ? 0 : game_.PlayerToMove();
}

int32_t TTurnDriver::PersonToMove() const {
    if (game_.Finished()) {
        return 0;
    }
    const int32_t toMove = ToMove();
    if (toMove == 0) {
        return 1;  // either may begin: a key plays the lower row
    }
    return Seat(toMove).IsPerson() ? toMove : 0;
}

bool TTurnDriver::ComputerThinking() const {
    return asked_ != 0;
}

bool TTurnDriver::ComputerWaits() const {
    const int32_t toMove = ToMove();
    return computerWaits_ && toMove != 0 && !Seat(toMove).IsPerson() && Live();
}

EPersonMove TTurnDriver::PersonMove(int32_t side, int32_t number) {
    if (hold_ > 0) {
        if (waitingMoves_.size() >= kMostWaitingMoves) {
            if (listener_ != nullptr) {
                listener_->MoveRefused(side, number);
            }
            return EPersonMove::Ignored;
        }
        waitingMoves_.push_back({side, number});
        return EPersonMove::Waiting;
    }
    const EPersonMove played = TryPersonMove(side, number);
    if (played == EPersonMove::Played) {
        Continue();
    }
    return played;
}

EPersonMove TTurnDriver::TryPersonMove(int32_t side, int32_t number) {
    if (game_.Finished() || game_.Reviewed() >= 0 || !IsCellNumber(number) || clock_.Paused()) {
        return EPersonMove::Ignored;
    }
    if (side == 0) {
        side = PersonToMove();
        if (side == 0) {
            return EPersonMove::Ignored;
        }
    }
    if (!Seat(side).IsPerson()) {
        return EPersonMove::Ignored;  // a computer's row
    }
    game_.MarkStarted();
    const int32_t toMove = ToMove();
    if (toMove != 0 && toMove != side) {
        return EPersonMove::Ignored;
    }
    TGameState position = game_.Position();
    position.ToMove = side;
    if (!IsLegalChoice(position, number)) {
        return EPersonMove::NotAllowed;
    }
    computerWaits_ = false;
    Play(side, number);
    return EPersonMove::Played;
}

// False when the mover's flag fell before his move came: the game is
// over on time instead.
bool TTurnDriver::Play(int32_t player, int32_t number) {
    StopThinking();
    if (clock_.Running() == player && !clock_.Press()) {
        FlagFallen();
        return false;
    }
    clock_.Stop();
    ++hold_;
    showing_ = true;
    const TMoveRecord move = game_.Play(player, number);
    game_.SetClockAfterLastMove(clock_.State());
    if (listener_ != nullptr) {
        listener_->ShowMove(move);
    }
    showing_ = false;
    if (listener_ != nullptr) {
        listener_->Shown();
    }
    --hold_;
    return true;
}

bool TTurnDriver::TakeBack() {
    if (hold_ > 0 || game_.Moves() == 0) {
        return false;
    }
    StopThinking();
    ++hold_;
    game_.Review(-1);
    const TMoveRecord last = game_.History()[static_cast<std::size_t>(game_.Moves())];
    showing_ = true;
    const bool taken = listener_ == nullptr || listener_->ShowTakeBack(last);
    showing_ = false;
    // The game forgets the move only once the board has taken it back.
    if (taken) {
        // A computer whose move was taken back, or whose turn it is now,
        // does not play at once: the person may take back more.
        computerWaits_ = true;
        game_.TakeBack();
        clock_.Restore(game_.TimeControl(), game_.ClockNow());
    }
    --hold_;
    Continue();
    return taken;
}

bool TTurnDriver::Redo() {
    const std::optional<TMoveRecord> next = game_.NextRedo();
    if (hold_ > 0 || !next) {
        return false;
    }
    game_.Review(-1);
    Play(next->Player, next->StartNumber);
    computerWaits_ = true;
    Continue();
    return true;
}

bool TTurnDriver::File(int32_t player, int32_t number) {
    if (hold_ > 0 || (player != 1 && player != 2)) {
        return false;
    }
    game_.Review(-1);
    Play(player, number);
    computerWaits_ = true;
    Continue();
    return true;
}

void TTurnDriver::NewGame() {
    StopThinking();
    waitingMoves_.clear();
    computerWaits_ = false;
    clock_.Reset(game_.TimeControl());
    game_.NewGame();
    Continue();
}

void TTurnDriver::GoOn() {
    computerWaits_ = false;
    paused_ = false;
    clock_.Restore(game_.TimeControl(), game_.ClockNow());
    Continue();
}

void TTurnDriver::Resume() {
    paused_ = false;
    // The game may have been read in while paused: its clocks as it holds them.
    clock_.Restore(game_.TimeControl(), game_.ClockNow());
    Continue();
}

void TTurnDriver::Review(int32_t moves) {
    game_.Review(moves);
    Continue();
}

// The mover in the reviewed position: 0 at the start between two people.
int32_t TTurnDriver::ReviewedMover() const {
    const int32_t reviewed = game_.Reviewed();
    if (reviewed > 0) {
        return OtherPlayer[game_.History()[static_cast<std::size_t>(reviewed)].Player];
    }
    return PersonsOnly() ? 0 : 1;
}

bool TTurnDriver::ReviewClickPlaysOn(int32_t side) const {
    if (game_.Reviewed() < 0 || !Seat(side).IsPerson()) {
        return false;
    }
    const int32_t mover = ReviewedMover();
    return mover == 0 || mover == side || !Seat(mover).IsPerson();
}

int32_t TTurnDriver::ReviewKeyRow() const {
    const int32_t mover = ReviewedMover();
    if (mover != 0 && Seat(mover).IsPerson()) {
        return mover;
    }
    return Seat(1).IsPerson() ? 1 : 2;
}

void TTurnDriver::PlayOnFromReview(int32_t side, int32_t number) {
    if (hold_ > 0 || !ReviewClickPlaysOn(side)) {
        return;
    }
    StopThinking();
    game_.PlayOnFromReview();
    clock_.Restore(game_.TimeControl(), game_.ClockNow());
    computerWaits_ = false;
    const int32_t toMove = ToMove();
    if (toMove == 0 || toMove == side) {
        TryPersonMove(side, number);
    }
    Continue();
}

// Nothing thinks on the opponent's time while the game is held: the
// command may change the game, or asks something first.
TTurnDriver::THold::THold(TTurnDriver& driver) : driver_(driver) {
    ++driver_.hold_;
    driver_.StopPondering();
}

TTurnDriver::THold::~THold() {
    --driver_.hold_;
    driver_.Continue();
}

void TTurnDriver::StopThinking() {
    StopAsking();
    for (const std::unique_ptr<TSeat>& seat : seats_) {
        seat->Stop();
    }
}

void TTurnDriver::CheckClock() {
    if (clock_.FallenFlag() != 0 && !game_.Finished()) {
        FlagFallen();
    }
}

void TTurnDriver::FlagFallen() {
    const int32_t flagged = clock_.FallenFlag();
    StopThinking();
    waitingMoves_.clear();
    clock_.Stop();
    const int32_t result = FallenFlagResult(game_.Position(), flagged);
    game_.EndOnTime(flagged, result);
    if (listener_ != nullptr) {
        listener_->FlagFell(flagged, result);
    }
}

void TTurnDriver::SetTimeControl(const TTimeControl& control) {
    if (game_.Moves() == 0) {
        clock_.Reset(control);
    }
    game_.SetTimeControl(control);
    Continue();
}

void TTurnDriver::PauseClock() {
    StopThinking();
    clock_.Pause();
    Continue();
}

void TTurnDriver::ResumeClock() {
    clock_.Resume();
    Continue();
}

// The side to move's clock runs while he may move, once the game has
// begun with its first move: not while a computer waits after a
// take-back, nor on a board nobody has touched yet.
void TTurnDriver::StartClock() {
    const int32_t toMove = ToMove();
    if (!game_.TimeControl().HasClock() || !Live() || toMove == 0 || paused_ ||
        game_.Moves() == 0 || (computerWaits_ && !Seat(toMove).IsPerson())) {
        clock_.Stop();
        return;
    }
    clock_.Start(toMove);
}

void TTurnDriver::Freeze() {
    frozen_ = true;
    waitingMoves_.clear();
    StopThinking();
}

void TTurnDriver::SetPonderAllowed(bool allowed) {
    if (ponderAllowed_ == allowed) {
        return;
    }
    ponderAllowed_ = allowed;
    Continue();
}

// After every change, once nothing holds the game: an answer or a
// person's move that waited is played, then the side to move takes its
// turn.
void TTurnDriver::Continue() {
    if (hold_ > 0 || continuing_) {
        return;
    }
    if (frozen_) {
        if (listener_ != nullptr) {
            listener_->Rested();
        }
        return;
    }
    continuing_ = true;
    for (;;) {
        if (PlayWaitingAnswer()) {
            continue;
        }
        if (!waitingMoves_.empty()) {
            const TWaitingMove waiting = waitingMoves_.front();
            waitingMoves_.pop_front();
            if (TryPersonMove(waiting.side, waiting.number) != EPersonMove::Played &&
                listener_ != nullptr) {
                listener_->MoveRefused(waiting.side, waiting.number);
            }
            continue;
        }
        StartClock();
        if (!AskSeatToMove()) {
            break;
        }
    }
    continuing_ = false;
    if (listener_ != nullptr) {
        listener_->Rested();
    }
}

bool TTurnDriver::PlayWaitingAnswer() {
    if (waitingAnswer_ < 0 || asked_ == 0 || !Live()) {
        return false;
    }
    const int32_t player = asked_;
    const int32_t cell = waitingAnswer_;
    waitingAnswer_ = -1;
    asked_ = 0;
    if (listener_ != nullptr) {
        listener_->ThinkingChanged();
    }
    return Play(player, cell);
}

// True when the seat asked has answered already (a level answers within
// Ask()), so that its move is played next.
bool TTurnDriver::AskSeatToMove() {
    const int32_t toMove = ToMove();
    if (asked_ != 0) {
        return false;
    }
    if (!Live() || toMove == 0) {
        StopPondering();
        return false;
    }
    if (Seat(toMove).IsPerson()) {
        if (ponderAllowed_) {
            Seat(OtherPlayer[toMove]).OpponentToMove(TurnOf(toMove));
        } else {
            StopPondering();
        }
        return false;
    }
    if (computerWaits_ || paused_ || clock_.Paused()) {
        return false;
    }
    asked_ = toMove;
    const int32_t serial = ++serial_;
    if (listener_ != nullptr) {
        listener_->ThinkingChanged();
        ++hold_;
        listener_->BeforeComputerMoves();
        --hold_;
    }
    if (serial != serial_ || frozen_) {
        return false;  // stopped meanwhile
    }
    Seat(toMove).Ask(TurnOf(toMove), [this, serial](int32_t cell) { Answered(serial, cell); });
    return waitingAnswer_ >= 0;
}

// A seat that is not asked for a move thinks only on its opponent's time.
void TTurnDriver::StopPondering() {
    for (int32_t player = 1; player <= 2; ++player) {
        if (player != asked_) {
            Seat(player).Stop();
        }
    }
}

void TTurnDriver::Answered(int32_t serial, int32_t cell) {
    if (serial != serial_ || asked_ == 0) {
        return;  // asked before a take-back, a new game or a change of seat
    }
    waitingAnswer_ = cell;
    Continue();
}

void TTurnDriver::StopAsking() {
    if (asked_ == 0) {
        return;
    }
    Seat(asked_).Stop();
    asked_ = 0;
    ++serial_;
    waitingAnswer_ = -1;
    if (listener_ != nullptr) {
        listener_->ThinkingChanged();
    }
}

TSeatTurn TTurnDriver::TurnOf(int32_t player) const {
    TSeatTurn turn;
    turn.Position = game_.Position();
    turn.Position.ToMove = player;
    turn.Earlier = game_.EarlierPositions();
    for (const TMoveRecord& move : game_.FiledMoves()) {
        turn.Moves.push_back(move.Balls == 0 ? 0 : move.StartNumber);
    }
    const TTimeControl& control = game_.TimeControl();
    if (control.HasClock()) {
        turn.OnClock = true;
        for (int32_t side = 1; side <= 2; ++side) {
            turn.ClockMs[side] = clock_.RemainingMs(side);
        }
        const int32_t made = clock_.State().Moves[player];
        const TTimePeriod& period = control.PeriodAfter(made);
        turn.BonusMs = period.Bonus == EMoveBonus::Nothing ? 0 : period.BonusMs;
        turn.MovesToGo = period.Moves > 0 ? period.Moves - made % period.Moves : 0;
    }
    return turn;
}
