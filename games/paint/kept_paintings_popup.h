#pragma once
// "Keep my paintings", opened from the grown-ups' corner: writes every saved painting as a PNG
// into the user's pictures folder, under playpacks/, one painting a frame while it says how far
// it is, then says how many it wrote and where; or that there were none, or that the folder
// cannot be written to.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "shell/basic_popup.h"

namespace engine {
class UIText;
}

class KeptPaintingsPopup : public BasicPopup {
  public:
    enum class Outcome { Working, Written, None, Failed };

    engine::Handle<engine::UIText> message;

    void Init(ScreenController* _screenController) override;
    Outcome outcome() const { return outcome_; }
    std::size_t writtenCount() const { return written_; }
    // Where the paintings go, once known.
    const std::filesystem::path& folder() const { return folder_; }

  private:
    engine::Routine Export();
    // The dictionary's text for `key` with its {done}, {count} and {folder} filled in.
    void Say(const std::string& key, std::size_t done, std::size_t count);

    Outcome outcome_ = Outcome::Working;
    std::size_t written_ = 0;
    std::filesystem::path folder_;
};
