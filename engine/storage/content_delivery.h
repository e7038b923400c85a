#pragma once
// Content that arrives after the start: the browser fetches a pack's pictures only when the
// child opens that pack. A build whose content is all on disk has no such service, and every
// folder counts as here.
#include <cstdint>
#include <string_view>

namespace engine {

class ContentDelivery {
  public:
    enum class State { Missing, Fetching, Here, Failed };

    // How far keeping every folder for offline play has come, in bytes.
    struct Keeping {
        std::uint64_t doneBytes = 0;
        std::uint64_t totalBytes = 0;
        bool finished = false;  // everything is kept, or something failed
        bool failed = false;
    };

    // The files no screen before a game needs (the pack music, the games' own art): fetched
    // after Home, and every pack folder waits for them too.
    static constexpr std::string_view kLaterFolder = "later";

    virtual ~ContentDelivery() = default;
    // Starts fetching the resource folder (e.g. "packs/natal") unless it is here or on its way;
    // a failed one is tried again.
    virtual void Request(std::string_view folder) = 0;
    virtual State StateOf(std::string_view folder) const = 0;

    // Whether the folder is kept on the device, so it plays with no network.
    virtual bool IsKept(std::string_view folder) const { return StateOf(folder) == State::Here; }
    // Starts keeping every folder there is for offline play (what failed is tried again).
    virtual void KeepEverything() {}
    virtual Keeping KeepingProgress() const { return {0, 0, true, false}; }
};

}  // namespace engine
