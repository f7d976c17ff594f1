// One side of a network game: the host, which chooses the game and proves
// the joiner's code, or the joiner. The session holds the game as the two
// sides agreed it and is the only way the peer's lines reach it: a move
// of the peer's is filed only when it is the peer's turn, the rules allow
// it and it leads to the position the peer states; anything the peer
// sends out of place is refused and the game stays as it was.
//
// The session does no input or output and reads no clock: the caller
// hands it the bytes received (Feed) and the time now (Feed, Tick), and
// sends the lines each call returns. Tests wire two sessions together in
// memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "challenge.h"
#include "game_replay.h"
#include "line_reader.h"
#include "net_event.h"

enum class ENetRole { Host, Joiner };

struct TNetTimeouts {
    int64_t HandshakeMs = 10000;  // from the connection to the game's start
    int64_t SilenceMs = 45000;    // nothing heard during the game: the peer is gone
    int64_t PingMs = 15000;       // a ping after this long without sending anything
};

struct TNetConfig {
    ENetRole Role = ENetRole::Host;
    std::string Code;
    TKeyedHash Hash;
    TRandomBytes Random = SystemRandomBytes;
    std::string Name;  // this side's player, sent as plain text
    // The host's game (a side, rules or time control the protocol cannot
    // carry is taken as the default); the joiner's kept moves. See
    // TNetGameSetup.
    TNetGameSetup Setup;
    TLineLimits Lines;
    TNetTimeouts Timeouts;
    int32_t MaxRefusals = 8;  // refused lines of the peer's before the connection ends
};

enum class ENetPhase {
    Greeting,  // the host's challenge and the joiner's answer
    Welcome,   // the joiner waits for the host's answer
    Setup,     // the joiner waits for the game, the host for the joiner's ready
    Playing,   // also after the game's end, for the chat and the goodbye
    Closed,
};

class TNetSession {
public:
    explicit TNetSession(TNetConfig config);

    // The connection is made: the host greets.
    TNetOutput Start(int64_t nowMs);
    // Bytes from the peer, received at `nowMs`.
    TNetOutput Feed(std::string_view bytes, int64_t nowMs);
    // Time-outs and pings; call it now and then.
    TNetOutput Tick(int64_t nowMs);

    // This side's actions. Each returns the lines to send, or a Refusal
    // with nothing sent when it is not possible now.
    TNetOutput PlayMove(int32_t cell, int64_t usedMs);  // 1..9; 0 a pass
    TNetOutput AskTakeBack();
    TNetOutput AnswerTakeBack(bool accept);
    TNetOutput OfferDraw();
    TNetOutput AnswerDraw(bool accept);
    TNetOutput Resign();
    TNetOutput Chat(std::string_view text);
    TNetOutput ReportClock(int64_t player1Ms, int64_t player2Ms);
    // The host: `player`'s time ran out and the game is over. The joiner:
    // says so, and the host decides.
    TNetOutput ClaimFlag(int32_t player);
    TNetOutput Goodbye();

    ENetPhase Phase() const { return phase_; }
    const TGameReplay& Game() const { return game_; }
    const TNetGameSetup& Setup() const { return setup_; }
    int32_t LocalSide() const;
    int32_t PeerSide() const { return OtherSide(LocalSide()); }
    const std::string& PeerName() const { return peerName_; }
    // The game ended by the rules, a resignation, a draw agreed or a flag.
    bool Over() const;

private:
    enum class EEnd { None, Resigned, Draw, Flag };

    static int32_t OtherSide(int32_t side) { return side == 1 ? 2 : 1; }

    // The connection.
    void HandleLine(std::string_view line);
    void HandleGreeting(const TNetMessage& message);
    void HandleWelcome(const TNetMessage& message);
    void HandleSetup(const TNetMessage& message);
    void HandleGame(const TNetMessage& message);
    void HandleReady(const TNetMessage& message);
    void SendGreetingAnswer(const TNetMessage& hello);
    void SendWelcome(const TNetMessage& hello);
    void SendName();
    void BeginPlay(bool resumed, bool keptDiffers);
    void Send(const TNetMessage& message);
    void SendBare(ENetVerb verb);  // a line that is its verb alone
    void SendOffer(ENetVerb verb, EOfferWord word, int32_t moves);
    void Fail(ENetFault fault);
    void Refuse(ERefusedSubject subject, ERefusal refusal);
    void Emit(TNetEvent event);
    void Emit(ENetEventKind kind, int32_t moves = 0);
    TNetOutput Flush();
    TNetOutput Declined(ERefusal refusal);

    // The game.
    void HandlePlay(const TNetMessage& message);
    void HandlePeerMove(const TNetMessage& message);
    void HandlePeerTakeBack(const TNetMessage& message);
    void HandlePeerDraw(const TNetMessage& message);
    void HandlePeerFlag(const TNetMessage& message);
    void HandleRefused(const TNetMessage& message);
    ERefusal PeerMoveRefusal(const TNetMessage& message) const;
    ERefusal MoveRefusal(int32_t cell) const;
    bool TakeBackTargetFits(int32_t moves, int32_t asker) const;
    void DeclinePeerOffers();
    void TakeBackTo(int32_t moves);
    bool PlayChecked(const std::vector<int32_t>& moves);

    TNetConfig config_;
    TNetGameSetup setup_;
    ENetPhase phase_ = ENetPhase::Greeting;
    TLineReader reader_;
    TGameReplay game_;
    std::string hostNonce_;
    std::string joinerNonce_;
    std::string peerName_;
    int64_t nowMs_ = 0;
    int64_t startMs_ = 0;
    int64_t lastHeardMs_ = 0;
    int64_t lastSentMs_ = 0;
    int32_t refusals_ = 0;
    EEnd end_ = EEnd::None;
    // Asked or offered and not answered yet: the number of moves named.
    std::optional<int32_t> ownTakeBack_;
    std::optional<int32_t> peerTakeBack_;
    std::optional<int32_t> ownDraw_;
    std::optional<int32_t> peerDraw_;
    TNetOutput out_;
};
