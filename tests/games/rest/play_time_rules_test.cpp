// The play-time rules on a simulated clock: time counts only in front, a new day starts again,
// the warning comes a minute before, and the rest waits for the picture in progress.
#include "games/rest/play_time_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using playtime::Phase;
using playtime::Screen;

TEST(PlayTimeRules, ADayOfPlayOnASimulatedClock) {
    // Each step: the device's date, seconds passed, whether the app was in front, and what the
    // tally and phase are after it, under a 10-minute limit.
    struct Step {
        const char* day;
        double seconds;
        bool inFront;
        double played;
        Phase phase;
    };
    const Step steps[] = {
        {"2027-01-05", 0, true, 0, Phase::Playing},
        {"2027-01-05", 300, true, 300, Phase::Playing},
        {"2027-01-05", 3600, false, 300, Phase::Playing},  // minimised for an hour
        {"2027-01-05", 239, true, 539, Phase::Playing},
        {"2027-01-05", 1, true, 540, Phase::NearlyTime},  // a minute before
        {"2027-01-05", 59.5, true, 599.5, Phase::NearlyTime},
        {"2027-01-05", 0.5, true, 600, Phase::Rest},
        {"2027-01-05", 120, true, 720, Phase::Rest},
        {"2027-01-06", 0, false, 0, Phase::Playing},  // past midnight, even while hidden
        {"2027-01-06", -5, true, 0, Phase::Playing},  // a clock step back counts nothing
        {"2027-01-06", std::nan(""), true, 0, Phase::Playing},
        {"2027-01-06", 30, true, 30, Phase::Playing},
    };
    playtime::Tally tally;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.day) + " +" + std::to_string(s.seconds));
        tally = playtime::OnDay(tally, s.day);
        if (s.inFront) tally = playtime::Played(tally, s.seconds);
        EXPECT_EQ(tally.day, s.day);
        EXPECT_DOUBLE_EQ(tally.seconds, s.played);
        EXPECT_EQ(playtime::PhaseOf(tally, 10), s.phase);
    }
}

TEST(PlayTimeRules, PhasesAndWhenTheyChangeForEachLimit) {
    struct Case {
        playtime::Tally tally;
        std::optional<int> limit;
        Phase phase;
        std::optional<double> next;
    };
    const Case cases[] = {
        {{"d", 5000, false}, std::nullopt, Phase::Free, std::nullopt},  // no limit
        {{"d", 0, false}, 10, Phase::Playing, 540},
        {{"d", 1000, false}, 20, Phase::Playing, 140},
        {{"d", 1150, false}, 20, Phase::NearlyTime, 50},
        {{"d", 1800, false}, 30, Phase::Rest, std::nullopt},
        {{"d", 2639, false}, 45, Phase::Playing, 1},
        {{"d", 9000, true}, 45, Phase::Free, std::nullopt},  // reopened by a grown-up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tally.seconds);
        EXPECT_EQ(playtime::PhaseOf(c.tally, c.limit), c.phase);
        const auto next = playtime::SecondsToNextPhase(c.tally, c.limit);
        ASSERT_EQ(next.has_value(), c.next.has_value());
        if (next) {
            EXPECT_DOUBLE_EQ(*next, *c.next);
        }
    }
    // Reopened today, closed again by a new day.
    EXPECT_FALSE(playtime::OnDay({"2027-01-05", 900, true}, "2027-01-06").reopened);
    EXPECT_TRUE(playtime::OnDay({"2027-01-05", 900, true}, "2027-01-05").reopened);
}

TEST(PlayTimeRules, OnlyOfferedLimitsCount) {
    for (int m : {10, 20, 30, 45}) EXPECT_EQ(playtime::LimitOf(m), m);
    for (int m : {0, -10, 15, 60, std::numeric_limits<int>::max()})
        EXPECT_EQ(playtime::LimitOf(m), std::nullopt) << m;
}

TEST(PlayTimeRules, TheRestComesOnAMenuAfterTheCelebrationAndNeverMidPicture) {
    struct Case {
        Phase phase;
        Screen screen;
        double onScreen;
        bool popup;
        bool rest;
    };
    const Case cases[] = {
        {Phase::Rest, Screen::Menu, 0, false, true},
        {Phase::Rest, Screen::Playing, 600, false, false},  // the picture is finished first
        {Phase::Rest, Screen::Finished, 1, false, false},   // the celebration plays
        {Phase::Rest, Screen::Finished, 5, false, true},
        {Phase::Rest, Screen::Menu, 0, true, false},  // a grown-up's popup is open
        {Phase::NearlyTime, Screen::Menu, 0, false, false},
        {Phase::Playing, Screen::Finished, 60, false, false},
        {Phase::Free, Screen::Menu, 0, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playtime::RestNow(c.phase, c.screen, c.onScreen, c.popup), c.rest)
            << int(c.phase) << " " << int(c.screen) << " " << c.onScreen;
}

}  // namespace
