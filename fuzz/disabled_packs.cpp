// The "disabled_packs" resource text.
#include "packs/disabled_packs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Inside the text only these split ids; other white space is trimmed from the ends only.
bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto ids = ParseDisabledPacks(text);
    std::size_t joined = 0;
    for (const auto& id : ids) {
        Check(!id.empty());
        for (char c : id) Check(!IsSeparator(c));
        joined += id.size() + 1;
    }
    // A cleaned text of one or two characters holds no id.
    Check(ids.empty() || joined - 1 >= 3);
    Check(ids.size() <= text.size());
    return 0;
}
