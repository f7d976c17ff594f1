// The game's side of the session: moves, take-backs, draws, resignation,
// chat, clocks and flags, this side's and the peer's.
//
// A take-back goes back to a number of moves after which the asker is to
// move: one move back when the peer is to move, two when the peer has
// answered. A draw offer names the moves the game has. Both name numbers,
// so that a move crossing an answer on the wire is caught: a move of the
// one asked declines what was asked, and the one who asked does not move
// until the answer comes.
#include <algorithm>
#include <utility>

#include "net_session.h"
#include "peer_text.h"
#include "position_text.h"

bool TNetSession::Over() const {
    return end_ != EEnd::None || game_.Result() != 0;
}

ERefusal TNetSession::MoveRefusal(int32_t cell) const {
    if (cell < 0 || cell > kRowCells) {
        return ERefusal::Illegal;
    }
    const TGameState& position = game_.Position();
    if (cell == 0) {
        // The program's rules take an empty cell for a pass; the
        // tournament's allow no pass.
        return setup_.Rules == "program" ? ERefusal::None : ERefusal::Illegal;
    }
    const bool holdsBalls = position.Cells[PlayerPit[position.ToMove][cell]] > 0;
    return holdsBalls ? ERefusal::None : ERefusal::Illegal;
}

bool TNetSession::PlayChecked(const std::vector<int32_t>& moves) {
    const TGameReplay before = game_;
    for (const int32_t cell : moves) {
        if (game_.Result() != 0 || MoveRefusal(cell) != ERefusal::None) {
            game_ = before;
            return false;
        }
        game_.Play(cell);
    }
    return true;
}

ERefusal TNetSession::PeerMoveRefusal(const TNetMessage& message) const {
    if (Over()) {
        return ERefusal::GameOver;
    }
    if (message.Ply != game_.Moves() + 1) {
        return ERefusal::WrongPly;
    }
    if (game_.Mover() != PeerSide()) {
        return ERefusal::NotYourTurn;
    }
    if (peerTakeBack_ || peerDraw_) {
        return ERefusal::Pending;
    }
    return MoveRefusal(message.Cell);
}

void TNetSession::HandlePlay(const TNetMessage& message) {
    switch (message.Verb) {
        case ENetVerb::Move:
            HandlePeerMove(message);
            return;
        case ENetVerb::TakeBack:
            HandlePeerTakeBack(message);
            return;
        case ENetVerb::Draw:
            HandlePeerDraw(message);
            return;
        case ENetVerb::Flag:
            HandlePeerFlag(message);
            return;
        default:
            break;
    }
    TNetEvent event;
    switch (message.Verb) {
        case ENetVerb::Resign:
            if (Over()) {
                return;  // nothing more to lose
            }
            end_ = EEnd::Resigned;
            event.Kind = ENetEventKind::PeerResigned;
            break;
        case ENetVerb::Name:
            peerName_ = message.Text;
            event.Kind = ENetEventKind::PeerName;
            event.Text = message.Text;
            break;
        case ENetVerb::Chat:
            if (message.Text.empty()) {
                return;
            }
            event.Kind = ENetEventKind::Chat;
            event.Text = message.Text;
            break;
        case ENetVerb::Clock:
            event.Kind = ENetEventKind::Clock;
            std::copy(message.ClockMs, message.ClockMs + 3, event.ClockMs);
            break;
        case ENetVerb::Refused:
            HandleRefused(message);
            return;
        default:
            Fail(ENetFault::OutOfPhase);
            return;
    }
    Emit(std::move(event));
}

void TNetSession::HandleRefused(const TNetMessage& message) {
    TNetEvent event;
    event.Kind = ENetEventKind::Refused;
    event.Subject = message.Subject;
    event.Refusal = message.Refusal;
    Emit(std::move(event));
    switch (message.Subject) {
        case ERefusedSubject::Move:
            // This side filed a move the peer did not: the two games no
            // longer agree, and a resume from the host's moves mends it.
            Fail(ENetFault::PositionDiffers);
            break;
        case ERefusedSubject::TakeBack:
            if (ownTakeBack_) {  // asked and refused: this side may move again
                const int32_t moves = *ownTakeBack_;
                ownTakeBack_.reset();
                Emit(ENetEventKind::TakeBackDeclined, moves);
            }
            break;
        case ERefusedSubject::Draw:
            if (ownDraw_) {
                const int32_t moves = *ownDraw_;
                ownDraw_.reset();
                Emit(ENetEventKind::DrawDeclined, moves);
            }
            break;
    }
}

void TNetSession::HandlePeerMove(const TNetMessage& message) {
    const ERefusal refusal = PeerMoveRefusal(message);
    if (refusal != ERefusal::None) {
        Refuse(ERefusedSubject::Move, refusal);
        return;
    }
    game_.Play(message.Cell);
    if (PositionText(game_.Position()) != message.Position) {
        game_.TakeBack();
        Fail(ENetFault::PositionDiffers);
        return;
    }
    if (ownDraw_) {  // the peer moved instead of answering
        ownDraw_.reset();
        Emit(ENetEventKind::DrawDeclined);
    }
    TNetEvent event;
    event.Kind = ENetEventKind::Moved;
    event.Ply = message.Ply;
    event.Cell = message.Cell;
    event.UsedMs = message.UsedMs;
    Emit(std::move(event));
}

