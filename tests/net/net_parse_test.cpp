#include <gtest/gtest.h>

#include <string>

#include "net_parse.h"
#include "peer_text.h"
#include "position_text.h"

namespace {

const std::string kNonce(32, 'a');
const std::string kDigest(64, '0');
const std::string kStart = "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9/0,0/0,0/1";

TEST(NetLines, EveryWellFormedLineReadsAndIsWrittenBackTheSame) {
    const std::string lines[] = {
        "talvoro-net 1 challenge " + kNonce,
        "talvoro-net 1 answer " + kDigest + " challenge " + kNonce,
        "welcome " + kDigest,
        "name Әлия",
        "game new side 2 rules program time -",
        "game new side 1 rules tournament time 300+5",
        "game new side 1 rules program time 40/5400:1800",
        "game resume side 1 rules program time 600 clock 512000 0 moves",
        "game resume side 2 rules program time 60+1 clock 1 2 moves 3 0 9 1",
        "ready 0 " + kStart,
        "move 1 7 1530 " + kStart,
        "takeback ask 4",
        "takeback yes 0",
        "takeback no 7",
        "draw offer 12",
        "draw yes 12",
        "draw no 12",
        "resign",
        "chat удачи!",
        "clock 59000 61000",
        "flag 2",
        "refused move not-your-turn",
        "refused takeback no-offer",
        "refused draw pending",
        "ping",
        "pong",
        "bye",
        "error wrong-code",
        "error position-differs",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const TNetParse parse = ParseNetLine(line);
        ASSERT_EQ(parse.Fault, ENetFault::None);
        EXPECT_EQ(FormatNetLine(parse.Message), line);
    }
}

TEST(NetLines, WhatDoesNotParseIsRefusedWhole) {
    struct TCase {
        std::string Line;
        ENetFault Fault;
    };
    const TCase cases[] = {
        {"talvoro-net 2 challenge " + kNonce, ENetFault::Version},
        {"talvoro-net 0 answer " + kDigest + " challenge " + kNonce, ENetFault::Version},
        {"talvoro-net x challenge " + kNonce, ENetFault::BadLine},
        {"talvoro-net 1 challenge " + kNonce.substr(2), ENetFault::BadLine},      // short
        {"talvoro-net 1 challenge " + std::string(32, 'G'), ENetFault::BadLine},  // not hex
        {"talvoro-net 1 answer 00 challenge " + kNonce, ENetFault::BadLine},
        {"talvoro-net 1 challenge " + kNonce + " more", ENetFault::BadLine},
        {"welcome " + std::string(130, '0'), ENetFault::BadLine},
        {"game new side 3 rules program time -", ENetFault::BadLine},
        {"game new side 1 rules house time -", ENetFault::BadLine},
        {"game new side 1 rules program time ../../etc", ENetFault::BadLine},
        {"game new side 1 rules program time $(rm)", ENetFault::BadLine},
        {"game new side 1 rules program time 300+", ENetFault::BadLine},
        {"game new side 1 rules program time 5x3", ENetFault::BadLine},
        {"game resume side 1 rules program time - clock 1 moves 3", ENetFault::BadLine},
        {"game resume side 1 rules program time - clock 1 2 moves 10", ENetFault::BadLine},
        {"move 0 3 0 " + kStart, ENetFault::BadLine},   // moves count from 1
        {"move 1 10 0 " + kStart, ENetFault::BadLine},  // no cell 10
        {"move 1 -3 0 " + kStart, ENetFault::BadLine},
        {"move 1 03 0 " + kStart, ENetFault::BadLine},  // leading zero
        {"move 1 3 99999999999 " + kStart, ENetFault::BadLine},
        {"move 1 3 0 " + kStart + " extra", ENetFault::BadLine},
        {"move 1 3 0 " + std::string(200, '9'), ENetFault::BadLine},
        {"move 1 3 0 9;9", ENetFault::BadLine},
        {"move  1 3 0 " + kStart, ENetFault::BadLine},  // two spaces
        {"move 1 3 0", ENetFault::BadLine},
        {"takeback maybe 3", ENetFault::BadLine},
        {"draw ask 3", ENetFault::BadLine},  // a draw is offered, not asked
        {"clock 1", ENetFault::BadLine},
        {"flag 0", ENetFault::BadLine},
        {"refused castle illegal", ENetFault::BadLine},
        {"resign now", ENetFault::BadLine},
        {"ping ", ENetFault::BadLine},
        {"MOVE 1 3 0 " + kStart, ENetFault::BadLine},
        {"rm -rf /", ENetFault::BadLine},
        {std::string("move\0 1", 7), ENetFault::BadLine},
        {"", ENetFault::BadLine},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(ParseNetLine(c.Line).Fault, c.Fault);
    }
}

TEST(NetLines, WordsNotKnownAreReadAsUnknown) {
    EXPECT_EQ(ParseNetLine("error made-up").Message.Fault, ENetFault::Unknown);
    EXPECT_EQ(ParseNetLine("refused move made-up").Message.Refusal, ERefusal::Unknown);
}

TEST(PeerText, KeepsOnlyWhatCanBeShown) {
    struct TCase {
        std::string Text;
        size_t MaxChars;
        std::string Kept;
    };
    const TCase cases[] = {
        {"Айгерим", 40, "Айгерим"},
        {"  padded\t name  ", 40, "padded  name"},
        {"bell\x07 esc\x1b[31m red", 40, "bell esc[31m red"},
        {"del\x7f", 40, "del"},
        {"c1\xc2\x85"
         "next",
         40, "c1next"},  // U+0085
        {"evil\xe2\x80\xae"
         "redro",
         40, "evilredro"},  // U+202E turns the text
        {"iso\xe2\x81\xa6"
         "late\xe2\x81\xa9",
         40, "isolate"},                           // U+2066, U+2069
        {"bad\xff\xfe utf8\xc3", 40, "bad utf8"},  // bytes that are not UTF-8
        {"over\xc0\xaf"
         "long",
         40, "overlong"},  // an overlong '/'
        {"\x01\x02\x03", 40, ""},
        {"абвгдеёжзи", 4, "абвг…"},  // cut by characters
        {std::string(1000, 'w'), kMaxNameChars, std::string(40, 'w') + "…"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(PeerPlainText(c.Text, c.MaxChars), c.Kept);
    }
}

TEST(PeerText, ANameOrChatLineIsReadAsPlainText) {
    EXPECT_EQ(ParseNetLine("name \x1b]0;title\x07"
                           "Bob")
                  .Message.Text,
              "]0;titleBob");
    EXPECT_EQ(ParseNetLine("chat ").Message.Text, "");
    EXPECT_EQ(ParseNetLine("chat " + std::string(5000, 'z')).Message.Text.size(),
              kMaxChatChars + std::string("…").size());
}

TEST(PositionText, TellsApartEveryPartOfAPosition) {
    const TGameState start = TGameState::Start();
    EXPECT_EQ(PositionText(start), kStart);
    TGameState cell = start;
    cell.Cells[18] = 10;
    TGameState base = start;
    base.Bases[2] = 1;
    TGameState tuz = start;
    tuz.Tuz[1] = 4;
    TGameState mover = start;
    mover.ToMove = 2;
    for (const TGameState& other : {cell, base, tuz, mover}) {
        EXPECT_NE(PositionText(other), kStart);
    }
    EXPECT_EQ(PositionText(tuz), "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9/0,0/4,0/1");
}

}  // namespace
