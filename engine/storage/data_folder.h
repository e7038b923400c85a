#pragma once
// Where this run keeps what the family makes (the preferences store, their own packs): a
// service the platform sets once it has settled the folder.
#include <filesystem>

namespace engine {

struct DataFolder {
    std::filesystem::path path;
};

}  // namespace engine
