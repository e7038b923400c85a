#pragma once
// Shows the word for the design-time text of its object's text element (UI text and/or 3D
// text mesh): that text is the dictionary key, composite keys included, and the word follows
// every language change.
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

class SetLocalizedText : public engine::Behaviour {
  public:
    // Shows the new key's word at once when the dictionary is loaded, else once it loads.
    void SetKey(const std::string& newKey);

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    // The registered listener.
    void SetText();
    // The UI text's text, else the 3D text mesh's, else "".
    std::string text() const;
    // Into the UI text and the 3D text mesh, each when present.
    void SetTextValue(const std::string& value);

    std::string key;
    std::optional<engine::CallbackId> listener_;
};
