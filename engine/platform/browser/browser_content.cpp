/*
 * Passes content folder requests and state queries from the engine to the page's script, which
 * does the fetching; no state is kept here.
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

}  // namespace

// The copy adds the terminating zero that UTF8ToString reads up to and a string_view may lack.
void BrowserContentDelivery::Request(std::string_view folder) {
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
        // 0 lands here, as does any number outside 1 to 3.
        default:
            return State::Missing;
    }
}

}  // namespace engine
