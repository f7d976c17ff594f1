#include <gtest/gtest.h>

#include "session_pair.h"

namespace {

// A connected pair after the host (player 1) played 7 and the joiner 3.
TSessionPair TwoMovesIn() {
    TSessionPair pair;
    pair.Connect();
    pair.Play(pair.Host, 7);
    pair.Play(pair.Joiner, 3);
    return pair;
}

TEST(TakeBack, AskedAndDeclinedLeavesTheGameAsItWas) {
    TSessionPair pair = TwoMovesIn();
    const TGameState before = pair.Host.Session.Game().Position();
    pair.Deliver(pair.Joiner, pair.Joiner.Session.AskTakeBack());
    EXPECT_EQ(pair.Host.Last(ENetEventKind::TakeBackAsked).Moves, 1);
    // The one who asked waits for the answer.
    EXPECT_EQ(pair.Joiner.Session.AskTakeBack().Refusal, ERefusal::Pending);
    pair.Deliver(pair.Host, pair.Host.Session.AnswerTakeBack(false));
    EXPECT_EQ(pair.Joiner.Last(ENetEventKind::TakeBackDeclined).Moves, 1);
    for (const auto* side : {&pair.Host, &pair.Joiner}) {
        EXPECT_EQ(side->Session.Game().Moves(), 2);
        EXPECT_EQ(side->Session.Game().Position(), before);
        EXPECT_FALSE(side->Saw(ENetEventKind::TakenBack));
    }
    pair.Play(pair.Host, 1);  // and play goes on
    EXPECT_EQ(pair.Joiner.Session.Game().Moves(), 3);
}

TEST(TakeBack, AcceptedGoesBackUntilTheAskerIsToMove) {
    struct TCase {
        bool HostAsks;  // the host is to move: its move and the joiner's answer go
        int32_t Moves;
    };
    for (const TCase& c : {TCase{true, 0}, TCase{false, 1}}) {
        SCOPED_TRACE(c.HostAsks);
        TSessionPair pair = TwoMovesIn();
        TSessionSide& asker = c.HostAsks ? pair.Host : pair.Joiner;
        pair.Deliver(asker, asker.Session.AskTakeBack());
        TSessionSide& asked = pair.Other(asker);
        pair.Deliver(asked, asked.Session.AnswerTakeBack(true));
        for (const auto* side : {&pair.Host, &pair.Joiner}) {
            EXPECT_EQ(side->Last(ENetEventKind::TakenBack).Moves, c.Moves);
            EXPECT_EQ(side->Session.Game().Moves(), c.Moves);
        }
        EXPECT_EQ(pair.Host.Session.Game().Position(), pair.Joiner.Session.Game().Position());
        EXPECT_EQ(&pair.SideToMove(), &asker);
    }
}

TEST(TakeBack, AMoveThatCrossesTheAskOnTheWireIsTakenBackToo) {
    TSessionPair pair = TwoMovesIn();
    pair.Play(pair.Host, 1);
    // The host asks while the joiner is to move; the joiner moves before
    // the ask arrives, then accepts: both go back to where the host moves.
    const TNetOutput ask = pair.Host.Session.AskTakeBack();
    pair.Deliver(pair.Joiner, pair.Joiner.Session.PlayMove(5, 0));
    pair.Deliver(pair.Host, ask);
    pair.Deliver(pair.Joiner, pair.Joiner.Session.AnswerTakeBack(true));
    for (const auto* side : {&pair.Host, &pair.Joiner}) {
        EXPECT_EQ(side->Session.Game().Moves(), 2);
    }
    EXPECT_EQ(pair.Host.Session.Game().Position(), pair.Joiner.Session.Game().Position());
    EXPECT_FALSE(pair.Host.Saw(ENetEventKind::Refused) || pair.Joiner.Saw(ENetEventKind::Refused));
}

TEST(TakeBack, TheOneAskedMovingDeclines) {
    TSessionPair pair = TwoMovesIn();
    pair.Play(pair.Host, 1);
    pair.Deliver(pair.Host, pair.Host.Session.AskTakeBack());
    pair.Play(pair.Joiner, 5);
    EXPECT_TRUE(pair.Host.Saw(ENetEventKind::TakeBackDeclined));
    EXPECT_EQ(pair.Host.Session.Game().Moves(), 4);
    EXPECT_EQ(pair.Joiner.Session.AnswerTakeBack(true).Refusal, ERefusal::NoOffer);
}

TEST(TakeBack, NothingToTakeBackAtTheStart) {
    TSessionPair pair;
    pair.Connect();
    EXPECT_EQ(pair.Host.Session.AskTakeBack().Refusal, ERefusal::Illegal);
    EXPECT_EQ(pair.Host.Session.AnswerTakeBack(true).Refusal, ERefusal::NoOffer);
}

TEST(Draw, OfferedThenDeclinedOrAgreed) {
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        TSessionPair pair = TwoMovesIn();
        pair.Deliver(pair.Joiner, pair.Joiner.Session.OfferDraw());
        EXPECT_EQ(pair.Host.Last(ENetEventKind::DrawOffered).Moves, 2);
        pair.Deliver(pair.Host, pair.Host.Session.AnswerDraw(accept));
        const ENetEventKind told = accept ? ENetEventKind::DrawAgreed : ENetEventKind::DrawDeclined;
        EXPECT_TRUE(pair.Joiner.Saw(told));
        EXPECT_EQ(pair.Host.Saw(ENetEventKind::DrawAgreed), accept);
        EXPECT_EQ(pair.Host.Session.Over(), accept);
        EXPECT_EQ(pair.Joiner.Session.Over(), accept);
    }
}

TEST(Draw, TheOneOfferedMovingDeclines) {
    TSessionPair pair = TwoMovesIn();
    pair.Deliver(pair.Joiner, pair.Joiner.Session.OfferDraw());
    EXPECT_EQ(pair.Joiner.Session.PlayMove(4, 0).Refusal, ERefusal::NotYourTurn);
    pair.Play(pair.Host, 1);
    EXPECT_TRUE(pair.Joiner.Saw(ENetEventKind::DrawDeclined));
    EXPECT_FALSE(pair.Host.Session.Over() || pair.Joiner.Session.Over());
    EXPECT_EQ(pair.Host.Session.AnswerDraw(true).Refusal, ERefusal::NoOffer);
}

TEST(Draw, AnOfferThatCrossesAMoveIsDeclined) {
    TSessionPair pair = TwoMovesIn();
    // The joiner offers as the host moves: the offer names two moves, the
    // host's game has three when it arrives.
    const TNetOutput offer = pair.Joiner.Session.OfferDraw();
    const TNetOutput move = pair.Host.Session.PlayMove(1, 0);
    pair.Deliver(pair.Joiner, offer);
    pair.Deliver(pair.Host, move);
    EXPECT_FALSE(pair.Host.Saw(ENetEventKind::DrawOffered));
    EXPECT_TRUE(pair.Joiner.Saw(ENetEventKind::DrawDeclined));
    EXPECT_EQ(pair.Joiner.Session.Game().Moves(), 3);
    EXPECT_FALSE(pair.Host.Saw(ENetEventKind::Refused) || pair.Joiner.Saw(ENetEventKind::Refused));
}

}  // namespace
