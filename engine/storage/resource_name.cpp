/*
 * Checks a name component by component, without touching the file system.
 */
#include "engine/storage/resource_name.h"

namespace engine {

bool IsValidResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('/', start);
        const std::string_view part = name.substr(start, end - start);
        // Also catches doubled and trailing slashes: "a//b" and "a/" both yield an empty part.
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace engine
