// The lines of the network game, as values: what each line says, the
// words of its refusals, and the line written for a value. Reading a line
// is in net_parse.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int32_t kNetProtocolVersion = 1;
constexpr std::string_view kNetProtocolName = "talvoro-net";
constexpr int32_t kMaxNetMoves = 2000;                // moves of a resumed game
constexpr int64_t kMaxNetMilliseconds = 10000000000;  // a clock or a move's time: 115 days
constexpr size_t kNonceHexChars = 32;                 // a challenge: 16 random bytes
constexpr size_t kMinDigestHexChars = 32;             // a keyed hash: 16 bytes or more
constexpr size_t kMaxDigestHexChars = 128;            // and 64 at the most
constexpr size_t kMaxTimeControlChars = 32;

enum class ENetVerb {
    HostHello,  // the host's greeting with its challenge
    JoinHello,  // the joiner's greeting: its answer and its own challenge
    Welcome,    // the host's answer to the joiner's challenge
    Name,
    Game,  // the host's game: sides, rules, time control; moves and clocks to resume
    Ready,
    Move,
    TakeBack,
    Draw,
    Resign,
    Chat,
    Clock,
    Flag,
    Refused,
    Ping,
    Pong,
    Bye,
    Error,
};

// Why a connection ends: the word after `error`.
enum class ENetFault {
    None,
    Version,          // another version of the protocol
    WrongCode,        // the joiner's answer is not the code's
    HostUnproven,     // the host's answer is not the code's
    BadLine,          // a line that does not parse
    LineTooLong,      //
    Flood,            // lines faster than the rate
    OutOfPhase,       // a line that has no place now (a move before the game)
    PositionDiffers,  // a move or a resumed game stands elsewhere than here
    TimedOut,         // nothing heard for too long
    TooManyRefusals,  //
    Busy,             // the host plays with someone else
    Unknown,          // a word this side does not know
};

// Why a move or an answer is refused, the connection kept: the word after
// `refused <subject>`.
enum class ERefusal {
    None,
    NotYourTurn,
    Illegal,  // a cell the rules do not allow
    GameOver,
    WrongPly,  // the move's number is not the next one
    NoOffer,   // an answer to nothing asked
    Pending,   // something asked is not answered yet
    Unknown,
};

enum class EOfferWord { Ask, Yes, No };  // `ask` / `offer`, `yes`, `no`
enum class ERefusedSubject { Move, TakeBack, Draw };

struct TNetMessage {
    ENetVerb Verb = ENetVerb::Ping;
    int32_t Version = kNetProtocolVersion;  // greetings
    std::string Nonce;                      // greetings: the challenge
    std::string Digest;                     // JoinHello, Welcome: the keyed hash, hex
    // Game
    bool Resume = false;
    int32_t HostSide = 1;  // the player, 1 or 2, the host plays
    std::string Rules = "program";
    std::string TimeControl = "-";
    std::vector<int32_t> Moves;  // resumed: the cells played, 0 a pass
    // Game (resumed), Clock: each player's time left, [1] and [2]
    int64_t ClockMs[3] = {0, 0, 0};
    // Ready: the moves played and the position they lead to; Move: its
    // number in the game (from 1), its cell (0 a pass), its time, the
    // position it leads to.
    int32_t Ply = 0;
    int32_t Cell = 0;
    int64_t UsedMs = 0;
    std::string Position;
    // TakeBack, Draw: the word and the number of moves the game is to have
    // (take-back) or has (draw).
    EOfferWord Offer = EOfferWord::Ask;
    int32_t OfferMoves = 0;
    int32_t Player = 0;  // Flag: whose time ran out
    ERefusedSubject Subject = ERefusedSubject::Move;
    ERefusal Refusal = ERefusal::None;
    ENetFault Fault = ENetFault::None;
    std::string Text;  // Name, Chat: plain text
};

// The word on the line for a fault or a refusal, and back (Unknown for a
// word not known).
std::string_view FaultWord(ENetFault fault);
ENetFault FaultOfWord(std::string_view word);
std::string_view RefusalWord(ERefusal refusal);
ERefusal RefusalOfWord(std::string_view word);

// The line for `message`, without its line end.
std::string FormatNetLine(const TNetMessage& message);