bool TNetSession::TakeBackTargetFits(int32_t moves, int32_t asker) const {
    const int32_t now = game_.Moves();
    return moves >= 0 && moves < now && now - moves <= 2 && MoverAfter(moves) == asker;
}

void TNetSession::TakeBackTo(int32_t moves) {
    while (game_.Moves() > moves) {
        game_.TakeBack();
    }
    Emit(ENetEventKind::TakenBack, moves);
}

void TNetSession::HandlePeerTakeBack(const TNetMessage& message) {
    const int32_t moves = message.OfferMoves;
    if (end_ != EEnd::None) {
        Refuse(ERefusedSubject::TakeBack, ERefusal::GameOver);
    } else if (message.Offer == EOfferWord::Ask) {
        if (peerTakeBack_ || ownTakeBack_ || ownDraw_ || peerDraw_) {
            Refuse(ERefusedSubject::TakeBack, ERefusal::Pending);
        } else if (!TakeBackTargetFits(moves, PeerSide())) {
            Refuse(ERefusedSubject::TakeBack, ERefusal::Illegal);
        } else {
            peerTakeBack_ = moves;
            Emit(ENetEventKind::TakeBackAsked, moves);
        }
    } else if (ownTakeBack_ != moves) {
        // A "no" may cross this side's move, which already declined.
        if (message.Offer == EOfferWord::Yes) {
            Refuse(ERefusedSubject::TakeBack, ERefusal::NoOffer);
        }
    } else {
        ownTakeBack_.reset();
        if (message.Offer == EOfferWord::No) {
            Emit(ENetEventKind::TakeBackDeclined, moves);
        } else if (!TakeBackTargetFits(moves, LocalSide())) {
            Fail(ENetFault::PositionDiffers);  // the peer went back where this side cannot
        } else {
            TakeBackTo(moves);
        }
    }
}

void TNetSession::HandlePeerDraw(const TNetMessage& message) {
    const int32_t moves = message.OfferMoves;
    if (Over()) {
        Refuse(ERefusedSubject::Draw, ERefusal::GameOver);
    } else if (message.Offer == EOfferWord::Ask) {
        if (peerDraw_ || ownDraw_ || ownTakeBack_ || peerTakeBack_) {
            Refuse(ERefusedSubject::Draw, ERefusal::Pending);
        } else if (moves != game_.Moves()) {
            // This side moved before the offer came: the move declines it.
            SendOffer(ENetVerb::Draw, EOfferWord::No, moves);
        } else {
            peerDraw_ = moves;
            Emit(ENetEventKind::DrawOffered, moves);
        }
    } else if (ownDraw_ != moves) {
        if (message.Offer == EOfferWord::Yes) {
            Refuse(ERefusedSubject::Draw, ERefusal::NoOffer);
        }
    } else {
        ownDraw_.reset();
        TNetEvent event;
        event.Kind = ENetEventKind::DrawDeclined;
        if (message.Offer == EOfferWord::Yes && moves == game_.Moves()) {
            end_ = EEnd::Draw;
            event.Kind = ENetEventKind::DrawAgreed;
        }
        Emit(std::move(event));
    }
}

void TNetSession::HandlePeerFlag(const TNetMessage& message) {
    if (Over()) {
        return;
    }
    TNetEvent event;
    event.Player = message.Player;
    if (config_.Role == ENetRole::Joiner) {
        end_ = EEnd::Flag;  // the host's word decides
        event.Kind = ENetEventKind::FlagFell;
    } else {
        event.Kind = ENetEventKind::FlagClaimed;
    }
    Emit(std::move(event));
}

void TNetSession::DeclinePeerOffers() {
    if (peerTakeBack_) {
        SendOffer(ENetVerb::TakeBack, EOfferWord::No, *peerTakeBack_);
        peerTakeBack_.reset();
    }
    if (peerDraw_) {
        SendOffer(ENetVerb::Draw, EOfferWord::No, *peerDraw_);
        peerDraw_.reset();
    }
}

