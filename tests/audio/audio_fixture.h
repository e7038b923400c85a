#pragma once
// A runtime stepped at exactly 60 frames per second with an in-memory preferences store, the
// content resources and a mixer whose headless output is captured.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/null_audio_sink.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "prefs/app_prefs.h"

class AudioFixture {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    AudioFixture() : store(engine::PreferencesStore::OpenInMemory()), sink(mixer) {
        runtime.app().Lend<engine::PreferencesStore>(store.get());
        runtime.app().Lend<engine::AudioMixer>(&mixer);
        runtime.app().Lend<engine::Resources>(&resources);
        runtime.scenes().Register(0, "test", [](engine::Scene&) {});
        scene = runtime.scenes().LoadScene(0);
        sink.EnableCapture(true);
        // The store's first-run check logs a line; tests read only their own lines.
        AppPrefs::Of(runtime).HasKey("AppPrefsVersion");
        log.Clear();
    }

    // One frame, then the audio that plays during it, as the headless app does.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime.RunFrame(kFrame);
            sink.Advance(kFrame);
        }
    }
    engine::SceneObject& Make(const char* name) { return scene->CreateRoot(name); }

    // A clip of `seconds` at the mixer's rate holding `value` on both sides.
    static engine::ClipPtr Tone(const std::string& name, double seconds, float value = 0.25f) {
        const auto frames = static_cast<std::size_t>(seconds * engine::kMixRate);
        return std::make_shared<const engine::AudioClip>(name,
                                                         std::vector<float>(frames * 2, value));
    }
    float Peak() const {
        float peak = 0;
        for (float v : sink.captured()) peak = std::max(peak, v < 0 ? -v : v);
        return peak;
    }

    engine::LogCapture log;
    std::unique_ptr<engine::PreferencesStore> store;
    engine::Resources resources{PLAYPACKS_CONTENT_DIR};
    engine::AudioMixer mixer;
    engine::NullAudioSink sink;
    // Last, so its objects run their destruction hooks while the services still exist.
    engine::Runtime runtime{7};
    engine::Scene* scene = nullptr;
};
