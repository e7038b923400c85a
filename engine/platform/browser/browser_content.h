#pragma once
// The page fetches content folders into the virtual file system on request (web/loader.js).
#include "engine/storage/content_delivery.h"

namespace engine {

class BrowserContentDelivery : public ContentDelivery {
  public:
    void Request(std::string_view folder) override;
    State StateOf(std::string_view folder) const override;
};

}  // namespace engine
