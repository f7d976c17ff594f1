// What a network session tells the game, and what it hands back after
// each call: the lines to send and whether the connection is to end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net_message.h"

// The host's game: the side it plays, the rules, the time control, and the
// moves and clocks of a game in progress to resume. A joiner's setup holds
// the moves of the game it kept, to compare with the host's.
struct TNetGameSetup {
    int32_t HostSide = 1;  // the player, 1 (the lower row) or 2
    std::string Rules = "program";
    std::string TimeControl = "-";   // "-": no clock, else as the records' tag: "600", "300+5"
    std::vector<int32_t> Moves;      // cells 1..9, 0 a pass
    int64_t ClockMs[3] = {0, 0, 0};  // each player's time left, [1] and [2]
};

enum class ENetEventKind {
    Started,           // the game begins or goes on: Setup, Resumed, KeptDiffers
    PeerName,          // Text
    Moved,             // the peer's move was filed: Ply, Cell, UsedMs
    TakeBackAsked,     // the peer asks to go back to Moves moves
    TakenBack,         // the game went back to Moves moves
    TakeBackDeclined,  //
    DrawOffered,       //
    DrawAgreed,        //
    DrawDeclined,      //
    PeerResigned,      //
    Chat,              // Text
    Clock,             // ClockMs: the peer's clocks
    FlagFell,          // the host says Player's time ran out: the game is over
    FlagClaimed,       // the joiner says Player's time ran out: the host decides
    // The peer refused this side's Subject for Refusal: a refused move
    // ends the connection (the games differ), a refused take-back or draw
    // offer is declined as well.
    Refused,
    PeerLeft,  // the peer said goodbye
    Closed,    // the connection ends for Fault, the peer's word when ByPeer
};

struct TNetEvent {
    ENetEventKind Kind = ENetEventKind::Closed;
    int32_t Ply = 0;
    int32_t Cell = 0;
    int64_t UsedMs = 0;
    int32_t Moves = 0;
    int32_t Player = 0;
    int64_t ClockMs[3] = {0, 0, 0};
    std::string Text;
    ERefusedSubject Subject = ERefusedSubject::Move;
    ERefusal Refusal = ERefusal::None;
    ENetFault Fault = ENetFault::None;
    bool ByPeer = false;
    bool Resumed = false;
    bool KeptDiffers = false;  // the joiner's kept game is not the host's
    TNetGameSetup Setup;
};

struct TNetOutput {
    std::vector<std::string> Lines;  // to send in this order, each with its line end
    std::vector<TNetEvent> Events;
    bool Close = false;                 // end the connection once the lines are sent
    ERefusal Refusal = ERefusal::None;  // this side's action was not done, and why
};
