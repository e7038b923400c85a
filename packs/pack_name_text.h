#pragma once
// Shows the name of its screen's pack in the language of the moment on its object's text element.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

class PackNameText : public engine::Behaviour {
  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    void Refresh();
    std::optional<engine::CallbackId> listener_;
};
