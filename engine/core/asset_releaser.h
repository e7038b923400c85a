#pragma once
// Releases loaded assets that nothing references any more; the platform provides it as a
// runtime service (screens ask for it after their slide-out).
namespace engine {

class AssetReleaser {
  public:
    virtual ~AssetReleaser() = default;
    virtual void ReleaseUnused() = 0;
};

}  // namespace engine
