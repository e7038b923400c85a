// Each stamp plays a sound of its own when placed, loaded the first time it is needed.
#include "games/paint/stamp_sounds.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "audio/sound.h"
#include "audio/sound_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_decoders.h"
#include "engine/storage/resources.h"
#include "games/paint/game_paint_canvas.h"
#include "paint_fixture.h"

namespace {

// Follows a stamp's sound from the picture's name, through the sound file, to the sound played
// when the stamp is placed. StampSoundName links the three: the last part of the picture's path is
// the sound's name if a stamp is called that, and "ui_stamp" otherwise. The last test taps on an
// open paint screen and reads the started sounds back from the SoundManager.
TEST(StampSoundName, IsTheStampsOwnOrTheGenericOne) {
    const struct {
        const char* picture;
        const char* sound;
    } cases[] = {
        {"ui/paint/stamps/stamp_cat", "stamp_cat"},   {"stamp_flower_head", "stamp_flower_head"},
        {"ui/paint/stamps/stamp_dragon", "ui_stamp"},  // no stamp of that name
        {"ui/paint/stamp_cat/other", "ui_stamp"},     {"", "ui_stamp"},
    };
    for (const auto& c : cases) EXPECT_EQ(StampSoundName(c.picture), c.sound) << c.picture;
}

TEST(StampSounds, TheStampSoundFilesAreExactlyOnePerStampAndEachDecodes) {
    // Comparing whole sets catches both a stamp without a file and a file without a stamp.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(PLAYPACKS_CONTENT_DIR) / "sounds"))
        if (entry.path().stem().string().starts_with("stamp_"))
            files.insert(entry.path().stem().string());
    EXPECT_EQ(files, std::set<std::string>(kStampNames.begin(), kStampNames.end()));
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    for (const char* name : kStampNames) {
        const auto bytes = resources.Resolve(std::string("sounds/") + name, ".ogg");
        ASSERT_TRUE(bytes) << name;
        std::ifstream in(*bytes, std::ios::binary);
        const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
        const auto clip = engine::DecodeClip(name, data);
        ASSERT_TRUE(clip.ok()) << name;
        EXPECT_GT(clip.value()->length(), 0.2) << name;
        EXPECT_LT(clip.value()->length(), 1.0) << name << ": a stamp's sound stays short";
    }
}

TEST_F(PaintFixture, PlacingAStampPlaysItsOwnSound) {
    // A mixer to play on, so a sound lasts as long as its clip.
    engine::AudioMixer mixer;
    runtime.app().Lend<engine::AudioMixer>(&mixer);
    GamePaint& g = OpenPaint();
    g.ChangeMode(PaintMode::Stamp);
    Step();
    SoundManager& sounds = SoundManager::Of(runtime);
    // The sky of amigos picture 1.
    const engine::Vec2 at = ScreenOfPixel(g, 512, 921);
    std::set<std::string> heard;
    // The first stamp comes round again, so a clip that is already loaded must start a new sound
    // too.
    for (std::size_t i : {std::size_t(0), std::size_t(4), std::size_t(0)}) {
        g.SetStamp(g.stamps[i]);
        // Taken anew in each round, since earlier sounds may still be in the list.
        const std::size_t before = sounds.sounds.size();
        Tap(at);
        ASSERT_EQ(sounds.sounds.size(), before + 1) << "one sound per stamp placed";
        ASSERT_TRUE(sounds.sounds.back() && sounds.sounds.back()->clip);
        EXPECT_EQ(sounds.sounds.back()->clip->name(), StampSoundName(g.stamps[i]->name()));
        // The comparison above would also hold if the stamp's name were unknown, as both sides
        // would then be the generic sound.
        EXPECT_NE(sounds.sounds.back()->clip->name(), "ui_stamp");
        heard.insert(sounds.sounds.back()->clip->name());
    }
    EXPECT_EQ(heard.size(), 2u) << "two stamps, two different sounds";
}

}  // namespace
