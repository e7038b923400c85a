// Sound command strings: parsing by table, and the commands of every app behaviour.
#include "toolkit/sound_commands.h"

#include <gtest/gtest.h>

#include <locale>
#include <set>

#include "shell/button_sounds.h"
#include "shell/ui_behaviour.h"
#include "tests/audio/audio_fixture.h"
#include "toolkit/add_sound_to_manager.h"

namespace {

// One row of the table: a command and what its parse must give. A unique of -1 means the command
// sets no id.
struct Example {
    const char* command;
    const char* name;
    bool loop;
    bool interrupt;
    int unique;
    // The volume played: fixed when both are equal, otherwise a pick between them.
    float low;
    float high;
};

TEST(SoundCommandParsing, WorkedExamples) {
    // Empty brackets in unique() take the id from the sound's own name, so that row expects the
    // hash of the name.
    const int flip = SoundIdFromText("game_memory_flip");
    // Spaces inside brackets do not count: "card 1" gets the id of "card1". A volume of 2 is cut
    // to 1, one that cannot be read falls back to 1, and a third number in a range is ignored. An
    // unclosed bracket leaves the option unset.
    const Example examples[] = {
        {"ui_victory", "ui_victory", false, false, -1, 1, 1},
        {"ui_victory, loop", "ui_victory", true, false, -1, 1, 1},
        {"ui_victory , int , volume( 0.3 )", "ui_victory", false, true, -1, 0.3f, 0.3f},
        {"game_memory_flip,unique()", "game_memory_flip", false, false, flip, 1, 1},
        {"game_memory_flip,unique(card 1)", "game_memory_flip", false, false,
         SoundIdFromText("card1"), 1, 1},
        {"ui_victory,volume(0.2~0.6)", "ui_victory", false, false, -1, 0.2f, 0.6f},
        {"ui_victory,volume(2)", "ui_victory", false, false, -1, 1, 1},
        {"ui_victory,volume(x)", "ui_victory", false, false, -1, 1, 1},
        {"ui_victory,unique(a", "ui_victory", false, false, -1, 1, 1},
        // Markers are plain substrings; unknown options are ignored.
        {"ui_victory,looping,interrupt,whatever", "ui_victory", true, true, -1, 1, 1},
        {"ui_click_[1;2] ,  loop", "ui_click_[1;2]", true, false, -1, 1, 1},
        {"my sound,volume(0.5)", "my sound", false, false, -1, 0.5f, 0.5f},
        {"ui_victory,volume()", "ui_victory", false, false, -1, 1, 1},
        {"ui_victory,volume(0.2~x)", "ui_victory", false, false, -1, 1, 1},
        {"ui_victory,volume(0.6~0.2)", "ui_victory", false, false, -1, 0.2f, 0.6f},
        {"ui_victory,volume(0.1~0.3~0.9)", "ui_victory", false, false, -1, 0.1f, 0.3f},
        // An empty name: options still count, but not a marker that starts the text.
        {",loop,int", "", true, true, -1, 1, 1},
        {",unique(a),volume(0.5)", "", false, false, -1, 0.5f, 0.5f},
        {",volume(0.5)", "", false, false, -1, 1, 1},
    };
    // The fixed seed makes the picks, and so any failure, repeatable.
    engine::Random random(5);
    for (const Example& e : examples) {
        SCOPED_TRACE(e.command);
        const SoundCommand c = ParseSoundCommand(e.command);
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.loop, e.loop);
        EXPECT_EQ(c.interrupt, e.interrupt);
        EXPECT_EQ(c.unique, e.unique);
        const float volume = PickSoundVolume(c, &random);
        // For a range, the ends are compared by size, not by position, so the parse may keep
        // "0.6~0.2" in either order. The pick then has to fall between them.
        if (e.low == e.high) {
            EXPECT_FLOAT_EQ(volume, e.low);
        } else {
            EXPECT_FLOAT_EQ(std::min(c.volumeLow, c.volumeHigh), e.low);
            EXPECT_FLOAT_EQ(std::max(c.volumeLow, c.volumeHigh), e.high);
            EXPECT_GE(volume, e.low);
            EXPECT_LE(volume, e.high);
        }
    }
}

// The space in "c d" has to survive, because sound names may contain spaces. Dropping the spaces
// inside an option's brackets is left to the parser.
TEST(SoundCommandParsing, NormalisationDropsOnlySpacesNextToCommas) {
    EXPECT_EQ(NormalizeSoundCommand("a  ,   b , c d"), "a,b,c d");
    EXPECT_EQ(NormalizeSoundCommand("no commas here"), "no commas here");
}

