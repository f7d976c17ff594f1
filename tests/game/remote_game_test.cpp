// Two games played through the network: on each side a game, its turn
// driver and a network game, the lines carried in memory between them.
// Each side's person clicks only his own row; the other row is the peer.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game.h"
#include "game_record.h"
#include "remote_game.h"
#include "saved_game.h"
#include "session_pair.h"
#include "time_control_tag.h"
#include "turn_driver.h"

namespace {

class TRemoteTestTime final : public TClockTimeSource {
public:
    int64_t NowMs() const override { return now; }
    int64_t now = 1'000'000;
};

struct TRemoteSide;

// Shows nothing; after each move tells the network game, as the window does.
class TRemoteTestListener final : public TTurnListener, public TRemoteListener {
public:
    void ShowMove(const TMoveRecord&) override {}
    void Shown() override {
        if (remote != nullptr) {
            remote->MovesFiled();
        }
    }
    bool ShowTakeBack(const TMoveRecord&) override { return true; }
    void MoveRefused(int32_t, int32_t) override {}
    void ThinkingChanged() override {}
    void RemoteEvent(const TNetEvent& event) override { events.push_back(event); }
    // As the window does: the driver's flag goes to the network game.
    void FlagFell(int32_t flagged, int32_t) override {
        if (remote != nullptr) {
            remote->FlagFell(flagged);
        }
    }

    // The last event of `kind`, null when none came.
    const TNetEvent* Last(ENetEventKind kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->Kind == kind) {
                return &*it;
            }
        }
        return nullptr;
    }
    bool Saw(ENetEventKind kind) const { return Last(kind) != nullptr; }

    TRemoteGame* remote = nullptr;
    std::vector<TNetEvent> events;
};

// One computer: its game, driver and, while connected, its network game.
struct TRemoteSide {
    explicit TRemoteSide(const TRemoteTestTime& time) : driver(game, time) {
        driver.SetListener(&listener);
    }
    std::vector<int32_t> Cells() const {
        std::vector<int32_t> cells;
        for (const TMoveRecord& move : game.FiledMoves()) {
            cells.push_back(move.StartNumber);
        }
        return cells;
    }

    TGame game;
    TRemoteTestListener listener;  // outlives the driver, which tells it to the end
    TTurnDriver driver;
    std::unique_ptr<TRemoteGame> remote;
    std::deque<std::string> inbox;  // lines the peer sent, not read yet
    bool closed = false;
};

class TRemotePair {
public:
    TRemotePair() : host(time), joiner(time) {}

    // Both connect; `hostSetup` is the host's game, `keptMoves` the
    // joiner's kept game.
    void Connect(TNetGameSetup hostSetup = {}, std::vector<int32_t> keptMoves = {}) {
        TNetConfig hostConfig = HostConfig();
        hostConfig.Setup = std::move(hostSetup);
        TNetConfig joinerConfig = JoinerConfig();
        joinerConfig.Setup.Moves = std::move(keptMoves);
        Wire(host, joiner, std::move(hostConfig));
        Wire(joiner, host, std::move(joinerConfig));
        joiner.remote->Start(time.now);
        host.remote->Start(time.now);
        Pump();
    }
    // The connection breaks: each side keeps its game.
    void Drop() {
        for (TRemoteSide* side : {&host, &joiner}) {
            side->listener.remote = nullptr;
            side->listener.events.clear();
            side->remote.reset();
            side->inbox.clear();
            side->closed = false;
        }
    }
    // Every line sent is read, until neither side has anything to say;
    // each batch takes `lagMs` on its way.
    void Pump() {
        bool moved = true;
        while (moved) {
            moved = false;
            for (TRemoteSide* side : {&host, &joiner}) {
                if (!side->inbox.empty()) {
                    time.now += lagMs;
                }
                while (!side->inbox.empty() && side->remote) {
                    const std::string line = std::move(side->inbox.front());
                    side->inbox.pop_front();
                    side->remote->Feed(line, time.now);
                    moved = true;
                }
            }
        }
    }
    // `side`'s person clicks `cell` in his row after `thinkMs`, and the peer reads it.
    EPersonMove Click(TRemoteSide& side, int32_t cell, int64_t thinkMs = 1000) {
        time.now += thinkMs;
        const EPersonMove played = side.driver.PersonMove(side.remote->LocalSide(), cell);
        Pump();
        return played;
    }
    TRemoteSide& ToMove() {
        return host.driver.ToMove() == host.remote->LocalSide() ? host : joiner;
    }

