/*
 * On the first frame, invokes the start event for Android or iOS, whichever the runtime reports,
 * and otherwise none.
 */
#include "shell/platform_events.h"

#include "engine/core/runtime.h"

void PlatformEvents::OnFirstFrame() {
    switch (runtime().platform()) {
        case engine::Platform::Android:
            onStartAndroid.Invoke();
            break;
        case engine::Platform::IOS:
            onStartIOS.Invoke();
            break;
        case engine::Platform::Other:
            break;
    }
}
