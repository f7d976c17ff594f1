#include "remote_game.h"

#include <algorithm>
#include <utility>

#include "fallen_flag.h"
#include "rules_kind.h"
#include "saved_game.h"
#include "time_control_tag.h"

namespace {

// The time a claimed flag may still show on the host's clock: the joiner's
// clock runs a line's way behind the host's.
constexpr int64_t kFlagSlackMs = 2000;

const TTextSource kResigned = TALVORO_TEXT("RemoteGame", "сдался игрок №%1");
const TTextSource kDrawAgreed = TALVORO_TEXT("RemoteGame", "ничья по соглашению");

// Whether the game's filed moves begin with the session's, cell for cell.
bool SameOpening(const TGame& game, const TGameReplay& agreed) {
    const int32_t count = std::min(game.Moves(), agreed.Moves());
    for (int32_t ply = 1; ply <= count; ++ply) {
        const TMoveRecord& filed = game.History()[static_cast<size_t>(ply)];
        const TMoveRecord& known = agreed.Records()[static_cast<size_t>(ply - 1)];
        if (filed.Player != known.Player || filed.StartNumber != known.StartNumber) {
            return false;
        }
    }
    return true;
}

}  // namespace

TRemoteGame::TRemoteGame(TTurnDriver& driver, TGame& game, TNetConfig config, TSendLines send,
                         TRemoteListener* listener)
    : driver_(driver),
      game_(game),
      session_(std::move(config)),
      send_(std::move(send)),
      listener_(listener) {}

TRemoteGame::~TRemoteGame() {
    moves_->Answer = nullptr;
}

void TRemoteGame::Start(int64_t nowMs) {
    Handle(session_.Start(nowMs));
}

void TRemoteGame::Feed(std::string_view bytes, int64_t nowMs) {
    Handle(session_.Feed(bytes, nowMs));
}

void TRemoteGame::Tick(int64_t nowMs) {
    Handle(session_.Tick(nowMs));
}

int64_t TRemoteGame::UsedMs(const TGame& game, int32_t moves) {
    if (moves < 1 || moves > game.Moves() || !game.TimeControl().HasClock()) {
        return 0;
    }
    const int32_t mover = game.History()[static_cast<size_t>(moves)].Player;
    const TClockState& before = game.ClockAfter(moves - 1);
    const TClockState& after = game.ClockAfter(moves);
    if (after.Moves[mover] == before.Moves[mover]) {
        return 0;  // made while no clock ran
    }
    // What the press added: an increment, and a new period's time.
    const TTimeControl& control = game.TimeControl();
    const TTimePeriod& period = control.PeriodAfter(before.Moves[mover]);
    const int64_t bonus = period.Bonus == EMoveBonus::Increment ? period.BonusMs : 0;
    const int64_t nextPeriod =
        control.TimeGivenBy(after.Moves[mover]) - control.TimeGivenBy(before.Moves[mover]);
    return std::max<int64_t>(
        0, before.RemainingMs[mover] - (after.RemainingMs[mover] - bonus - nextPeriod));
}

// The peer's clock after his move, as he timed it rather than as the
// line's way here made it look: each side times its own player.
void TRemoteGame::TakePeersTime(const TNetEvent& event) {
    const TTimeControl& control = game_.TimeControl();
    if (!control.HasClock() || game_.Moves() != event.Ply || driver_.Busy()) {
        return;  // no clock, or the move waits for the board
    }
    const int32_t peer = 3 - LocalSide();
    TClockState clocks = game_.ClockAfter(event.Ply - 1);
    const TTimePeriod& period = control.PeriodAfter(clocks.Moves[peer]);
    const int64_t bonus = period.Bonus == EMoveBonus::Increment ? period.BonusMs : 0;
    const int32_t made = ++clocks.Moves[peer];
    const int64_t left = clocks.RemainingMs[peer] - event.UsedMs;
    if (left <= 0 || game_.ClockNow().Moves[peer] != made) {
        return;  // a flag for the host to decide, or a move made off the clock
    }
    clocks.RemainingMs[peer] =
        left + bonus + control.TimeGivenBy(made) - control.TimeGivenBy(made - 1);
    if (clocks != game_.ClockNow()) {
        game_.SetClockAfterLastMove(clocks);
        driver_.GoOn();  // the clocks as the game now holds them
    }
}

void TRemoteGame::MovesFiled() {
    const TGameReplay& agreed = session_.Game();
    const int32_t filed = game_.Moves();
    if (!Playing() || filed != agreed.Moves() + 1 || !SameOpening(game_, agreed)) {
        return;
    }
    const TMoveRecord& move = game_.History()[static_cast<size_t>(filed)];
    if (move.Player != LocalSide()) {
        return;
    }
    const TNetOutput out = session_.PlayMove(move.StartNumber, UsedMs(game_, filed));
    if (out.Refusal != ERefusal::None && listener_ != nullptr) {
        // The move was filed here but the peer cannot have it: the games
        // part, and a reconnection resumes the host's.
        TNetEvent refused;
        refused.Kind = ENetEventKind::Refused;
        refused.Subject = ERefusedSubject::Move;
        refused.Refusal = out.Refusal;
        listener_->RemoteEvent(refused);
    }
    Handle(out);
}

bool TRemoteGame::AskTakeBack() {
    return Handle(session_.AskTakeBack());
}

void TRemoteGame::AnswerTakeBack(bool accept) {
    Handle(session_.AnswerTakeBack(accept));
}

bool TRemoteGame::OfferDraw() {
    return Handle(session_.OfferDraw());
}

