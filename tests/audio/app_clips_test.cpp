// The app's packaged sounds: every default clip loads and is heard when played by name.
#include "audio/app_clips.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "audio_fixture.h"

namespace {

class AppClipsTest : public AudioFixture, public ::testing::Test {};

// The sets are compared both ways, so a sound file without a listed name fails just like a listed
// name without a file. A name listed twice would go unnoticed, as the set folds duplicates.
TEST_F(AppClipsTest, DefaultNamesAreExactlyTheFilesInTheSoundsFolder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(PLAYPACKS_CONTENT_DIR) / "sounds"))
        // The stamps' own sounds load when the paint screen needs them (its tests check them).
        if (!entry.path().stem().string().starts_with("stamp_"))
            files.insert(entry.path().stem().string());
    const auto& names = DefaultClipNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), files);
}

TEST_F(AppClipsTest, EveryDefaultClipIsAudibleInTheMixWhenPlayedByName) {
    auto& main = Make("Main").AddBehaviour<SoundContainer>(LoadDefaultClips());
    ASSERT_EQ(main.defaultClips.size(), DefaultClipNames().size());
    for (const auto& name : DefaultClipNames()) {
        SCOPED_TRACE(name);
        sink.ClearCapture();
        // Plays by the bare name, so the lookup has to find the clip that the container
        // registered.
        Sound* s = SoundManager::Of(runtime).PlaySound(name);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->clip->length(), 0.02);
        // Six frames are 0.1 s of audio. The capture was cleared just before the play, so the peak
        // belongs to this clip alone.
        Step(6);
        EXPECT_GT(Peak(), 0.01f);
        SoundManager::Of(runtime).StopSound(name, -1);
        // The stopped sound leaves the manager on the next step, before the following clip clears
        // the capture and is measured.
        Step();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(AppClipsTest, MissingFileGivesNoClipAndAWarning) {
    EXPECT_EQ(LoadClip("no_such_sound"), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "LoadClip: no sound file for \"no_such_sound\"."));
}

}  // namespace
