#include "shell/behaviour_extended.h"

#include <charconv>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

std::string BehaviourExtended::tempData;

engine::RectTransform* BehaviourExtended::elementRect() {
    if (!_elementRect) _elementRect = object().GetBehaviour<engine::RectTransform>();
    return _elementRect.get();
}

engine::RectTransform* BehaviourExtended::parentElementRect() {
    engine::SceneObject* parent = object().parent();
    return parent ? parent->GetBehaviour<engine::RectTransform>() : nullptr;
}

void BehaviourExtended::QQQ() {
    runtime().Quit();
}

void BehaviourExtended::Log(const std::string& text) {
    engine::LogInfo(text);
}

int BehaviourExtended::TempDataAsInt() {
    // Leading and trailing white space and a leading sign are allowed.
    std::size_t b = 0, e = tempData.size();
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (b < e && space(tempData[b])) ++b;
    while (e > b && space(tempData[e - 1])) --e;
    if (b < e && tempData[b] == '+') ++b;
    long long v = 0;
    const char* first = tempData.data() + b;
    const char* last = tempData.data() + e;
    auto [end, ec] = std::from_chars(first, last, v);
    if (first == last || ec != std::errc() || end != last || v < INT_MIN || v > INT_MAX) return 0;
    return static_cast<int>(v);
}
