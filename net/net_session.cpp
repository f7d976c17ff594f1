// The connection's side of the session: the handshake, the reading of
// lines with their limits, the refusals and the time-outs.
#include "net_session.h"

#include <algorithm>
#include <utility>

#include "net_parse.h"
#include "peer_text.h"
#include "position_text.h"

TNetSession::TNetSession(TNetConfig config) : config_(std::move(config)), reader_(config_.Lines) {
    if (config_.Role == ENetRole::Host) {
        setup_ = config_.Setup;
        // What the protocol cannot carry is taken as the default.
        if (setup_.HostSide != 2) {
            setup_.HostSide = 1;
        }
        if (!IsNetRules(setup_.Rules)) {
            setup_.Rules = TNetGameSetup().Rules;
        }
        if (!IsNetTimeControl(setup_.TimeControl)) {
            setup_.TimeControl = TNetGameSetup().TimeControl;
        }
        for (int32_t player = 1; player <= 2; ++player) {
            setup_.ClockMs[player] =
                std::clamp<int64_t>(setup_.ClockMs[player], 0, kMaxNetMilliseconds);
        }
        if (setup_.Moves.size() > static_cast<size_t>(kMaxNetMoves) || !PlayChecked(setup_.Moves)) {
            setup_.Moves.clear();  // a kept game the rules refuse is not offered: a new one is
        }
    }
}

int32_t TNetSession::LocalSide() const {
    return config_.Role == ENetRole::Host ? setup_.HostSide : OtherSide(setup_.HostSide);
}

TNetOutput TNetSession::Start(int64_t nowMs) {
    nowMs_ = startMs_ = lastHeardMs_ = lastSentMs_ = nowMs;
    if (config_.Role == ENetRole::Host) {
        hostNonce_ = MakeNonce(config_.Random);
        TNetMessage hello;
        hello.Verb = ENetVerb::HostHello;
        hello.Nonce = hostNonce_;
        Send(hello);
    }
    return Flush();
}

TNetOutput TNetSession::Feed(std::string_view bytes, int64_t nowMs) {
    if (phase_ == ENetPhase::Closed) {
        return {};
    }
    nowMs_ = lastHeardMs_ = nowMs;
    std::vector<std::string> lines;
    const ELineFault fault = reader_.Feed(bytes, nowMs, lines);
    for (const std::string& line : lines) {
        if (phase_ == ENetPhase::Closed) {
            break;
        }
        HandleLine(line);
    }
    if (phase_ != ENetPhase::Closed && fault != ELineFault::None) {
        Fail(fault == ELineFault::TooLong ? ENetFault::LineTooLong : ENetFault::Flood);
    }
    return Flush();
}

TNetOutput TNetSession::Tick(int64_t nowMs) {
    if (phase_ == ENetPhase::Closed) {
        return {};
    }
    nowMs_ = nowMs;
    const TNetTimeouts& timeouts = config_.Timeouts;
    if (phase_ != ENetPhase::Playing && nowMs - startMs_ >= timeouts.HandshakeMs) {
        Fail(ENetFault::TimedOut);
    } else if (phase_ == ENetPhase::Playing && nowMs - lastHeardMs_ >= timeouts.SilenceMs) {
        Fail(ENetFault::TimedOut);
    } else if (nowMs - lastSentMs_ >= timeouts.PingMs) {
        SendBare(ENetVerb::Ping);
    }
    return Flush();
}

