/*
 * Checks that analytics events vanish by default and that, once logEvents is set, they are written
 * to the log as one Info line each. FormatAnalyticsEvent gives the text of such a line: a prefix,
 * the event name, then the parameters as quoted values in the order given.
 */
#include "shell/analytics_controller.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

class AnalyticsSink : public ::testing::Test {
  protected:
    engine::Runtime runtime;
};

TEST_F(AnalyticsSink, DiscardsEveryEventSilentlyByDefault) {
    engine::LogCapture log;
    AnalyticsController::Of(runtime).Init();
    AnalyticsController::Of(runtime).LogEvent("splash_screen", false,
                                              {AnalyticsParam("language", "de")});
    // The shorter form of LogEvent, without the flag, has to be silent too.
    AnalyticsController::Of(runtime).LogEvent("game_puzzle", {});
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AnalyticsSink, LogEventsWritesOneInfoLinePerEvent) {
    AnalyticsController::Of(runtime).logEvents = true;
    engine::LogCapture log;
    AnalyticsController::Of(runtime).LogEvent("splash_screen", false,
                                              {AnalyticsParam("language", "de")});
    AnalyticsController::Of(runtime).LogEvent("popup_info", {});
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "analytics: splash_screen language=\"de\"");
    // With no parameters the line ends at the name, with no trailing space.
    EXPECT_EQ(log.lines()[1].text, "analytics: popup_info");
}

TEST(AnalyticsFormat, KeepsParameterOrderAndEscapesValues) {
    EXPECT_EQ(FormatAnalyticsEvent("game_puzzle", {AnalyticsParam("current_pack", "natal"),
                                                   AnalyticsParam("current_asset", "natal 3"),
                                                   AnalyticsParam("pieces_placed", "12")}),
              "analytics: game_puzzle current_pack=\"natal\" current_asset=\"natal 3\" "
              "pieces_placed=\"12\"");
    // A quote, a backslash and a line break each become two characters, so a value can't end its
    // quotes early or split the event over two lines.
    EXPECT_EQ(FormatAnalyticsEvent("e", {AnalyticsParam("q", "say \"hi\"\\\nbye")}),
              "analytics: e q=\"say \\\"hi\\\"\\\\\\nbye\"");
    // An empty value keeps its name and its pair of quotes.
    EXPECT_EQ(FormatAnalyticsEvent("e", {AnalyticsParam("empty", "")}), "analytics: e empty=\"\"");
}

}  // namespace