    TRemoteTestTime time;
    int64_t lagMs = 0;
    TRemoteSide host;
    TRemoteSide joiner;

private:
    void Wire(TRemoteSide& side, TRemoteSide& peer, TNetConfig config) {
        TSendLines send = [&peer, &side](const std::vector<std::string>& lines, bool close) {
            for (const std::string& line : lines) {
                if (!side.closed) {
                    peer.inbox.push_back(line);
                }
            }
            side.closed = side.closed || close;
        };
        side.remote = std::make_unique<TRemoteGame>(side.driver, side.game, std::move(config),
                                                    std::move(send), &side.listener);
        side.listener.remote = side.remote.get();
    }
};

// A cell with balls for the side to move, from `random`; a pass when none has.
int32_t SomeLegalCell(const TGame& game, std::mt19937& random) {
    const std::vector<int32_t> cells = PlayableCells(game.Position());
    return cells.empty() ? 1 : cells[random() % cells.size()];
}

TEST(RemoteGame, BothComputersPlayTheSameGameToItsEnd) {
    for (const char* rules : {"program", "tournament"}) {
        SCOPED_TRACE(rules);
        TRemotePair pair;
        TNetGameSetup setup;
        setup.HostSide = 2;
        setup.Rules = rules;
        setup.TimeControl = "600+5";
        pair.Connect(setup);
        ASSERT_EQ(pair.host.remote->LocalSide(), 2);
        ASSERT_EQ(pair.joiner.remote->LocalSide(), 1);
        EXPECT_EQ(pair.joiner.game.Rules(), *RulesNamed(rules));
        EXPECT_TRUE(pair.joiner.game.TimeControl().HasClock());
        // Each side's rows: a click on the peer's row is not this side's move.
        EXPECT_EQ(pair.host.driver.PersonMove(1, 3), EPersonMove::Ignored);

        std::mt19937 random(7);
        while (!pair.host.game.Finished() && pair.host.game.Moves() < 600) {
            TRemoteSide& mover = pair.ToMove();
            const int32_t before = mover.game.Moves();
            ASSERT_EQ(pair.Click(mover, SomeLegalCell(mover.game, random), 1500),
                      EPersonMove::Played);
            ASSERT_EQ(pair.host.game.Moves(), before + 1);
            ASSERT_EQ(pair.host.Cells(), pair.joiner.Cells());
        }
        EXPECT_EQ(pair.host.game.Finished(), pair.joiner.game.Finished());
        EXPECT_EQ(pair.host.game.Result(), pair.joiner.game.Result());
        EXPECT_FALSE(pair.host.remote->Closed());
        EXPECT_FALSE(pair.joiner.remote->Closed());
        EXPECT_GT(pair.host.game.Moves(), 20);
        // Each move's time crossed with it; the clocks start after the first move.
        int32_t heard = 0;
        for (const TNetEvent& event : pair.host.listener.events) {
            if (event.Kind == ENetEventKind::Moved) {
                EXPECT_EQ(event.UsedMs, event.Ply == 1 ? 0 : 1500) << event.Ply;
                ++heard;
            }
        }
        EXPECT_EQ(heard, (pair.host.game.Moves() + 1) / 2);
    }
}

TEST(RemoteGame, BothClocksShowEachMoveAsItsMoverTimedIt) {
    TRemotePair pair;
    TNetGameSetup setup;
    setup.TimeControl = "300+2";
    pair.Connect(setup);
    pair.lagMs = 700;  // each line is late: the receiver's own clock would count it
    for (const int32_t cell : {7, 3, 5, 2, 6, 1}) {
        pair.Click(pair.ToMove(), cell, 4000);
        const TClockState& host = pair.host.game.ClockNow();
        const TClockState& joiner = pair.joiner.game.ClockNow();
        EXPECT_EQ(host.RemainingMs[1], joiner.RemainingMs[1]) << pair.host.game.Moves();
        EXPECT_EQ(host.RemainingMs[2], joiner.RemainingMs[2]) << pair.host.game.Moves();
    }
    // The clocks start with the second move: 4 s used and 2 s given back a move.
    EXPECT_EQ(pair.host.game.ClockNow().RemainingMs[2], 300000 - 3 * 2000);
}