void TNetSession::HandleLine(std::string_view line) {
    if (line.empty()) {
        return;
    }
    const TNetParse parse = ParseNetLine(line);
    if (parse.Fault != ENetFault::None) {
        Fail(parse.Fault);
        return;
    }
    const TNetMessage& message = parse.Message;
    switch (message.Verb) {
        case ENetVerb::Error: {
            TNetEvent event;
            event.Kind = ENetEventKind::Closed;
            event.Fault = message.Fault;
            event.ByPeer = true;
            Emit(std::move(event));
            out_.Close = true;
            phase_ = ENetPhase::Closed;
            return;
        }
        case ENetVerb::Bye: {
            Emit(ENetEventKind::PeerLeft);
            out_.Close = true;
            phase_ = ENetPhase::Closed;
            return;
        }
        case ENetVerb::Ping: {
            SendBare(ENetVerb::Pong);
            return;
        }
        case ENetVerb::Pong:
            return;
        default:
            break;
    }
    switch (phase_) {
        case ENetPhase::Greeting:
            HandleGreeting(message);
            break;
        case ENetPhase::Welcome:
            HandleWelcome(message);
            break;
        case ENetPhase::Setup:
            HandleSetup(message);
            break;
        case ENetPhase::Playing:
            HandlePlay(message);
            break;
        case ENetPhase::Closed:
            break;
    }
}

void TNetSession::HandleGreeting(const TNetMessage& message) {
    const ENetVerb expected =
        config_.Role == ENetRole::Host ? ENetVerb::JoinHello : ENetVerb::HostHello;
    if (message.Verb != expected) {
        Fail(ENetFault::OutOfPhase);
    } else if (config_.Role == ENetRole::Host) {
        SendWelcome(message);
    } else {
        SendGreetingAnswer(message);
    }
}

void TNetSession::SendGreetingAnswer(const TNetMessage& hello) {
    hostNonce_ = hello.Nonce;
    joinerNonce_ = MakeNonce(config_.Random);
    TNetMessage answer;
    answer.Verb = ENetVerb::JoinHello;
    answer.Digest =
        ChallengeAnswer(config_.Hash, config_.Code, EProver::Joiner, hostNonce_, joinerNonce_);
    answer.Nonce = joinerNonce_;
    Send(answer);
    phase_ = ENetPhase::Welcome;
}

void TNetSession::SendWelcome(const TNetMessage& hello) {
    joinerNonce_ = hello.Nonce;
    const std::string expected =
        ChallengeAnswer(config_.Hash, config_.Code, EProver::Joiner, hostNonce_, joinerNonce_);
    // A joiner that sends the host's own challenge back could make the
    // host answer for it; both challenges must be fresh.
    if (joinerNonce_ == hostNonce_ || !SameAnswer(hello.Digest, expected)) {
        Fail(ENetFault::WrongCode);
        return;
    }
    TNetMessage welcome;
    welcome.Verb = ENetVerb::Welcome;
    welcome.Digest =
        ChallengeAnswer(config_.Hash, config_.Code, EProver::Host, hostNonce_, joinerNonce_);
    Send(welcome);
    SendName();
    TNetMessage game;
    game.Verb = ENetVerb::Game;
    game.Resume = !setup_.Moves.empty();
    game.HostSide = setup_.HostSide;
    game.Rules = setup_.Rules;
    game.TimeControl = setup_.TimeControl;
    game.Moves = setup_.Moves;
    std::copy(setup_.ClockMs, setup_.ClockMs + 3, game.ClockMs);
    Send(game);
    phase_ = ENetPhase::Setup;
}

void TNetSession::HandleWelcome(const TNetMessage& message) {
    if (message.Verb != ENetVerb::Welcome) {
        Fail(ENetFault::OutOfPhase);
        return;
    }
    const std::string expected =
        ChallengeAnswer(config_.Hash, config_.Code, EProver::Host, hostNonce_, joinerNonce_);
    if (!SameAnswer(message.Digest, expected)) {
        Fail(ENetFault::HostUnproven);
        return;
    }
    SendName();
    phase_ = ENetPhase::Setup;
}

void TNetSession::SendName() {
    TNetMessage name;
    name.Verb = ENetVerb::Name;
    name.Text = PeerPlainText(config_.Name, kMaxNameChars);
    Send(name);
}

