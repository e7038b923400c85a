/*
 * Checks how log lines pass through nested sinks and how outside text is shortened before it is
 * logged. A new sink takes lines ahead of the older ones and can hand them down with Forward. The
 * sink tests end them newest first and oldest first, because the chain must hold in both cases.
 * The excerpt test runs a table of inputs against their expected quotes.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, TheNewestSinkGetsLinesAndForwardsThemDownTheChain) {
    LogCapture outer;
    std::vector<std::string> seen;
    // Declared before it is filled because the callback needs the sink itself to forward through.
    // Nothing may be logged until the assignment is done.
    std::unique_ptr<ScopedLogSink> chained;
    chained = std::make_unique<ScopedLogSink>([&](LogLevel level, std::string_view text) {
        seen.emplace_back(text);
        chained->Forward(level, text);
    });
    LogWarning("one");
    EXPECT_EQ(seen, std::vector<std::string>{"one"});
    EXPECT_TRUE(outer.Contains(LogLevel::Warning, "one"));
    chained.reset();
    LogWarning("two");
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(outer.Contains(LogLevel::Warning, "two"));
}

TEST(LogTest, SinksMayEndInAnyOrderWithoutLinesGoingToAGoneOne) {
    auto outer = std::make_unique<LogCapture>();
    std::vector<std::string> forwarded;
    std::unique_ptr<ScopedLogSink> watcher;
    watcher = std::make_unique<ScopedLogSink>([&](LogLevel level, std::string_view text) {
        forwarded.emplace_back(text);
        watcher->Forward(level, text);
    });
    LogInfo("before");
    EXPECT_TRUE(outer->Contains(LogLevel::Info, "before"));
    // The capture under the watcher goes first, as a test's local capture does before the
    // runtime that owns the watcher is torn down.
    outer.reset();
    LogInfo("after");  // forwarded past the gone capture, to standard error
    LogCapture fresh;
    // Ends an older sink while a newer one is in place. "last" then goes to the newer capture, and
    // the forwarded list stays at two lines.
    watcher.reset();
    LogInfo("last");
    EXPECT_EQ(forwarded, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(fresh.Contains(LogLevel::Info, "last"));
    EXPECT_FALSE(fresh.Contains(LogLevel::Info, "after"));
}

// The limit counts characters, the suffix counts bytes: 300 two-byte characters are cut to 200,
// which is 400 bytes, and reported as 600.
TEST(LogExcerpt, OutsideTextIsQuotedToAtMostTwoHundredCharactersNeverCutInsideOne) {
    const std::string hundred_os(100, 'o');
    std::string cyrillic;
    for (int i = 0; i < 150; ++i) cyrillic += "\xD0\x96";  // 300 bytes, 150 characters
    const std::pair<std::string, std::string> cases[] = {
        {"en", "en"},
        {"", ""},
        {hundred_os, hundred_os},
        {std::string(200, 'x'), std::string(200, 'x')},
        {std::string(1000000, 'x'), std::string(200, 'x') + "... (1000000 bytes in all)"},
        {cyrillic + cyrillic, cyrillic + std::string(cyrillic, 0, 100) + "... (600 bytes in all)"},
        {"a\nb\tc\x1b", "a?b?c?"},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(LogExcerpt(text), quoted) << text.substr(0, 40);
}

}  // namespace
}  // namespace engine
