/*
 * Decides whether calm motion is in force and hands the result to the runtime, which screens and
 * popups ask when they change.
 */
#include "shell/calm_motion.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "prefs/app_prefs.h"

namespace {

constexpr const char* kCalmKey = "calm";

}  // namespace

bool CalmWanted(engine::Runtime& runtime) {
    AppPrefs& prefs = AppPrefs::Of(runtime);
    // A stored 0 is a choice too: it wins over a device that asks for reduced motion.
    if (prefs.HasKey(kCalmKey)) return prefs.GetInt(kCalmKey, 0) != 0;
    const engine::Device* device = runtime.app().Find<engine::Device>();
    return device && device->reducedMotion;
}

void StartCalm(engine::Runtime& runtime, bool forThisRun) {
    // forThisRun reaches only the runtime, not the preferences.
    const bool calm = forThisRun || CalmWanted(runtime);
    runtime.SetCalm(calm);
    if (calm)
        engine::LogInfo(forThisRun ? "Calm motion for this run."
                                   : "Calm motion: no snow, wiggles or bursts; screens fade.");
}

void SetCalmOn(engine::Runtime& runtime, bool on) {
    AppPrefs::Of(runtime).SetInt(kCalmKey, on ? 1 : 0);
    runtime.SetCalm(on);
}
