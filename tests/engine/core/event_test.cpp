/*
 * Pins down what a callback list does when it is changed while running. Each test registers
 * lambdas that write to locals, invokes the event and checks which ones ran. Removing and clearing
 * take effect within the running call, while an addition waits for the next one.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(EventTest, RunsInOrderAddedWithArguments) {
    Event<int> e;
    std::string out;
    e.Add([&](int v) { out += "a" + std::to_string(v); });
    const CallbackId b = e.Add([&](int v) { out += "b" + std::to_string(v); });
    e.Add([&](int v) { out += "c" + std::to_string(v); });
    e(1);
    EXPECT_EQ(out, "a1b1c1");
    EXPECT_TRUE(e.Remove(b));
    EXPECT_FALSE(e.Remove(b));
    e(2);
    EXPECT_EQ(out, "a1b1c1a2c2");
    EXPECT_EQ(e.size(), 2u);
}

TEST(EventTest, CallbackRemovingItselfAndALaterOne) {
    Event<> e;
    std::string out;
    // Captured by reference, because the ids exist only once Add has returned.
    CallbackId self = 0, later = 0;
    e.Add([&] { out += "x"; });
    self = e.Add([&] {
        out += "s";
        e.Remove(self);
        e.Remove(later);
    });
    later = e.Add([&] { out += "L"; });
    e.Add([&] { out += "z"; });
    e();
    EXPECT_EQ(out, "xsz");  // the later one had not run yet, so it is skipped
    e();
    EXPECT_EQ(out, "xszxz");
    EXPECT_EQ(e.size(), 2u);
}

TEST(EventTest, CallbackAddedDuringInvokeRunsNextTime) {
    Event<> e;
    int added = 0, runs = 0;
    e.Add([&] {
        ++runs;
        if (runs == 1) e.Add([&] { ++added; });
    });
    e();
    EXPECT_EQ(added, 0);
    e();
    EXPECT_EQ(added, 1);
}

TEST(EventTest, ClearInsideInvokeStopsTheRest) {
    Event<> e;
    int after = 0;
    e.Add([&] { e.Clear(); });
    e.Add([&] { ++after; });
    e();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(e.empty());
    e();
    EXPECT_EQ(after, 0);
}

TEST(EventTest, NestedInvokeKeepsEntriesValid) {
    Event<> e;
    int inner = 0, depth = 0;
    CallbackId first = 0;
    first = e.Add([&] {
        if (depth++ == 0) {
            // The closure being removed is the one running, and it still needs its captured e on
            // the next line, so its storage must outlast the removal.
            e.Remove(first);
            e();  // re-entrant: the removed one is skipped, the second still runs
        }
    });
    e.Add([&] { ++inner; });
    e();
    // One run comes from the nested call and one from the outer call when it resumes.
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(e.size(), 1u);
}

}  // namespace
}  // namespace engine
