// The sound manager's registry, unique ids, variants, muting, loops and interruption, heard
// through the headless mixer.
#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "audio/sound_variants.h"
#include "audio_fixture.h"
#include "toolkit/add_sound_to_manager.h"

namespace {

using engine::LogLevel;

class SoundManagerTest : public AudioFixture, public ::testing::Test {
  protected:
    // A short clip registered by a behaviour of its own.
    engine::ClipPtr Register(const std::string& name, double seconds = 0.1, float value = 0.25f) {
        auto clip = Tone(name, seconds, value);
        // The registration belongs to the behaviour, so the clip stays known while this object
        // lives and is unregistered when the object is destroyed.
        Make(("clips " + name).c_str())
            .AddBehaviour<AddSoundToManager>(std::vector<engine::ClipPtr>{clip});
        return clip;
    }
    // An id of -1 means no id. The manager owns the returned sound and drops it on the step after
    // it ends, so the pointer must not be used beyond that; a Handle can tell when it is gone.
    Sound* Play(const std::string& name, int unique = -1) {
        return SoundManager::Of(runtime).PlaySound(name, {.unique = unique});
    }
};

TEST_F(SoundManagerTest, UniqueIdIsRefusedWhileItsSoundLivesAndFreedAfterwards) {
    Register("ui_transition", 0.1);
    Sound* first = Play("ui_transition", 42);
    ASSERT_NE(first, nullptr);
    // The refusal gives null without a warning, which the warning count at the end of the test
    // confirms.
    EXPECT_EQ(Play("ui_transition", 42), nullptr);
    EXPECT_EQ(SoundManager::Of(runtime).uniques, std::vector<int>{42});

    // 10 frames are about 0.17 s, enough for the 0.1 s clip to end and for the manager to drop the
    // sound together with its id.
    Step(10);  // 0.1 s of clip has played out and the manager has stepped
    EXPECT_TRUE(SoundManager::Of(runtime).sounds.empty());
    EXPECT_TRUE(SoundManager::Of(runtime).uniques.empty());
    EXPECT_NE(Play("ui_transition", 42), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SoundManagerTest, NoIdIsNeverRefused) {
    Register("ui_click_1");
    for (int i = 0; i < 3; ++i) EXPECT_NE(Play("ui_click_1"), nullptr);
    EXPECT_EQ(SoundManager::Of(runtime).sounds.size(), 3u);
    // -1 is not recorded as a taken id, so sounds without an id cannot block each other.
    EXPECT_TRUE(SoundManager::Of(runtime).uniques.empty());
}

TEST_F(SoundManagerTest, FinishRunsTheCallbackOnceAndTheSoundLeavesOnTheNextStep) {
    Register("ui_victory", 0.05);
    int calls = 0;
    int seenUnique = 0;
    Sound* s = SoundManager::Of(runtime).PlaySound("ui_victory",
                                                   {.unique = 7, .onFinish = [&](Sound& done) {
                                                        ++calls;
                                                        seenUnique = done.unique;
                                                    }});
    ASSERT_NE(s, nullptr);
    // The sound is removed during the steps below. The handle can still be asked about it then,
    // while the raw pointer can no longer be read.
    engine::Handle<Sound> handle(s);
    // Two frames are 0.033 s of a 0.05 s clip: under way but not finished. Four more frames reach
    // 0.1 s, past both the end and the removal.
    Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(s->progress(), 0.0f);
    EXPECT_FALSE(s->finished());
    Step(4);
    EXPECT_EQ(calls, 1);
    // The id can still be read from the sound inside the callback.
    EXPECT_EQ(seenUnique, 7);
    EXPECT_TRUE(handle.gone());
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, ClipRegisteredTwiceSurvivesOneUnregistration) {
    auto clip = Tone("game_memory_flip", 0.1);
    auto& a = Make("a");
    auto& b = Make("b");
    a.AddBehaviour<AddSoundToManager>(std::vector<engine::ClipPtr>{clip});
    b.AddBehaviour<AddSoundToManager>(std::vector<engine::ClipPtr>{clip});
    // Registrations are counted per clip: two behaviours give a count of 2, while the clip itself
    // is listed once.
    EXPECT_EQ(SoundManager::Of(runtime).clipsUseCount[clip], 2);
    EXPECT_EQ(SoundManager::Of(runtime).clips.size(), 1u);

    // The count falls from 2 to 1, so the name still plays. Only the last unregistration, below,
    // removes the clip and its name.
    engine::DestroyNow(a);
    EXPECT_NE(Play("game_memory_flip"), nullptr);
    engine::DestroyNow(b);
    EXPECT_TRUE(SoundManager::Of(runtime).clips.empty());
    EXPECT_TRUE(SoundManager::Of(runtime).clipsByName.empty());
    EXPECT_EQ(Play("game_memory_flip"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing sound \"game_memory_flip\"."));
}

TEST_F(SoundManagerTest, FirstClipOwnsANameAndASecondCopyTakesItOver) {
    auto first = Tone("ui_toggle", 0.1);
    // A different clip object under the same name. It is registered beside the first clip, not
    // counted as a second use of it.
    auto copy = Tone("ui_toggle", 0.2);
    SoundManager::Of(runtime).RegisterClip(first);
    SoundManager::Of(runtime).RegisterClip(copy);
    ASSERT_NE(Play("ui_toggle"), nullptr);
    EXPECT_EQ(SoundManager::Of(runtime).sounds.back()->clip, first);
    // The name passes to the remaining clip instead of becoming unknown. The new sound is the last
    // in the list, which is why back() is read afterwards.
    SoundManager::Of(runtime).UnregisterClip(first);
    ASSERT_NE(Play("ui_toggle"), nullptr);
    EXPECT_EQ(SoundManager::Of(runtime).sounds.back()->clip, copy);
}

TEST_F(SoundManagerTest, MissingNameIsLoggedWithTheExpandedName) {
    // A list with a single alternative has just one possible result, so the logged name is the
    // same on every run.
    EXPECT_EQ(Play("ui_[victory]"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Missing sound \"ui_victory\".");
}

TEST(SoundVariants, ExpandToOneTrimmedAlternativeOfEachList) {
    struct Case {
        const char* name;
        std::set<std::string> expected;
    };
    // An empty alternative makes its list vanish, spaces around an alternative are trimmed, and
    // several lists are chosen independently, so 2 × 2 alternatives give four names. An unclosed
    // bracket is dropped and the text after it kept.
    const Case cases[] = {
        {"ui_victory", {"ui_victory"}},
        {"ui_click_[1;2]", {"ui_click_1", "ui_click_2"}},
        {"ui_[click; back]_1", {"ui_click_1", "ui_back_1"}},
        {"ui_victory[;]", {"ui_victory"}},
        {"[;]ui_[victory]", {"ui_victory"}},
        {"ui_[ a ;b]_[1;2]", {"ui_a_1", "ui_a_2", "ui_b_1", "ui_b_2"}},
        {"ui_[1;2]x]y", {"ui_1", "ui_2"}},  // more than one "]": the rest is dropped
        {"open[end", {"openend"}},
    };
    // A fixed seed makes the draws repeatable. With at most four outcomes and 200 draws, missing
    // one by chance is practically impossible.
    engine::Random random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) seen.insert(ExpandSoundVariants(c.name, &random));
        // Comparing whole sets catches an unexpected name as well as one that was never drawn.
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(SoundManagerTest, VariantNamePlaysEachRegisteredVariant) {
    Register("ui_click_1");
    Register("ui_click_2");
    std::set<std::string> played;
    for (int i = 0; i < 40; ++i) {
        Sound* s = Play("ui_click_[1;2]");
        ASSERT_NE(s, nullptr);
        // The sound carries the name that was chosen, not the pattern it was asked for with.
        played.insert(s->name);
    }
    EXPECT_EQ(played, (std::set<std::string>{"ui_click_1", "ui_click_2"}));
}

TEST_F(SoundManagerTest, MutedRefusesEveryPlaySilentlyAndLetsPlayingSoundsGoOn) {
    Register("ui_victory", 1.0);
    Sound* before = Play("ui_victory");
    ASSERT_NE(before, nullptr);
    SoundManager::Of(runtime).muted = true;
    // The unknown name and the list are refused like the registered one, without even the
    // missing-sound warning, so the log stays empty.
    for (const char* name : {"ui_victory", "not_registered", "ui_[a;b]"})
        EXPECT_EQ(Play(name), nullptr) << name;
    EXPECT_TRUE(log.lines().empty());
    Step(3);
    EXPECT_TRUE(before->playing());
}

TEST_F(SoundManagerTest, SavedSoundOffMutesTheManagerThatInitMakes) {
    // Stored before any clip is registered, so the setting is already there when the manager
    // starts up.
    AppPrefs::Of(runtime).SetInt("sfxVolume", 0);
    Register("ui_click_1");
    EXPECT_TRUE(SoundManager::Of(runtime).muted);
    EXPECT_EQ(Play("ui_click_1"), nullptr);
}

TEST_F(SoundManagerTest, ContainerSurvivesASceneChangeWithItsSounds) {
    runtime.scenes().Register(1, "next", [](engine::Scene&) {});
    // Registered with the manager directly, so the registration does not hang on an object in the
    // scene that is about to be replaced.
    SoundManager::Of(runtime).RegisterClip(Tone("ui_transition", 1.0));
    engine::SceneObject* container = SoundManager::Of(runtime).containerObject();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "SoundContainer");
    EXPECT_EQ(container->GetBehaviour<SoundContainer>(), SoundManager::Of(runtime).container());
    Sound* s = Play("ui_transition");

    runtime.scenes().LoadScene(1);
    // Six frames are 0.1 s of a 1 s clip. A progress of 0.1 shows that the sound neither restarted
    // nor paused across the scene change.
    Step(6);
    EXPECT_EQ(SoundManager::Of(runtime).containerObject(), container);
    ASSERT_EQ(SoundManager::Of(runtime).sounds.size(), 1u);
    EXPECT_TRUE(s->playing());
    EXPECT_NEAR(s->progress(), 0.1f, 1e-3f);
}

TEST_F(SoundManagerTest, ManagerPlacedInASceneBecomesTheInstanceAndRegistersItsDefaults) {
    // The null entry stands for a clip that is not there. The container has to pass over it and
    // still register the other one.
    auto& placed = Make("Sounds").AddBehaviour<SoundContainer>(
        std::vector<engine::ClipPtr>{Tone("ui_fill", 0.1), nullptr});
    EXPECT_EQ(SoundManager::Of(runtime).container(), &placed);
    // The object was created in the test scene; becoming the instance moved it to the persistent
    // scene, where scene changes do not remove it.
    EXPECT_EQ(placed.object().scene(), &runtime.scenes().persistentScene());
    // A later container neither replaces the instance nor moves out of its scene, but its clips
    // are registered with the same manager, as the last line shows.
    auto& second = Make("More").AddBehaviour<SoundContainer>(
        std::vector<engine::ClipPtr>{Tone("ui_stamp", 0.1)});
    EXPECT_EQ(SoundManager::Of(runtime).container(), &placed);
    EXPECT_EQ(second.object().scene(), scene);
    EXPECT_NE(Play("ui_fill"), nullptr);
    EXPECT_NE(Play("ui_stamp"), nullptr);
}

TEST_F(SoundManagerTest, LoopingSoundStaysUntilStopped) {
    Register("game_paint_right_list", 0.05);
    int calls = 0;
    Sound* s = SoundManager::Of(runtime).PlaySound(
        "game_paint_right_list", {.loop = true, .onFinish = [&](Sound&) { ++calls; }});
    ASSERT_NE(s, nullptr);
    Step(30);  // ten times the clip's length
    ASSERT_EQ(SoundManager::Of(runtime).sounds.size(), 1u);
    EXPECT_TRUE(s->playing());
    EXPECT_TRUE(s->source->loop());
    EXPECT_FALSE(s->finished());

    // Stopping finishes the sound and runs its callback within the call. The sound stays in the
    // list until the next step, so it can still be read here.
    SoundManager::Of(runtime).StopSound("game_paint_right_list", -1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(s->finished());
    Step();
    EXPECT_TRUE(SoundManager::Of(runtime).sounds.empty());
}

TEST_F(SoundManagerTest, LoopingSoundEndsWhenItsClipIsTakenFromItsSource) {
    Register("ui_fill", 0.05);
    Sound* s = SoundManager::Of(runtime).PlaySound("ui_fill", {.loop = true});
    Step(5);
    // A loop has no end of its own to wait for. Losing its clip counts as the end, and the next
    // step removes the sound.
    s->source->SetClip(nullptr);
    Step();
    EXPECT_TRUE(SoundManager::Of(runtime).sounds.empty());
}

TEST_F(SoundManagerTest, StopAndSetVolumeMatchNameAndIdAsWritten) {
    Register("ui_click_1", 1.0);
    Register("ui_click_2", 1.0);
    Sound* a = Play("ui_click_1", 1);
    Sound* b = Play("ui_click_1", 2);
    Sound* c = Play("ui_click_2");
    // With an id given, both name and id must match, so the other sound of the same name keeps its
    // volume.
    SoundManager::Of(runtime).SetVolume("ui_click_1", 0.4f, 2);
    EXPECT_FLOAT_EQ(a->volume(), 1.0f);
    EXPECT_FLOAT_EQ(b->volume(), 0.4f);
    // -1 matches sounds of this name whatever their id: this one was played with id 1.
    SoundManager::Of(runtime).SetVolume("ui_click_1", 0.3f, -1);
    EXPECT_FLOAT_EQ(a->volume(), 0.3f);
    EXPECT_FLOAT_EQ(c->volume(), 1.0f);

    SoundManager::Of(runtime).StopSound("ui_click_[1;2]",
                                        -1);  // variants are not expanded when stopping
    EXPECT_FALSE(a->finished() || b->finished() || c->finished());
    SoundManager::Of(runtime).StopSound("ui_click_1", 2);
    EXPECT_TRUE(b->finished());
    EXPECT_FALSE(a->finished());
    // No frame runs in this test, so the empty id list below shows that stopping frees the ids at
    // once, not on the next step.
    SoundManager::Of(runtime).StopSound("ui_click_1", -1);
    EXPECT_TRUE(a->finished());
    EXPECT_FALSE(c->finished());
    EXPECT_EQ(SoundManager::Of(runtime).uniques, std::vector<int>{});
}

TEST_F(SoundManagerTest, InterruptingSoundPausesTheOthersUntilItIsSetNotPlaying) {
    Register("ui_victory", 1.0);
    Register("ui_heart_explosion", 1.0);
    Sound* music = Play("ui_victory");
    Step(6);
    // Starting this sound pauses the one already playing. The new sound itself is not interrupted.
    Sound* loud = SoundManager::Of(runtime).PlaySound("ui_heart_explosion", {.interrupts = true});
    EXPECT_TRUE(music->interrupted);
    EXPECT_FALSE(music->playing());
    EXPECT_TRUE(loud->playing());
    const float held = music->progress();
    Step(6);
    EXPECT_FLOAT_EQ(music->progress(), held);
    // A paused sound makes no progress but must not be taken for a finished one, so both remain in
    // the list.
    ASSERT_EQ(SoundManager::Of(runtime).sounds.size(), 2u);

    // Pausing the interrupting sound is enough to let the others go on at once; it does not have
    // to finish.
    loud->SetPlaying(false);
    EXPECT_FALSE(music->interrupted);
    EXPECT_TRUE(music->playing());
    EXPECT_FALSE(loud->playing());
    // Another 0.1 s of the 1 s clip, so progress goes on from the held value, about 0.1, to about
    // 0.2.
    Step(6);
    EXPECT_NEAR(music->progress(), held + 0.1f, 1e-3f);
}

TEST_F(SoundManagerTest, SoundCreatedPausedKeepsProgressZeroUntilPlayed) {
    Register("game_puzzle_start", 0.2);
    Sound* s = SoundManager::Of(runtime).PlaySound("game_puzzle_start", {.play = false});
    // Half a second is longer than the 0.2 s clip, so a sound that ran or was wrongly dropped
    // would show here.
    Step(30);
    ASSERT_EQ(SoundManager::Of(runtime).sounds.size(), 1u);
    EXPECT_FLOAT_EQ(s->progress(), 0.0f);
    EXPECT_FALSE(s->playing());
    s->SetPlaying(true);
    // 0.1 s of a 0.2 s clip gives a progress of 0.5.
    Step(6);
    EXPECT_NEAR(s->progress(), 0.5f, 1e-3f);
    s->Reset();
    EXPECT_FLOAT_EQ(s->progress(), 0.0f);
    Step();  // a position that falls back ends a one-shot sound
    EXPECT_TRUE(SoundManager::Of(runtime).sounds.empty());
}

TEST_F(SoundManagerTest, PlayedClipIsHeardInTheMixAtItsVolumeThenSilence) {
    Register("ui_transition", 0.1, 0.5f);
    sink.ClearCapture();
    // The mix holds clip value × volume, 0.5 × 0.5 = 0.25, in each sample.
    SoundManager::Of(runtime).PlaySound("ui_transition", {.volume = 0.5f});
    Step(6);
    const auto& out = sink.captured();
    // 0.1 s at 48000 frames a second is 4800 frames with two samples each. That is the clip's
    // exact length, so the sound fills the capture from the first sample to the last.
    ASSERT_EQ(out.size(), 2u * 4800u);
    for (float v : out) ASSERT_FLOAT_EQ(v, 0.25f);
    sink.ClearCapture();
    // The clip was used up by the frames above, so exact silence must follow and the manager lets
    // the sound go.
    Step(3);
    EXPECT_EQ(Peak(), 0.0f);
    EXPECT_TRUE(SoundManager::Of(runtime).sounds.empty());
}

}  // namespace
