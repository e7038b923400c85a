/*
 * Implements the chained setters of NT::Config, which write into `stored` and return the same
 * object, and numbers new configs from a static counter. NT::Instance copies the record in Setup,
 * so later changes to plain fields miss tweens already set up. Callback lists are extended in
 * place, whereas Property builds new arrays.
 */
#include "tween/nt.h"

namespace NT {

// Shared by all configs and never reset here, so numbers keep rising across them.
std::int32_t Config::numberCount = 0;

std::string Config::NextNumber() {
    // Raised before conversion, so the first number is "1".
    return std::to_string(++numberCount);
}

Config NewConfig() {
    Config c;
    c.stored.id = Config::NextNumber();
    return c;
}

namespace {
// A missing list is created on first use, so a null list means that no callback was added.
void Append(CallbackList& list, Callback cb) {
    if (!list) list = std::make_shared<engine::Event<>>();
    list->Add(std::move(cb));
}
}  // namespace

Config& Config::Delay(float p_delay) {
    stored.delay = p_delay;
    return *this;
}
Config& Config::Ease(EaseType p_easeType) {
    stored.easeType = p_easeType;
    return *this;
}
Config& Config::Id(const std::string& p_id) {
    // NightTween::Destroy puts the same "C" before the id it looks for. Automatic ids are bare
    // digits and so never match.
    stored.id = "C" + p_id;
    return *this;
}
Config& Config::Id(int p_intId) {
    return Id(std::to_string(p_intId));
}
Config& Config::Loops(int p_loops) {
    // A negative count becomes the largest int32, which the pass counter cannot exceed. 0 means
    // one pass, 1 means two.
    stored.loops = p_loops < 0 ? kEndlessLoops : p_loops;
    return *this;
}
// Sets the loop type, then relies on the other overload for negative counts.
Config& Config::Loops(int p_loops, LoopType p_loopType) {
    stored.loopType = p_loopType;
    return Loops(p_loops);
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

Config& Config::Property(NT::Property p_propName, Value p_endVal) {
    // New arrays one longer: instances made earlier keep the arrays they copied.
    auto props = stored.property ? std::make_shared<std::vector<NT::Property>>(*stored.property)
                                 : std::make_shared<std::vector<NT::Property>>();
    auto values = stored.propertyValue ? std::make_shared<std::vector<Value>>(*stored.propertyValue)
                                       : std::make_shared<std::vector<Value>>();
    // Pushed in pairs to keep the indexes aligned. Duplicates are not merged: naming a property
    // twice keeps both entries, applied in that order.
    props->push_back(p_propName);
    values->push_back(std::move(p_endVal));
    stored.property = std::move(props);
    stored.propertyValue = std::move(values);
    return *this;
}

Config& Config::UpdateMode(UpdateType p_updateType) {
    stored.updateMode = p_updateType;
    return *this;
}

}  // namespace NT
