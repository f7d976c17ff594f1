// A time control: how much time each player has and how he gets more.
//
// A control is a list of periods. A period gives its time at its start
// and, when it names a count of moves, ends after that many of the
// player's moves, when the next period's time is added to what is left;
// the last period with a count of moves begins again as often as play
// goes on. A period also says what each move made in time brings:
//   - nothing;
//   - a Fischer increment, added after every move;
//   - a Bronstein delay: the time the move took is given back, at most
//     the delay;
//   - a simple delay: the clock waits that long at the start of every
//     move before it counts down.
// No period at all is no clock, the default.
#pragma once

#include <cstdint>
#include <vector>

// `Nothing` rather than `None`, a macro of the X headers.
enum class EMoveBonus : uint8_t { Nothing, Increment, Bronstein, SimpleDelay };

struct TTimePeriod {
    int32_t Moves = 0;  // the moves it lasts for; 0 for the rest of the game
    int64_t TimeMs = 0;
    EMoveBonus Bonus = EMoveBonus::Nothing;
    int64_t BonusMs = 0;  // the increment or the delay

    bool operator==(const TTimePeriod& other) const {
        return Moves == other.Moves && TimeMs == other.TimeMs && Bonus == other.Bonus &&
               BonusMs == other.BonusMs;
    }
};

struct TTimeControl {
    std::vector<TTimePeriod> Periods;  // empty: no clock

    bool HasClock() const { return !Periods.empty(); }
    // The period in force for a player who has made `moves` moves.
    const TTimePeriod& PeriodAfter(int32_t moves) const;
    // The time a player has when he has made `moves` moves and has used
    // nothing since the start: the sum of the periods begun by then.
    int64_t TimeGivenBy(int32_t moves) const;

    bool operator==(const TTimeControl& other) const { return Periods == other.Periods; }
    bool operator!=(const TTimeControl& other) const { return !(*this == other); }
};

// A whole game of `minutes`, with `incrementSeconds` after every move.
TTimeControl SuddenDeath(int32_t minutes, int32_t incrementSeconds = 0);

// The presets offered besides a control of one's own.
enum class ETimePreset : uint8_t { Hour, TwentyMinutes, FiveAndThree };
TTimeControl PresetControl(ETimePreset preset);
