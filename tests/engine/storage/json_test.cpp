/*
 * Covers JSON parsing, typed member lookup and dumping. Parsing is judged by whether ParseJson
 * gives a value at all. The getters run against one record that the fixture parses again for each
 * test, first on members of the right type, then on missing or mistyped ones, where the caller's
 * default or a null pointer must come back. Dumps are compared as exact text, so member order and
 * spacing count.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, RejectsTextThatIsNotOneJsonValue) {
    // Blank text counts as malformed rather than as null, and a complete value followed by a
    // second one, as in "[1] [2]", fails as a whole.
    const std::string_view rejected[] = {
        "",         "   ",        "{",   "{\"a\":}",       "[1, 2",     "{} x",    "nul",
        "{'a': 1}", "{\"a\":1,}", "NaN", "\"unterminated", "{\"a\" 1}", "[1] [2]", "\xff\xfe{}",
    };
    for (const auto text : rejected) EXPECT_FALSE(ParseJson(text)) << "accepted: " << text;
    EXPECT_TRUE(ParseJson(" {\"a\": [1, 2.5, \"x\"]} "));
}

class JsonGetters : public ::testing::Test {
  protected:
    Json record = *ParseJson(
        R"({"name": "star", "pos": {"x": 1.5, "y": -2}, "order": 3, "big": 1e2, "frac": 2.5,
            "huge": 5000000000, "neg": -7, "flag": true, "list": [1], "nothing": null})");
};

TEST_F(JsonGetters, ReadTypedMembers) {
    EXPECT_EQ(GetString(record, "name"), "star");
    EXPECT_EQ(GetInt(record, "order"), 3);
    EXPECT_EQ(GetInt(record, "neg"), -7);
    EXPECT_EQ(GetInt(record, "big", -1), 100);  // an integral number in exponent form
    EXPECT_TRUE(GetBool(record, "flag"));
    const Json* pos = GetObject(record, "pos");
    ASSERT_NE(pos, nullptr);
    EXPECT_FLOAT_EQ(GetFloat(*pos, "x"), 1.5f);
    EXPECT_FLOAT_EQ(GetFloat(*pos, "y"), -2.0f);  // integer form read as a float
    EXPECT_DOUBLE_EQ(GetDouble(record, "huge"), 5e9);
    ASSERT_NE(GetArray(record, "list"), nullptr);
    EXPECT_EQ(GetArray(record, "list")->size(), 1u);
}

TEST_F(JsonGetters, FallBackToTheDefaultOnMissingOrMistypedMembers) {
    EXPECT_EQ(GetString(record, "missing", "def"), "def");
    // The number 3 is not turned into the text "3", and a null member below is treated like a
    // missing one.
    EXPECT_EQ(GetString(record, "order", "def"), "def");
    EXPECT_EQ(GetString(record, "nothing", "def"), "def");
    EXPECT_EQ(GetInt(record, "frac", -1), -1);  // not integral
    EXPECT_EQ(GetInt(record, "huge", -1), -1);  // beyond 32 bits
    EXPECT_EQ(GetInt(record, "name", -1), -1);
    EXPECT_FLOAT_EQ(GetFloat(record, "flag", 9.0f), 9.0f);
    EXPECT_FALSE(GetBool(record, "order", false));
    EXPECT_EQ(GetObject(record, "list"), nullptr);
    EXPECT_EQ(GetArray(record, "pos"), nullptr);
    // A value that is not an object has no members.
    const Json array = *ParseJson("[1, 2]");
    // The key "0" is not taken as an index: element 0 holds 1, yet the default 5 comes back.
    EXPECT_EQ(GetInt(array, "0", 5), 5);
    EXPECT_EQ(GetString(Json("text"), "a", "d"), "d");
}

TEST(Json, DumpsCompactlyInInsertionOrderWithoutThrowing) {
    // Sorted keys would come out as name, order, pos, so the expected text matches only if
    // insertion order is kept.
    OrderedJson stamp;
    stamp["name"] = "tree";
    stamp["pos"]["x"] = 1.5;
    stamp["pos"]["y"] = -20;
    stamp["order"] = 0;
    OrderedJson record;
    record["stamps"] = OrderedJson::array({stamp});
    EXPECT_EQ(DumpJson(record),
              R"({"stamps":[{"name":"tree","pos":{"x":1.5,"y":-20},"order":0}]})");
    EXPECT_EQ(DumpJson(OrderedJson{{"stamps", OrderedJson::array()}}), R"({"stamps":[]})");

    Json bad = std::string("a\xff");  // invalid UTF-8 would make a plain dump throw
    EXPECT_FALSE(DumpJson(bad).empty());
}

}  // namespace
}  // namespace engine