void TRemoteGame::AnswerDraw(bool accept) {
    Handle(session_.AnswerDraw(accept));
}

bool TRemoteGame::Resign() {
    if (!Handle(session_.Resign())) {
        return false;
    }
    const int32_t local = LocalSide();
    EndByWord(3 - local, TMessage(kResigned, {TMessage::Number(local)}));
    return true;
}

// The game is over by the players' word: the result, and a comment after
// it that says how, go into the record as a game ended on the board does.
void TRemoteGame::EndByWord(int32_t result, const TMessage& how) {
    if (game_.Finished()) {
        return;
    }
    driver_.StopThinking();
    TGameRecord record = RecordOf(game_, std::string());
    const std::vector<TMoveRecord> moves = game_.FiledMoves();
    const int32_t first = moves.empty() ? 1 : moves.front().Player;
    TOpenedResult said;
    said.Result = result == 3 ? "1/2-1/2" : (result == first ? "1-0" : "0-1");
    said.Comment = how.Text(language_);
    said.Moves = record.Moves;
    // Before the end, which the window keeps at once.
    game_.SetOpenedResult(std::move(said));
    game_.EndByWord(result);
    driver_.GoOn();
}

void TRemoteGame::FlagFell(int32_t flagged) {
    if (Playing()) {
        Handle(session_.ClaimFlag(flagged));
    }
}

// The joiner says a flag fell: the host's own clock decides.
void TRemoteGame::FlagClaimed(int32_t flagged) {
    if (game_.LostOnTime() == flagged) {
        Handle(session_.ClaimFlag(flagged));
        return;
    }
    if (!game_.Finished() && driver_.Clock().RemainingMs(flagged) <= kFlagSlackMs) {
        Handle(session_.ClaimFlag(flagged));
        EndOnHostsFlag(flagged);
    }
}

// The host's word: `flagged`'s time ran out, as at one screen.
void TRemoteGame::EndOnHostsFlag(int32_t flagged) {
    if (game_.Finished()) {
        return;
    }
    driver_.StopThinking();
    const int32_t result = FallenFlagResult(game_.Position(), flagged);
    game_.EndOnTime(flagged, result);
    driver_.GoOn();
}

bool TRemoteGame::Chat(std::string_view text) {
    return Handle(session_.Chat(text));
}

void TRemoteGame::Leave() {
    if (!Closed()) {
        Handle(session_.Goodbye());
    }
}

// False when the session refused this side's action.
bool TRemoteGame::Handle(TNetOutput out) {
    if (!out.Lines.empty() || out.Close) {
        send_(out.Lines, out.Close);
    }
    for (const TNetEvent& event : out.Events) {
        HandleEvent(event);
    }
    return out.Refusal == ERefusal::None;
}

void TRemoteGame::HandleEvent(const TNetEvent& event) {
    switch (event.Kind) {
        case ENetEventKind::Started:
            Begin(event);
            break;
        case ENetEventKind::Moved:
            moves_->Deliver(event.Cell);
            TakePeersTime(event);
            break;
        case ENetEventKind::TakenBack:
            TakeBackTo(event.Moves);
            break;
        case ENetEventKind::PeerResigned:
            EndByWord(LocalSide(), TMessage(kResigned, {TMessage::Number(3 - LocalSide())}));
            break;
        case ENetEventKind::DrawAgreed:
            EndByWord(3, kDrawAgreed);
            break;
        case ENetEventKind::FlagFell:
            EndOnHostsFlag(event.Player);
            break;
        case ENetEventKind::FlagClaimed:
            FlagClaimed(event.Player);
            break;
        default:
            break;
    }
    if (listener_ != nullptr) {
        listener_->RemoteEvent(event);
    }
}

void TRemoteGame::Begin(const TNetEvent& event) {
    driver_.StopThinking();
    moves_->Arrived.reset();
    seated_ = true;
    // Seated before the game changes, so that no computer moves in it, and
    // again after, for a window that seats its menu's choices anew.
    TakeSeats();
    AdoptGame(event.Setup);
    TakeSeats();
}

void TRemoteGame::TakeSeats() {
    const int32_t local = LocalSide();
    driver_.SetSeat(local, std::make_unique<TPersonSeat>());
    driver_.SetSeat(3 - local, std::make_unique<TRemoteSeat>(moves_));
}

// This side's game becomes the host's: a new one by its rules and clock,
// or the moves of the game resumed when this side's differ.
void TRemoteGame::AdoptGame(const TNetGameSetup& setup) {
    const ERules rules = RulesNamed(setup.Rules).value_or(ERules::Program);
    TTimeControl control;
    if (setup.TimeControl != "-") {
        ReadTimeControlTag(setup.TimeControl, control);
    }
    const TGameReplay& agreed = session_.Game();
    if (agreed.Moves() == 0) {
        game_.SetRules(rules);
        game_.SetTimeControl(control);
        driver_.NewGame();
        return;
    }
    if (game_.Moves() != agreed.Moves() || !SameOpening(game_, agreed) || game_.Rules() != rules) {
        game_.SetTimeControl(control);
        game_.Load(agreed.Records(), false, rules);
    }
    if (control.HasClock()) {
        TClockState clocks = game_.ClockNow();
        clocks.RemainingMs[1] = setup.ClockMs[1];
        clocks.RemainingMs[2] = setup.ClockMs[2];
        game_.SetClockAfterLastMove(clocks);
    }
    driver_.GoOn();
}

void TRemoteGame::TakeBackTo(int32_t moves) {
    moves_->Arrived.reset();
    while (game_.Moves() > moves && driver_.TakeBack()) {
    }
    driver_.GoOn();
}
