#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "challenge.h"
#include "position_text.h"
#include "session_pair.h"

namespace {

// A host facing a peer that writes whatever it likes, with the code or
// without it. The host plays player 1.
class TRawPeer {
public:
    explicit TRawPeer(const std::string& rules = "program") {
        TNetConfig config = HostConfig();
        config.Setup.Rules = rules;
        host_ = std::make_unique<TNetSession>(config);
        const std::string greeting = Take(host_->Start(NowMs)).at(0);
        hostNonce_ = greeting.substr(greeting.size() - 33, 32);
    }

    // Sends bytes; returns the lines the host answered.
    std::vector<std::string> Say(std::string_view bytes) { return Take(host_->Feed(bytes, NowMs)); }
    std::vector<std::string> Tick() { return Take(host_->Tick(NowMs)); }

    void Authenticate() {
        const std::string mine(32, 'e');
        Say("talvoro-net 1 answer " +
            ChallengeAnswer(StandInHash, "4711", EProver::Joiner, hostNonce_, mine) +
            " challenge " + mine + "\n");
    }
    // Authenticated and ready, and the host played its cell 7.
    void InPlay() {
        Authenticate();
        Say("ready 0 " + PositionText(TGameState::Start()) + "\n");
        Take(host_->PlayMove(7, 100));
    }
    // The host's position after the peer played `cell` now.
    std::string After(int32_t cell) const {
        TGameReplay game = host_->Game();
        game.Play(cell);
        return PositionText(game.Position());
    }

    TNetSession& Host() { return *host_; }
    bool Closed = false;
    ENetFault Fault = ENetFault::None;
    int64_t NowMs = 0;

private:
    std::vector<std::string> Take(TNetOutput out) {
        for (const TNetEvent& event : out.Events) {
            if (event.Kind == ENetEventKind::Closed) {
                Fault = event.Fault;
            }
        }
        Closed = Closed || out.Close;
        return out.Lines;
    }

