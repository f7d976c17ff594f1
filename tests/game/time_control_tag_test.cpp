// The TimeControl tag: the forms of online files and our delays read into
// their periods and written back the same; anything else refused.
#include <gtest/gtest.h>

#include <string>

#include "time_control_tag.h"

namespace {

TTimePeriod TagPeriod(int32_t moves, int64_t seconds, EMoveBonus bonus = EMoveBonus::Nothing,
                      int64_t bonusSeconds = 0) {
    return {moves, seconds * 1000, bonus, bonusSeconds * 1000};
}

TEST(TimeControlTag, ReadsAndWritesEveryForm) {
    const struct {
        std::string tag;
        TTimeControl control;
    } cases[] = {
        {"-", {}},
        {"600", {{TagPeriod(0, 600)}}},
        {"300+5", {{TagPeriod(0, 300, EMoveBonus::Increment, 5)}}},
        {"60+0", {{TagPeriod(0, 60, EMoveBonus::Increment, 0)}}},
        {"300d5", {{TagPeriod(0, 300, EMoveBonus::SimpleDelay, 5)}}},
        {"300b5", {{TagPeriod(0, 300, EMoveBonus::Bronstein, 5)}}},
        {"40/9000", {{TagPeriod(40, 9000)}}},
        {"40/5400:1800", {{TagPeriod(40, 5400), TagPeriod(0, 1800)}}},
        {"40/5400+30:20/1800+30:900+30",
         {{TagPeriod(40, 5400, EMoveBonus::Increment, 30),
           TagPeriod(20, 1800, EMoveBonus::Increment, 30),
           TagPeriod(0, 900, EMoveBonus::Increment, 30)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        TTimeControl read{{TagPeriod(1, 1)}};
        ASSERT_TRUE(ReadTimeControlTag(c.tag, read));
        EXPECT_EQ(read, c.control);
        EXPECT_EQ(TimeControlTag(c.control), c.tag);
    }
}

TEST(TimeControlTag, RefusesWhatIsNotOfTheFormOrBeyondReason) {
    for (const char* tag : {"",           "?",
                            "*180",       "0",
                            "0+5",        "-300",
                            "+300",       "300+",
                            "300+-5",     "300 +5",
                            " 300",       "300s",
                            "5:00",       "40/",
                            "/600",       "0/600",
                            "1001/600",   "600:300",
                            "40/600:",    "40/600::300",
                            "360001",     "300+3601",
                            "9999999999", "40/600+5+5",
                            "300x5",      "1/1:1/1:1/1:1/1:1/1:1/1:1/1:1/1:60"}) {
        SCOPED_TRACE(tag);
        const TTimeControl before{{TagPeriod(1, 1)}};
        TTimeControl read = before;
        EXPECT_FALSE(ReadTimeControlTag(tag, read));
        EXPECT_EQ(read, before);
    }
}

TEST(TimeControlTag, ThePresetsAreTheFormsOfOnlineFiles) {
    EXPECT_EQ(TimeControlTag(PresetControl(ETimePreset::Hour)), "3600");
    EXPECT_EQ(TimeControlTag(PresetControl(ETimePreset::TwentyMinutes)), "1200");
    EXPECT_EQ(TimeControlTag(PresetControl(ETimePreset::FiveAndThree)), "300+3");
}

}  // namespace
