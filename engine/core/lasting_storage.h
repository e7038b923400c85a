#pragma once
// Where the saves live may be cleared by the host to free space (a browser clears a site's data
// under storage pressure, or after a long time without a visit) unless the app asks it not to.
// The platform sets one as a runtime service where that is so; elsewhere there is none and the
// saves last as files do.
namespace engine {

class LastingStorage {
  public:
    enum class State {
        NotAsked,  // nothing asked yet, and not granted before
        Asking,    // the host has not answered yet
        Granted,   // the host keeps the saves until the user clears them
        Refused,   // the host may still clear them (or cannot promise to keep them)
    };
    virtual ~LastingStorage() = default;
    // Asks the host to keep the saves; does nothing once asked or granted.
    virtual void Ask() = 0;
    virtual State state() const = 0;
};

}  // namespace engine
