// A game with a player on another computer: the network session on one
// side, the turn driver and its game on the other. The peer's moves,
// checked by the session, reach the driver through the peer's seat
// (remote_seat.h); this side's moves, filed by the driver, go to the peer
// with the time they took. A take-back agreed by both is taken back here;
// what else the peer asks or says goes to the listener, and the window
// answers through the commands below.
//
// The caller carries the bytes: it feeds what it receives, ticks now and
// then, and sends the lines handed to it. Nothing here blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"
#include "message_text.h"
#include "net_session.h"
#include "remote_seat.h"
#include "turn_driver.h"

class TRemoteListener {
public:
    virtual ~TRemoteListener() = default;
    // An event of the session's that the window shows: the game's start,
    // the peer's name, a take-back asked or its answer, a draw, a
    // resignation, chat, the connection's end. The peer's moves and
    // take-backs agreed have been played on the game already.
    virtual void RemoteEvent(const TNetEvent& event) = 0;
};

// Lines to send in order; `close`: end the connection once they are sent.
using TSendLines = std::function<void(const std::vector<std::string>& lines, bool close)>;

class TRemoteGame {
public:
    // The driver and the game must outlive this; `listener` may be null.
    TRemoteGame(TTurnDriver& driver, TGame& game, TNetConfig config, TSendLines send,
                TRemoteListener* listener);
    ~TRemoteGame();
    TRemoteGame(const TRemoteGame&) = delete;
    TRemoteGame& operator=(const TRemoteGame&) = delete;

    // The connection is made; bytes from the peer; time-outs and pings.
    void Start(int64_t nowMs);
    void Feed(std::string_view bytes, int64_t nowMs);
    void Tick(int64_t nowMs);

    // The driver filed a move (the window calls this once a move has been
    // shown): this side's move is sent to the peer.
    void MovesFiled();

    // This side's requests; false, nothing sent, when not possible now.
    bool AskTakeBack();
    void AnswerTakeBack(bool accept);
    bool OfferDraw();
    void AnswerDraw(bool accept);
    bool Resign();
    bool Chat(std::string_view text);
    void Leave();
    // The driver's clock showed `flagged`'s flag: the host's word ends the
    // game for both, the joiner's asks the host.
    void FlagFell(int32_t flagged);

    // The language of the comment a resignation or a draw agreed leaves
    // after the game's result; the source language unless told.
    void SetLanguage(TTranslation language) { language_ = std::move(language); }

    const TNetSession& Session() const { return session_; }
    bool Playing() const { return session_.Phase() == ENetPhase::Playing; }
    bool Closed() const { return session_.Phase() == ENetPhase::Closed; }
    int32_t LocalSide() const { return session_.LocalSide(); }
    // The game began on this connection: a drop is worth reconnecting.
    bool Began() const { return seated_; }

    // The time a filed move took, as the clocks before and after it show.
    static int64_t UsedMs(const TGame& game, int32_t moves);

private:
    bool Handle(TNetOutput out);
    void HandleEvent(const TNetEvent& event);
    void Begin(const TNetEvent& event);
    void TakeSeats();
    void AdoptGame(const TNetGameSetup& setup);
    void TakeBackTo(int32_t moves);
    void TakePeersTime(const TNetEvent& event);
    void EndByWord(int32_t result, const TMessage& how);
    void FlagClaimed(int32_t flagged);
    void EndOnHostsFlag(int32_t flagged);

    TTurnDriver& driver_;
    TGame& game_;
    TNetSession session_;
    TSendLines send_;
    TRemoteListener* listener_;
    std::shared_ptr<TRemoteMoves> moves_ = std::make_shared<TRemoteMoves>();
    bool seated_ = false;
    TTranslation language_ = SourceLanguage;
};