    std::unique_ptr<TNetSession> host_;
    std::string hostNonce_;
};

std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

TEST(HostilePeer, TheHostRefusesAndItsGameIsUnharmed) {
    struct TCase {
        const char* Name;
        std::function<std::vector<std::string>(TRawPeer&)> Act;
        std::string Answer;  // the host's last line
        ENetFault Fault;     // None: the connection stays
        std::string Rules = "program";
    };
    const std::string start = PositionText(TGameState::Start());
    const TCase cases[] = {
        {"garbage", [](TRawPeer& p) { return p.Say("GET / HTTP/1.1\r\nHost: x\r\n\r\n"); },
         "error bad-line\n", ENetFault::BadLine},
        {"binary", [](TRawPeer& p) { return p.Say(std::string("\x00\xff\x10\n", 4)); },
         "error bad-line\n", ENetFault::BadLine},
        {"ten megabytes in one line",
         [](TRawPeer& p) {
             std::vector<std::string> heard;
             const std::string megabyte(1 << 20, 'm');
             for (int i = 0; i < 10 && !p.Closed; ++i) {
                 heard = p.Say(megabyte);
             }
             return heard;
         },
         "error line-too-long\n", ENetFault::LineTooLong},
        {"a flood", [](TRawPeer& p) { return p.Say(Repeated("pong\n", 1000)); }, "error flood\n",
         ENetFault::Flood},
        {"out of turn",
         [&](TRawPeer& p) {
             p.Say("move 2 1 0 " + p.After(1) + "\n");  // its move, and then another
             return p.Say("move 3 1 0 " + p.After(1) + "\n");
         },
         "refused move not-your-turn\n", ENetFault::None},
        {"a move of the wrong number",
         [&](TRawPeer& p) { return p.Say("move 7 1 0 " + p.After(1) + "\n"); },
         "refused move wrong-ply\n", ENetFault::None},
        {"a pass the rules do not allow",
         [&](TRawPeer& p) { return p.Say("move 2 0 0 " + p.After(0) + "\n"); },
         "refused move illegal\n", ENetFault::None, "tournament"},
        {"a move to another position",
         [&](TRawPeer& p) { return p.Say("move 2 1 0 " + p.After(2) + "\n"); },
         "error position-differs\n", ENetFault::PositionDiffers},
        {"refused too often",
         [&](TRawPeer& p) { return p.Say(Repeated("move 9 1 0 " + start + "\n", 9)); },
         "error too-many-refusals\n", ENetFault::TooManyRefusals},
        {"an answer to nothing asked",
         [](TRawPeer& p) { return p.Say("takeback yes 0\ndraw yes 1\n"); },
         "refused draw no-offer\n", ENetFault::None},
        {"a take-back of the host's move", [](TRawPeer& p) { return p.Say("takeback ask 0\n"); },
         "refused takeback illegal\n", ENetFault::None},
        {"a refusal of the host's move",
         [](TRawPeer& p) { return p.Say("refused move illegal\n"); }, "error position-differs\n",
         ENetFault::PositionDiffers},
        {"the host's part played",
         [](TRawPeer& p) { return p.Say("game new side 1 rules program time -\n"); },
         "error out-of-phase\n", ENetFault::OutOfPhase},
        {"another greeting",
         [](TRawPeer& p) {
             return p.Say("talvoro-net 1 challenge " + std::string(32, 'f') + "\n");
         },
         "error out-of-phase\n", ENetFault::OutOfPhase},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRawPeer peer(c.Rules);
        peer.InPlay();
        const TGameState before = peer.Host().Game().Position();
        const int32_t moves = peer.Host().Game().Moves();
        const std::vector<std::string> answer = c.Act(peer);
        ASSERT_FALSE(answer.empty());
        EXPECT_EQ(answer.back(), c.Answer);
        EXPECT_EQ(peer.Closed, c.Fault != ENetFault::None);
        EXPECT_EQ(peer.Fault, c.Fault);
        // Only the peer's one honest move (in "out of turn") reached the game.
        const int32_t honest = std::string(c.Name) == "out of turn" ? 1 : 0;
        EXPECT_EQ(peer.Host().Game().Moves(), moves + honest);
        if (honest == 0) {
            EXPECT_EQ(peer.Host().Game().Position(), before);
        }
    }
}

TEST(HostilePeer, ARefusedOfferIsDeclinedAndTheHostMayAskAgain) {
    for (const char* line : {"refused takeback pending\n", "refused draw made-up\n"}) {
        SCOPED_TRACE(line);
        TRawPeer peer;
        peer.InPlay();
        const bool takeBack = std::string(line).find("takeback") != std::string::npos;
        const TNetOutput asked = takeBack ? peer.Host().AskTakeBack() : peer.Host().OfferDraw();
        ASSERT_EQ(asked.Lines.size(), 1u);
        peer.Say(line);
        EXPECT_FALSE(peer.Closed);
        const TNetOutput again = takeBack ? peer.Host().AskTakeBack() : peer.Host().OfferDraw();
        EXPECT_EQ(again.Refusal, ERefusal::None);
        EXPECT_EQ(again.Lines, asked.Lines);
    }
}

TEST(HostilePeer, NothingCountsBeforeTheCodeIsProven) {
    const std::string start = PositionText(TGameState::Start());
    for (const std::string& line : std::vector<std::string>{
             "move 1 7 0 " + start, "ready 0 " + start, "chat hi", "name Mallory", "resign"}) {
        SCOPED_TRACE(line);
        TRawPeer peer;
        EXPECT_EQ(peer.Say(line + "\n").back(), "error out-of-phase\n");
        EXPECT_TRUE(peer.Closed);
        EXPECT_EQ(peer.Host().PeerName(), "");
        EXPECT_EQ(peer.Host().Game().Moves(), 0);
    }
}

TEST(HostilePeer, ReadyAtAnotherPositionIsRefused) {
    TRawPeer peer;
    peer.Authenticate();
    EXPECT_EQ(peer.Say("ready 0 " + peer.After(3) + "\n").back(), "error position-differs\n");
    EXPECT_NE(peer.Host().Phase(), ENetPhase::Playing);
}

TEST(HostilePeer, ASilentPeerIsDroppedAfterTheTimeOut) {
    const TNetTimeouts timeouts;
    {
        TRawPeer peer;  // connects and says nothing
        peer.NowMs = timeouts.HandshakeMs - 1;
        EXPECT_TRUE(peer.Tick().empty());
        peer.Say("ping\n");  // talking without the code does not keep it on
        peer.NowMs = timeouts.HandshakeMs;
        EXPECT_EQ(peer.Tick(), std::vector<std::string>{"error timed-out\n"});
        EXPECT_EQ(peer.Fault, ENetFault::TimedOut);
    }
    {
        TRawPeer peer;  // in the game, then silent: pinged, then dropped
        peer.InPlay();
        peer.NowMs = timeouts.PingMs;
        EXPECT_EQ(peer.Tick(), std::vector<std::string>{"ping\n"});
        peer.NowMs = timeouts.SilenceMs - 1;
        peer.Say("pong\n");
        peer.NowMs += timeouts.SilenceMs - 1;
        EXPECT_FALSE(peer.Closed);
        peer.Tick();
        EXPECT_FALSE(peer.Closed);
        peer.NowMs += 1;
        peer.Tick();
        EXPECT_EQ(peer.Fault, ENetFault::TimedOut);
        EXPECT_EQ(peer.Host().Game().Moves(), 1);
    }
}

TEST(HostilePeer, AClosedSessionReadsNothingMore) {
    TRawPeer peer;
    peer.InPlay();
    peer.Say("nonsense\n");
    ASSERT_TRUE(peer.Closed);
    EXPECT_TRUE(peer.Say("move 2 1 0 " + peer.After(1) + "\n").empty());
    EXPECT_EQ(peer.Host().Game().Moves(), 1);
    EXPECT_EQ(peer.Host().PlayMove(1, 0).Refusal, ERefusal::NotYourTurn);
}

}  // namespace