TEST(RemoteGame, TakeBackAskedIsTakenOnlyWhenThePeerAgrees) {
    struct TCase {
        bool accept;
        int32_t movesAfter;  // the asker is to move again after an accepted take-back
    };
    for (const TCase& c : {TCase{false, 3}, TCase{true, 2}}) {
        SCOPED_TRACE(c.accept);
        TRemotePair pair;
        pair.Connect();
        for (const int32_t cell : {7, 3, 5}) {
            pair.Click(pair.ToMove(), cell);
        }
        TRemoteSide& asker = pair.host;  // player 1 moved last
        TRemoteSide& asked = pair.joiner;
        ASSERT_TRUE(asker.remote->AskTakeBack());
        pair.Pump();
        ASSERT_TRUE(asked.listener.Saw(ENetEventKind::TakeBackAsked));
        EXPECT_EQ(asker.game.Moves(), 3);  // nothing goes back before the answer
        asked.remote->AnswerTakeBack(c.accept);
        pair.Pump();
        EXPECT_EQ(asker.listener.Saw(ENetEventKind::TakeBackDeclined), !c.accept);
        EXPECT_EQ(asker.game.Moves(), c.movesAfter);
        EXPECT_EQ(asker.Cells(), asked.Cells());
        // The game goes on from there, the asker's move next if he got it back.
        TRemoteSide& next = pair.ToMove();
        EXPECT_EQ(&next, c.accept ? &asker : &asked);
        EXPECT_EQ(pair.Click(next, 9), EPersonMove::Played);
        EXPECT_EQ(asker.Cells(), asked.Cells());
    }
}

TEST(RemoteGame, ResignationAndDrawReachThePeer) {
    TRemotePair pair;
    pair.Connect();
    pair.Click(pair.ToMove(), 7);
    ASSERT_TRUE(pair.joiner.remote->OfferDraw());
    pair.Pump();
    ASSERT_TRUE(pair.host.listener.Saw(ENetEventKind::DrawOffered));
    pair.host.remote->AnswerDraw(false);
    pair.Pump();
    EXPECT_TRUE(pair.joiner.listener.Saw(ENetEventKind::DrawDeclined));

    ASSERT_TRUE(pair.joiner.remote->Resign());
    pair.Pump();
    EXPECT_TRUE(pair.host.listener.Saw(ENetEventKind::PeerResigned));
    EXPECT_TRUE(pair.host.remote->Session().Over());
    EXPECT_TRUE(pair.joiner.remote->Session().Over());
    // Nothing more is asked of a game that is over.
    EXPECT_FALSE(pair.host.remote->AskTakeBack());
    EXPECT_EQ(pair.host.Cells(), pair.joiner.Cells());
}

TEST(RemoteGame, ReconnectionResumesTheHostsGameWhereTheJoinersDiffers) {
    TRemotePair pair;
    TNetGameSetup setup;
    setup.TimeControl = "300";
    pair.Connect(setup);
    for (const int32_t cell : {7, 3, 5, 2}) {
        pair.Click(pair.ToMove(), cell);
    }
    const std::vector<int32_t> played = pair.host.Cells();
    pair.Drop();
    // The joiner's kept game lacks the last move, which never reached its disk.
    ASSERT_TRUE(pair.joiner.driver.TakeBack());
    TNetGameSetup resumed = setup;
    resumed.Moves = played;
    resumed.ClockMs[1] = pair.host.game.ClockNow().RemainingMs[1];
    resumed.ClockMs[2] = pair.host.game.ClockNow().RemainingMs[2];
    pair.Connect(resumed, pair.joiner.Cells());

    const TNetEvent* started = pair.joiner.listener.Last(ENetEventKind::Started);
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(started->Resumed);
    EXPECT_TRUE(started->KeptDiffers);
    EXPECT_EQ(pair.joiner.Cells(), played);
    EXPECT_EQ(pair.joiner.game.ClockNow().RemainingMs[2], resumed.ClockMs[2]);
    EXPECT_EQ(pair.Click(pair.ToMove(), 6), EPersonMove::Played);
    EXPECT_EQ(pair.host.Cells(), pair.joiner.Cells());
    EXPECT_EQ(pair.host.game.Moves(), 5);
}

TEST(RemoteGame, ChatAndTheEndOfTheConnectionAreTold) {
    TRemotePair pair;
    pair.Connect();
    ASSERT_TRUE(pair.host.remote->Chat("привет"));
    pair.Pump();
    const TNetEvent* chat = pair.joiner.listener.Last(ENetEventKind::Chat);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->Text, "привет");
    pair.joiner.remote->Leave();
    pair.Pump();
    EXPECT_TRUE(pair.host.listener.Saw(ENetEventKind::PeerLeft));
    EXPECT_TRUE(pair.joiner.closed);
}

}  // namespace