TEST(SoundCommandParsing, IdsFromTextAreTheAbsoluteFnv1aHash) {
    // FNV-1a of "" is 0x811c9dc5, of "a" 0xe40c292c, of "foobar" 0xbf9cf968: all negative
    // as 32-bit integers.
    EXPECT_EQ(SoundIdFromText(""), 2128831035);
    // 0xe40c292c is 3826002220; as a signed number it is 3826002220 - 4294967296 = -468965076, and
    // the id is that without its sign. An id can therefore not be mistaken for -1, the mark for no
    // id.
    EXPECT_EQ(SoundIdFromText("a"), 468965076);
    EXPECT_EQ(SoundIdFromText("foobar"), 1080231576);
    // The second text is put together at run time, which shows that the id depends on the
    // characters alone.
    EXPECT_EQ(SoundIdFromText("card1"), SoundIdFromText(std::string("card") + "1"));
    EXPECT_NE(SoundIdFromText("card1"), SoundIdFromText("card2"));
}

TEST(SoundCommandParsing, VolumeIsClampedAndARangeIsPickedWithinItsEnds) {
    engine::Random random(11);
    EXPECT_FLOAT_EQ(PickSoundVolume(ParseSoundCommand("a,volume(2)"), &random), 1.0f);
    EXPECT_FLOAT_EQ(PickSoundVolume(ParseSoundCommand("a,volume(-1)"), &random), 0.0f);
    for (const char* command : {"a,volume(0.2~0.6)", "a,volume(0.6~0.2)"}) {
        SCOPED_TRACE(command);
        const SoundCommand c = ParseSoundCommand(command);
        // Each starts at the far end of the volume scale, so the first pick replaces both.
        float lowest = 1, highest = 0;
        for (int i = 0; i < 500; ++i) {
            const float v = PickSoundVolume(c, &random);
            ASSERT_GE(v, 0.2f);
            ASSERT_LE(v, 0.6f);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // A picker stuck at one end or in the middle would pass the bounds above but fail here.
        // The margin is 0.05 of a range 0.4 wide, an eighth at each end, which 500 even picks will
        // all but surely reach.
        EXPECT_LT(lowest, 0.25f);
        EXPECT_GT(highest, 0.55f);
    }
}

// A number format whose decimal separator is a comma, as on many devices.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SoundCommandParsing, NumbersReadTheSameWhateverTheNumberFormat) {
    // The global locale is what new streams start with, so a reader built on a plain stream would
    // now expect a comma. The locale owns the new facet and deletes it; the call returns the
    // locale it replaced.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // A sign, a missing leading zero and an exponent are accepted, but the whole text must be a
    // number, so "0.5x" gives nothing. "0,5" is refused even while the comma is the global
    // separator, and so are nan and inf, which a float could hold.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"0.5", 0.5f},         {"+0.25", 0.25f},      {".75", 0.75f},         {"1e-1", 0.1f},
        {"-2", -2.0f},         {"0,5", std::nullopt}, {"0.5x", std::nullopt}, {"", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"+-1", std::nullopt}};
    for (auto [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto value = ReadSoundNumber(text);
        ASSERT_EQ(value.has_value(), expected.has_value());
        if (value) {
            EXPECT_FLOAT_EQ(*value, *expected);
        }
    }
    std::locale::global(previous);
}

// Puts a SoundCommands behaviour on one object and registers the clips through another, so
// commands run against a real manager. AudioFixture is the first base, so its runtime and Make are
// ready when wiring is initialised.
class SoundCommandTest : public AudioFixture, public ::testing::Test {
  protected:
    SoundCommandTest() : wiring(Make("button").AddBehaviour<SoundCommands>()) {
        std::vector<engine::ClipPtr> clips;
        for (const char* name : {"ui_victory", "ui_click_1", "ui_click_2", "ui_back_1", "ui_back_2",
                                 "game_memory_flip"})
            clips.push_back(Tone(name, 1.0));
        // The clips stay registered only while this object exists, so it is left in place for the
        // whole test.
        Make("clips").AddBehaviour<AddSoundToManager>(std::move(clips));
    }
    // Reads the sounds the manager holds now; repeated plays of a name count once.
    std::set<std::string> PlayedNames() {
        std::set<std::string> names;
        for (const auto& s : SoundManager::Of(runtime).sounds) names.insert(s->name);
        return names;
    }
    SoundCommands& wiring;
};

