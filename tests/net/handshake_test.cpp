#include <gtest/gtest.h>

#include <string>

#include "challenge.h"
#include "hmac_sha256.h"
#include "session_pair.h"

namespace {

TEST(Handshake, TheTestsHmacIsHmacSha256) {
    // RFC 4231, cases 1, 2 and 6 (a key longer than the block).
    struct TCase {
        std::string Key;
        std::string Message;
        std::string Hex;
    };
    const TCase cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(HexOf(HmacSha256(c.Key, c.Message)), c.Hex);
    }
}

// The handshake with each keyed hash: the stand-in and the real one.
class HandshakeWithHash : public ::testing::TestWithParam<bool> {
protected:
    TNetConfig WithHash(TNetConfig config) const {
        if (GetParam()) {
            config.Hash = HmacSha256;
        }
        return config;
    }
};

TEST_P(HandshakeWithHash, TheRightCodeStartsTheGameAndNeverCrossesTheWire) {
    TSessionPair pair(WithHash(HostConfig("7391")), WithHash(JoinerConfig("7391")));
    pair.Connect();
    ASSERT_TRUE(pair.Host.Saw(ENetEventKind::Started));
    ASSERT_TRUE(pair.Joiner.Saw(ENetEventKind::Started));
    EXPECT_EQ(pair.Host.Session.Phase(), ENetPhase::Playing);
    EXPECT_EQ(pair.Host.Session.PeerName(), "Гость");
    EXPECT_EQ(pair.Joiner.Session.PeerName(), "Хозяин");
    EXPECT_FALSE(pair.Joiner.Last(ENetEventKind::Started).Resumed);
    for (const auto* side : {&pair.Host, &pair.Joiner}) {
        for (const std::string& line : side->Sent) {
            EXPECT_EQ(line.find("7391"), std::string::npos) << line;
        }
    }
}

TEST_P(HandshakeWithHash, AWrongCodeIsRefusedBeforeAnyGame) {
    TSessionPair pair(WithHash(HostConfig("7391")), WithHash(JoinerConfig("7392")));
    pair.Connect();
    EXPECT_TRUE(pair.Host.Closed);
    EXPECT_TRUE(pair.Joiner.Closed);
    EXPECT_EQ(pair.Host.Last(ENetEventKind::Closed).Fault, ENetFault::WrongCode);
    EXPECT_EQ(pair.Joiner.Last(ENetEventKind::Closed).Fault, ENetFault::WrongCode);
    EXPECT_TRUE(pair.Joiner.Last(ENetEventKind::Closed).ByPeer);
    EXPECT_FALSE(pair.Host.Saw(ENetEventKind::Started));
    EXPECT_FALSE(pair.Joiner.Saw(ENetEventKind::Started));
    EXPECT_FALSE(pair.Host.Saw(ENetEventKind::PeerName));  // nothing of the joiner's is read
}

INSTANTIATE_TEST_SUITE_P(StandInAndHmac, HandshakeWithHash, ::testing::Bool());

TEST(Handshake, AJoinerLearnsTheHostDoesNotKnowTheCode) {
    // A host that answers the joiner's challenge without the code: it
    // lets anyone in and makes up its welcome.
    TNetSession joiner(JoinerConfig("1111"));
    joiner.Start(0);
    TNetOutput out = joiner.Feed("talvoro-net 1 challenge " + std::string(32, 'c') + "\n", 0);
    ASSERT_EQ(out.Lines.size(), 1u);
    out = joiner.Feed("welcome " + std::string(64, 'd') + "\n", 0);
    EXPECT_TRUE(out.Close);
    EXPECT_EQ(out.Lines, std::vector<std::string>{"error host-unproven\n"});
}

TEST(Handshake, AnAnswerIsGoodOnlyForItsRoleAndItsChallenges) {
    const std::string host(32, 'a');
    const std::string joiner(32, 'b');
    const std::string answer = ChallengeAnswer(HmacSha256, "42", EProver::Joiner, host, joiner);
    EXPECT_EQ(answer.size(), 64u);
    EXPECT_NE(answer, ChallengeAnswer(HmacSha256, "42", EProver::Host, host, joiner));
    EXPECT_NE(answer, ChallengeAnswer(HmacSha256, "42", EProver::Joiner, joiner, host));
    EXPECT_NE(answer, ChallengeAnswer(HmacSha256, "43", EProver::Joiner, host, joiner));
    EXPECT_TRUE(
        SameAnswer(answer, ChallengeAnswer(HmacSha256, "42", EProver::Joiner, host, joiner)));
    EXPECT_FALSE(SameAnswer(answer, answer.substr(1)));
}

TEST(Handshake, EachConnectionGetsAFreshChallenge) {
    TNetSession first(HostConfig());
    TNetConfig config = HostConfig();
    config.Random = SystemRandomBytes;
    TNetSession second(config);
    TNetSession third(config);
    EXPECT_NE(second.Start(0).Lines, third.Start(0).Lines);
    EXPECT_EQ(first.Start(0).Lines.at(0).size(),
              std::string("talvoro-net 1 challenge \n").size() + 32);
}

TEST(Handshake, AnotherVersionIsRefusedByName) {
    TNetSession joiner(JoinerConfig());
    joiner.Start(0);
    const TNetOutput out = joiner.Feed("talvoro-net 2 challenge " + std::string(32, 'c') + "\n", 0);
    EXPECT_TRUE(out.Close);
    EXPECT_EQ(out.Lines, std::vector<std::string>{"error version\n"});
}

TEST(Handshake, AHostWillNotAnswerItsOwnChallengeForAJoiner) {
    // A joiner that echoes the host's challenge as its own would get the
    // host's answer to it, good as a joiner's answer in another connection.
    TNetSession host(HostConfig());
    const std::string greeting = host.Start(0).Lines.at(0);
    const std::string nonce = greeting.substr(greeting.size() - 33, 32);
    const std::string echoed = ChallengeAnswer(StandInHash, "4711", EProver::Joiner, nonce, nonce);
    const TNetOutput out =
        host.Feed("talvoro-net 1 answer " + echoed + " challenge " + nonce + "\n", 0);
    EXPECT_TRUE(out.Close);
    EXPECT_EQ(out.Lines, std::vector<std::string>{"error wrong-code\n"});
}

}  // namespace
