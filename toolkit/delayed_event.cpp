#include "toolkit/delayed_event.h"

#include <algorithm>

#include "engine/core/clock.h"

void DelayedEvent::InvokeEvent(float delay) {
    if (delay <= 0) {
        delayedEvent.Invoke();
        return;
    }
    invokeList.push_back(clock().time() + delay);
}

void DelayedEvent::OnFrame() {
    const float now = clock().time();
    // One due entry at a time: a listener may hide the object (which clears the list) or ask
    // for more firings while the walk runs.
    while (live()) {
        auto due =
            std::find_if(invokeList.begin(), invokeList.end(), [now](float t) { return now >= t; });
        if (due == invokeList.end()) return;
        invokeList.erase(due);
        delayedEvent.Invoke();
    }
}
