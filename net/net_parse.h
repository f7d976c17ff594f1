// Reading one line of the network game. Every line comes from the peer
// and is untrusted: each word is checked for its shape and its range, and
// anything else is refused whole. Whether a line fits the game now is the
// session's question.
#pragma once

#include <string_view>

#include "net_message.h"

struct TNetParse {
    // None: Message holds the line. Version: a greeting of another version
    // of the protocol. BadLine: anything else that does not parse.
    ENetFault Fault = ENetFault::None;
    TNetMessage Message;
};

TNetParse ParseNetLine(std::string_view line);

// "-" for no clock, else digits parted by "+", "/" or ":", as the records'
// tag writes a time control: "600", "300+5", "40/5400:1800".
bool IsNetTimeControl(std::string_view word);
// "program" or "tournament".
bool IsNetRules(std::string_view word);
