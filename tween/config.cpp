/*
 * Fills in a tween's settings through chained setters that write into `stored` and return the same
 * Config. Instance::Setup copies that record, so a plain field set afterwards does not reach a
 * tween already set up. Callback lists are shared and grow in place, while the property arrays are
 * replaced whole.
 */
#include "tween/config.h"

#include "engine/core/runtime.h"

namespace tween {

namespace {
struct IdCounter {
    std::int32_t last = 0;
};
}  // namespace

Config NewConfig() {
    Config c;
    engine::Runtime* runtime = engine::Runtime::Current();
    // The counter is raised before it is read, so the first id is "1"; with no current runtime the
    // id is "0".
    c.stored.id = std::to_string(runtime ? ++runtime->app().Get<IdCounter>().last : 0);
    return c;
}

namespace {
// The first callback makes the list. Later ones join that same list, which copies of the record
// share.
void Append(CallbackList& list, Callback cb) {
    if (!list) list = std::make_shared<engine::Event<>>();
    list->Add(std::move(cb));
}
}  // namespace

Config& Config::Delay(float seconds) {
    stored.delay = seconds;
    return *this;
}
Config& Config::Ease(EaseType ease) {
    stored.easeType = ease;
    return *this;
}
Config& Config::Id(const std::string& id) {
    // The prefix keeps chosen ids apart from automatic ones: Id(7) stores "C7", while NewConfig
    // can store "7".
    stored.id = "C" + id;
    return *this;
}
Config& Config::Id(int id) {
    return Id(std::to_string(id));
}
Config& Config::Loops(int loops) {
    // Counts repeats after the first pass: Instance stops once loops < loopsComplete, so 2 gives
    // three passes. No int32 count exceeds kEndlessLoops.
    stored.loops = loops < 0 ? kEndlessLoops : loops;
    return *this;
}
Config& Config::Loops(int loops, LoopType loopType) {
    stored.loopType = loopType;
    return Loops(loops);
}
Config& Config::OnEndCycle(Callback cb) {
    Append(stored.endCycleCallback, std::move(cb));
    return *this;
}
Config& Config::OnStart(Callback cb) {
    Append(stored.startCallback, std::move(cb));
    return *this;
}
Config& Config::OnUpdate(Callback cb) {
    Append(stored.updateCallback, std::move(cb));
    return *this;
}
Config& Config::OnFinish(Callback cb) {
    Append(stored.finishCallback, std::move(cb));
    return *this;
}

Config& Config::Property(tween::Property property, Value end) {
    // New arrays one longer: instances made earlier keep the arrays they copied.
    auto props = stored.property ? std::make_shared<std::vector<tween::Property>>(*stored.property)
                                 : std::make_shared<std::vector<tween::Property>>();
    auto values = stored.propertyValue ? std::make_shared<std::vector<Value>>(*stored.propertyValue)
                                       : std::make_shared<std::vector<Value>>();
    // Both arrays grow together, because index i pairs a property with its end value.
    props->push_back(property);
    values->push_back(std::move(end));
    stored.property = std::move(props);
    stored.propertyValue = std::move(values);
    return *this;
}

Config& Config::UpdateMode(UpdateType updateType) {
    stored.updateMode = updateType;
    return *this;
}

}  // namespace tween
