/*
 * Forwards each content delivery call to a function on the page's Module.playpacks and turns the
 * plain numbers that come back into the engine's types. The class holds no state of its own: every
 * query asks the page afresh.
 */
#include "engine/platform/browser/browser_content.h"

#include <emscripten.h>

#include <string>

namespace engine {
namespace {

EM_JS(void, RequestFolder, (const char* folder),
      { Module.playpacks.requestFolder(UTF8ToString(folder)); });
// 0 missing, 1 fetching, 2 here, 3 failed: the order of ContentDelivery::State.
EM_JS(int, FolderState, (const char* folder),
      { return Module.playpacks.folderState(UTF8ToString(folder)); });
EM_JS(int, FolderKept, (const char* folder),
      { return Module.playpacks.folderKept(UTF8ToString(folder)) ? 1 : 0; });
EM_JS(void, KeepAll, (), { Module.playpacks.keepEverything(); });
// Bytes as doubles: exact far beyond any site's size.
EM_JS(double, KeepingDone, (), { return Module.playpacks.keeping().done; });
EM_JS(double, KeepingTotal, (), { return Module.playpacks.keeping().total; });
// 0 working (or not started), 1 finished, 2 failed.
EM_JS(int, KeepingOutcome, (), { return Module.playpacks.keeping().outcome; });

}  // namespace

void BrowserContentDelivery::Request(std::string_view folder) {
    // A string_view need not end in a null, which UTF8ToString relies on, hence the copy. The
    // temporary lives until the call returns, so the script must read the text during it, as it
    // does.
    RequestFolder(std::string(folder).c_str());
}

ContentDelivery::State BrowserContentDelivery::StateOf(std::string_view folder) const {
    switch (FolderState(std::string(folder).c_str())) {
        case 1:
            return State::Fetching;
        case 2:
            return State::Here;
        case 3:
            return State::Failed;
        // Takes 0 and any number not listed above.
        default:
            return State::Missing;
    }
}

bool BrowserContentDelivery::IsKept(std::string_view folder) const {
    return FolderKept(std::string(folder).c_str()) != 0;
}

void BrowserContentDelivery::KeepEverything() {
    KeepAll();
}

ContentDelivery::Keeping BrowserContentDelivery::KeepingProgress() const {
    // Read once so both flags agree: 1 gives true and false, 2 gives true and true, since a
    // failure also counts as an end.
    const int outcome = KeepingOutcome();
    return {static_cast<std::uint64_t>(KeepingDone()), static_cast<std::uint64_t>(KeepingTotal()),
            outcome != 0, outcome == 2};
}

}  // namespace engine
