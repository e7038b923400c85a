#pragma once
// A behaviour that writes each hook it receives as "tag:Hook" into a shared journal, so
// tests can assert the exact order of hooks across a tree.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
  public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    // A design-time value, recorded by OnCreate to show the builder set it first.
    int designValue = 0;
    int frames = 0;

  protected:
    void OnCreate() override { Log("Create" + std::to_string(designValue)); }
    void OnEnabled() override { Log("Enabled"); }
    void OnDisabled() override { Log("Disabled"); }
    void OnFirstFrame() override { Log("FirstFrame"); }
    void OnFrame() override {
        ++frames;
        Log("Frame");
    }
    void OnLateFrame() override { Log("Late"); }
    void OnFixedStep() override { Log("Fixed"); }
    void OnDestroyed() override { Log("Destroyed"); }

  private:
    void Log(const std::string& hook) { journal_.push_back(tag_ + ":" + hook); }
    Journal& journal_;
    std::string tag_;
};

// Entries of the journal that start with prefix, in order.
inline Journal Only(const Journal& j, const std::string& prefix) {
    Journal out;
    for (const auto& e : j)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace engine::testing