TEST_F(SoundCommandTest, CreateSoundPassesEveryOptionToTheManager) {
    Sound* s = CreateSoundFromCommand(SoundManager::Of(runtime), &runtime.random(),
                                      "game_memory_flip , loop, int, unique(card 1), volume(0.5)");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, "game_memory_flip");
    EXPECT_TRUE(s->loop);
    EXPECT_TRUE(s->interrupts);
    EXPECT_EQ(s->unique, SoundIdFromText("card1"));
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    // The first sound still holds the id of "card1", so a second request with that id creates
    // nothing and returns null, even without the loop and int options.
    EXPECT_EQ(CreateSoundFromCommand(SoundManager::Of(runtime), &runtime.random(),
                                     "game_memory_flip,unique(card 1)"),
              nullptr);

    Sound* plain =
        CreateSoundFromCommand(SoundManager::Of(runtime), &runtime.random(), "ui_victory");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->loop || plain->interrupts);
    EXPECT_EQ(plain->unique, -1);
    EXPECT_FLOAT_EQ(plain->volume(), 1.0f);
}

// Plays the same name twice, once with an id and once without, so the later commands can show whom
// they reach: a bare name matches both sounds, a name with unique() only the one with the id.
TEST_F(SoundCommandTest, BehaviourCommandsPlayStopAndSetVolume) {
    wiring.PlaySound("ui_victory,unique()");
    wiring.PlaySound("ui_victory, loop");
    ASSERT_EQ(SoundManager::Of(runtime).sounds.size(), 2u);
    // The list keeps the order of play, so index 0 is the sound with the id and index 1 the
    // looping one.
    Sound& withId = *SoundManager::Of(runtime).sounds[0];
    Sound& looping = *SoundManager::Of(runtime).sounds[1];
    EXPECT_EQ(withId.unique, SoundIdFromText("ui_victory"));
    EXPECT_TRUE(looping.loop);

    wiring.SetVolume("ui_victory,volume(0.3)");
    EXPECT_FLOAT_EQ(withId.volume(), 0.3f);
    EXPECT_FLOAT_EQ(looping.volume(), 0.3f);
    wiring.SetVolume("ui_victory");  // without a comma: nothing
    EXPECT_FLOAT_EQ(withId.volume(), 0.3f);
    wiring.SetVolume("ui_victory,unique()");  // volume 1 on the one with the name's id
    EXPECT_FLOAT_EQ(withId.volume(), 1.0f);
    EXPECT_FLOAT_EQ(looping.volume(), 0.3f);

    // Both sounds are read through their references after being stopped, which relies on a stopped
    // sound being marked finished and not removed at once.
    wiring.StopSound("ui_victory,unique()");
    EXPECT_TRUE(withId.finished());
    EXPECT_FALSE(looping.finished());
    wiring.StopSound("ui_victory");
    EXPECT_TRUE(looping.finished());
}

// A sound carries the name of the variant picked, such as ui_click_1, while stopping compares the
// text as written, so the pattern matches no sound.
TEST_F(SoundCommandTest, StoppingAVariantNameStopsNothing) {
    wiring.PlaySound("ui_click_[1;2]");
    wiring.StopSound("ui_click_[1;2]");
    ASSERT_EQ(SoundManager::Of(runtime).sounds.size(), 1u);
    EXPECT_FALSE(SoundManager::Of(runtime).sounds[0]->finished());
}

TEST_F(SoundCommandTest, ClickAndBackPlayBothVariants) {
    // If both variants are equally likely, 30 plays miss one of them with a chance of 2 × 0.5^30,
    // about one in 500 million.
    for (int i = 0; i < 30; ++i) {
        PlayClickSound(runtime);
        PlayBackSound(runtime);
    }
    EXPECT_EQ(PlayedNames(),
              (std::set<std::string>{"ui_back_1", "ui_back_2", "ui_click_1", "ui_click_2"}));
    // A play whose clip is not registered leaves a warning, so a count of 0 shows that every
    // variant picked had its clip.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// Markers belong to the behaviour, and the first is the one for looping, its comma included. Once
// replaced, ",loop" is just an unknown option and is ignored.
TEST_F(SoundCommandTest, CustomMarkersOfABehaviourAreUsed) {
    wiring.markers[0] = ",repeat";
    wiring.PlaySound("ui_victory,repeat");
    wiring.PlaySound("ui_click_1,loop");
    ASSERT_EQ(SoundManager::Of(runtime).sounds.size(), 2u);
    EXPECT_TRUE(SoundManager::Of(runtime).sounds[0]->loop);
    EXPECT_FALSE(SoundManager::Of(runtime).sounds[1]->loop);
}

}  // namespace