TNetOutput TNetSession::PlayMove(int32_t cell, int64_t usedMs) {
    if (phase_ == ENetPhase::Playing && Over()) {
        return Declined(ERefusal::GameOver);
    }
    if (phase_ != ENetPhase::Playing || game_.Mover() != LocalSide()) {
        return Declined(ERefusal::NotYourTurn);
    }
    if (ownTakeBack_ || ownDraw_) {
        return Declined(ERefusal::Pending);
    }
    const TGameState& position = game_.Position();
    if (cell >= 1 && cell <= kRowCells && position.Cells[PlayerPit[position.ToMove][cell]] == 0) {
        cell = 0;  // an empty cell is a pass, where the rules allow one
    }
    const ERefusal refusal = MoveRefusal(cell);
    if (refusal != ERefusal::None) {
        return Declined(refusal);
    }
    DeclinePeerOffers();
    game_.Play(cell);
    TNetMessage move;
    move.Verb = ENetVerb::Move;
    move.Ply = game_.Moves();
    move.Cell = cell;
    move.UsedMs = std::clamp<int64_t>(usedMs, 0, kMaxNetMilliseconds);
    move.Position = PositionText(game_.Position());
    Send(move);
    return Flush();
}

TNetOutput TNetSession::AskTakeBack() {
    if (phase_ != ENetPhase::Playing || end_ != EEnd::None) {
        return Declined(ERefusal::GameOver);
    }
    if (ownTakeBack_ || peerTakeBack_ || ownDraw_ || peerDraw_) {
        return Declined(ERefusal::Pending);
    }
    const int32_t moves = game_.Moves() - (game_.Mover() == LocalSide() ? 2 : 1);
    if (moves < 0) {
        return Declined(ERefusal::Illegal);
    }
    ownTakeBack_ = moves;
    SendOffer(ENetVerb::TakeBack, EOfferWord::Ask, moves);
    return Flush();
}

TNetOutput TNetSession::AnswerTakeBack(bool accept) {
    if (phase_ != ENetPhase::Playing || !peerTakeBack_) {
        return Declined(ERefusal::NoOffer);
    }
    const int32_t moves = *peerTakeBack_;
    peerTakeBack_.reset();
    accept = accept && end_ == EEnd::None && TakeBackTargetFits(moves, PeerSide());
    SendOffer(ENetVerb::TakeBack, accept ? EOfferWord::Yes : EOfferWord::No, moves);
    if (accept) {
        TakeBackTo(moves);
    }
    return Flush();
}

TNetOutput TNetSession::OfferDraw() {
    if (phase_ != ENetPhase::Playing || Over()) {
        return Declined(ERefusal::GameOver);
    }
    if (ownTakeBack_ || peerTakeBack_ || ownDraw_ || peerDraw_) {
        return Declined(ERefusal::Pending);
    }
    ownDraw_ = game_.Moves();
    SendOffer(ENetVerb::Draw, EOfferWord::Ask, *ownDraw_);
    return Flush();
}

TNetOutput TNetSession::AnswerDraw(bool accept) {
    if (phase_ != ENetPhase::Playing || !peerDraw_) {
        return Declined(ERefusal::NoOffer);
    }
    const int32_t moves = *peerDraw_;
    peerDraw_.reset();
    accept = accept && !Over() && moves == game_.Moves();
    SendOffer(ENetVerb::Draw, accept ? EOfferWord::Yes : EOfferWord::No, moves);
    if (accept) {
        end_ = EEnd::Draw;
        Emit(ENetEventKind::DrawAgreed);
    }
    return Flush();
}

TNetOutput TNetSession::Resign() {
    if (phase_ != ENetPhase::Playing || Over()) {
        return Declined(ERefusal::GameOver);
    }
    end_ = EEnd::Resigned;
    SendBare(ENetVerb::Resign);
    return Flush();
}

TNetOutput TNetSession::Chat(std::string_view text) {
    TNetMessage chat;
    chat.Verb = ENetVerb::Chat;
    chat.Text = PeerPlainText(text, kMaxChatChars);
    if (phase_ != ENetPhase::Playing || chat.Text.empty()) {
        return Declined(ERefusal::Illegal);
    }
    Send(chat);
    return Flush();
}

TNetOutput TNetSession::ReportClock(int64_t player1Ms, int64_t player2Ms) {
    if (phase_ != ENetPhase::Playing) {
        return Declined(ERefusal::GameOver);
    }
    TNetMessage clock;
    clock.Verb = ENetVerb::Clock;
    clock.ClockMs[1] = std::clamp<int64_t>(player1Ms, 0, kMaxNetMilliseconds);
    clock.ClockMs[2] = std::clamp<int64_t>(player2Ms, 0, kMaxNetMilliseconds);
    Send(clock);
    return Flush();
}

TNetOutput TNetSession::ClaimFlag(int32_t player) {
    if (phase_ != ENetPhase::Playing || Over() || (player != 1 && player != 2)) {
        return Declined(ERefusal::GameOver);
    }
    if (config_.Role == ENetRole::Host) {
        end_ = EEnd::Flag;
    }
    TNetMessage flag;
    flag.Verb = ENetVerb::Flag;
    flag.Player = player;
    Send(flag);
    return Flush();
}

TNetOutput TNetSession::Goodbye() {
    if (phase_ == ENetPhase::Closed) {
        return {};
    }
    SendBare(ENetVerb::Bye);
    out_.Close = true;
    phase_ = ENetPhase::Closed;
    return Flush();
}
