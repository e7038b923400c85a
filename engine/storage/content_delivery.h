#pragma once
// Content that arrives after the start: the browser fetches a pack's pictures only when the
// child opens that pack. A build whose content is all on disk has no such service, and every
// folder counts as here.
#include <string_view>

namespace engine {

class ContentDelivery {
  public:
    enum class State { Missing, Fetching, Here, Failed };

    virtual ~ContentDelivery() = default;
    // Starts fetching the resource folder (e.g. "packs/natal") unless it is here or on its way;
    // a failed one is tried again.
    virtual void Request(std::string_view folder) = 0;
    virtual State StateOf(std::string_view folder) const = 0;
};

}  // namespace engine