void TNetSession::HandleSetup(const TNetMessage& message) {
    if (message.Verb == ENetVerb::Name) {
        peerName_ = message.Text;
        TNetEvent event;
        event.Kind = ENetEventKind::PeerName;
        event.Text = message.Text;
        Emit(std::move(event));
    } else if (config_.Role == ENetRole::Joiner && message.Verb == ENetVerb::Game) {
        HandleGame(message);
    } else if (config_.Role == ENetRole::Host && message.Verb == ENetVerb::Ready) {
        HandleReady(message);
    } else {
        Fail(ENetFault::OutOfPhase);
    }
}

void TNetSession::HandleGame(const TNetMessage& message) {
    setup_.HostSide = message.HostSide;
    setup_.Rules = message.Rules;
    setup_.TimeControl = message.TimeControl;
    setup_.Moves = message.Moves;
    std::copy(message.ClockMs, message.ClockMs + 3, setup_.ClockMs);
    if (!PlayChecked(message.Moves)) {
        Fail(ENetFault::BadLine);
        return;
    }
    TNetMessage ready;
    ready.Verb = ENetVerb::Ready;
    ready.Ply = game_.Moves();
    ready.Position = PositionText(game_.Position());
    Send(ready);
    const std::vector<int32_t>& kept = config_.Setup.Moves;
    BeginPlay(message.Resume, !kept.empty() && kept != message.Moves);
}

void TNetSession::HandleReady(const TNetMessage& message) {
    if (message.Ply != game_.Moves() || message.Position != PositionText(game_.Position())) {
        Fail(ENetFault::PositionDiffers);
        return;
    }
    BeginPlay(!setup_.Moves.empty(), false);
}

void TNetSession::BeginPlay(bool resumed, bool keptDiffers) {
    phase_ = ENetPhase::Playing;
    TNetEvent event;
    event.Kind = ENetEventKind::Started;
    event.Resumed = resumed;
    event.KeptDiffers = keptDiffers;
    event.Setup = setup_;
    Emit(std::move(event));
}

void TNetSession::Send(const TNetMessage& message) {
    out_.Lines.push_back(FormatNetLine(message) + '\n');
    lastSentMs_ = nowMs_;
}

void TNetSession::SendBare(ENetVerb verb) {
    TNetMessage message;
    message.Verb = verb;
    Send(message);
}

void TNetSession::SendOffer(ENetVerb verb, EOfferWord word, int32_t moves) {
    TNetMessage message;
    message.Verb = verb;
    message.Offer = word;
    message.OfferMoves = moves;
    Send(message);
}

void TNetSession::Fail(ENetFault fault) {
    TNetMessage error;
    error.Verb = ENetVerb::Error;
    error.Fault = fault;
    Send(error);
    TNetEvent event;
    event.Kind = ENetEventKind::Closed;
    event.Fault = fault;
    Emit(std::move(event));
    out_.Close = true;
    phase_ = ENetPhase::Closed;
}

void TNetSession::Refuse(ERefusedSubject subject, ERefusal refusal) {
    if (++refusals_ > config_.MaxRefusals) {
        Fail(ENetFault::TooManyRefusals);
        return;
    }
    TNetMessage refused;
    refused.Verb = ENetVerb::Refused;
    refused.Subject = subject;
    refused.Refusal = refusal;
    Send(refused);
}

void TNetSession::Emit(TNetEvent event) {
    out_.Events.push_back(std::move(event));
}

void TNetSession::Emit(ENetEventKind kind, int32_t moves) {
    TNetEvent event;
    event.Kind = kind;
    event.Moves = moves;
    Emit(std::move(event));
}

TNetOutput TNetSession::Flush() {
    TNetOutput out = std::move(out_);
    out_ = TNetOutput();
    return out;
}

TNetOutput TNetSession::Declined(ERefusal refusal) {
    TNetOutput out = Flush();
    out.Refusal = refusal;
    return out;
}