// Connects `pair` for a game under `control` and plays `cells` by turns.
void PlayOnAClock(TRemotePair& pair, const char* control, const std::vector<int32_t>& cells) {
    TNetGameSetup setup;
    setup.TimeControl = control;
    pair.Connect(setup);
    for (const int32_t cell : cells) {
        pair.Click(pair.ToMove(), cell);
    }
}

// The game's result and the comment after it, as the record says them.
struct TSaidResult {
    std::string Result;
    std::string Comment;
    bool operator==(const TSaidResult& other) const {
        return Result == other.Result && Comment == other.Comment;
    }
};

TSaidResult SaidResult(const TGame& game) {
    const TGameRecord record = RecordOf(game, "2027.01.04");
    return {record.Result, record.ResultComment};
}

std::ostream& operator<<(std::ostream& out, const TSaidResult& said) {
    return out << said.Result << " {" << said.Comment << "}";
}

TEST(RemoteGame, AWordThatEndsTheGameIsItsResultOnBothSidesKeptAndSaved) {
    struct TCase {
        const char* name;
        bool hostResigns;
        bool joinerResigns;
        TSaidResult said;  // the host plays the lower row, player 1, who moved first
    };
    const TCase cases[] = {
        {"the joiner resigns", false, true, {"1-0", "сдался игрок №2"}},
        {"the host resigns", true, false, {"0-1", "сдался игрок №1"}},
        {"a draw agreed", false, false, {"1/2-1/2", "ничья по соглашению"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRemotePair pair;
        PlayOnAClock(pair, "300", {7, 3, 5});
        if (c.hostResigns || c.joinerResigns) {
            ASSERT_TRUE((c.hostResigns ? pair.host : pair.joiner).remote->Resign());
        } else {
            ASSERT_TRUE(pair.joiner.remote->OfferDraw());
            pair.Pump();
            pair.host.remote->AnswerDraw(true);
        }
        pair.Pump();
        for (TRemoteSide* side : {&pair.host, &pair.joiner}) {
            EXPECT_TRUE(side->game.Finished());
            EXPECT_EQ(side->game.LostOnTime(), 0);
            EXPECT_EQ(SaidResult(side->game), c.said);
            // Nobody moves in a game that is over.
            EXPECT_NE(pair.Click(*side, 2), EPersonMove::Played);
        }
        // The kept game comes back over, with its result and comment.
        TGame restored;
        TMessage why;
        ASSERT_TRUE(RestoreKeptGame(KeptGameText(pair.joiner.game, "2027.01.04"), restored, why));
        EXPECT_TRUE(restored.Finished());
        EXPECT_EQ(restored.Result(), pair.joiner.game.Result());
        EXPECT_EQ(SaidResult(restored), c.said);
        // A saved file read by our own reader says the same.
        std::vector<TGameRecord> read;
        TRecordError error;
        ASSERT_TRUE(ReadGameRecords(WriteGameRecords({RecordOf(pair.host.game, "2027.01.04")}),
                                    read, error));
        TGame opened;
        ASSERT_TRUE(LoadRecord(read.front(), opened, why));
        EXPECT_EQ(SaidResult(opened), c.said);
    }
}

TEST(RemoteGame, TheHostsClockDecidesAFlagForBoth) {
    struct TCase {
        const char* name;
        bool joinerSeesItFirst;  // the joiner's clock shows the flag and claims it
        bool timeRunsOut;        // false: a claim that the host's clock denies
    };
    const TCase cases[] = {
        {"the host's clock", false, true},
        {"the joiner's claim, the host's clock agreeing", true, true},
        {"the joiner's claim, the host's clock denying", true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRemotePair pair;
        PlayOnAClock(pair, "60", {7, 3});
        // Player 1, the host, is to move and thinks too long.
        if (c.timeRunsOut) {
            pair.time.now += 61000;
        }
        if (c.joinerSeesItFirst) {
            if (c.timeRunsOut) {
                pair.joiner.driver.CheckClock();
            } else {
                pair.joiner.remote->FlagFell(1);
            }
        } else {
            pair.host.driver.CheckClock();
        }
        pair.Pump();
        if (!c.timeRunsOut) {
            EXPECT_FALSE(pair.host.game.Finished());
            EXPECT_EQ(pair.Click(pair.host, 5), EPersonMove::Played);
            continue;
        }
        for (TRemoteSide* side : {&pair.host, &pair.joiner}) {
            EXPECT_TRUE(side->game.Finished());
            EXPECT_EQ(side->game.LostOnTime(), 1);
            EXPECT_EQ(side->game.Result(), 2);
        }
        EXPECT_TRUE(pair.joiner.listener.Saw(ENetEventKind::FlagFell) || c.joinerSeesItFirst);
    }
}
