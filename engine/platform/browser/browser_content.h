#pragma once
// The page fetches content folders into the virtual file system on request, and keeps them for
// offline play in its service worker's cache (web/delivery.js).
#include "engine/storage/content_delivery.h"

namespace engine {

class BrowserContentDelivery : public ContentDelivery {
  public:
    void Request(std::string_view folder) override;
    State StateOf(std::string_view folder) const override;
    bool IsKept(std::string_view folder) const override;
    void KeepEverything() override;
    Keeping KeepingProgress() const override;
};

}  // namespace engine
