/*
 * Looks once at each screen or popup that comes on top, under a key made of its name, its view and
 * the screen size. Each late frame OnLateFrame asks OnTop for the root, and counters of quiet
 * frames decide when the layout check may run. Problems are printed and counted at once, while
 * measurements and thumbnails pile up when report and contactSheet are set. Finish turns what has
 * piled up into the summary, the files and the exit code, so it belongs after the last look.
 */
#include "autoplay/layout_watch.h"

#include <algorithm>
#include <cstdio>

#include "autoplay/contact_sheet.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/ui_frame.h"
#include "shell/basic_popup.h"
#include "shell/basic_screen.h"
#include "shell/screen_controller.h"

namespace {

std::string SizeOf(engine::Runtime& runtime) {
    const auto* camera = runtime.app().Find<engine::Camera>();
    return camera ? std::to_string(camera->screenWidth()) + "x" +
                        std::to_string(camera->screenHeight())
                  : "?";
}

}  // namespace

// Popups are searched from the back of the list, so the last active one wins, and the current
// screen counts only when no popup is active. With neither, root stays null and OnLateFrame
// neither holds nor looks.
std::string LayoutWatch::OnTop(const engine::SceneObject** root) const {
    *root = nullptr;
    const ScreenController::PopupList& popups = ScreenController::ActivePopups(runtime());
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
        if (*it && (*it)->object().activeInHierarchy()) {
            *root = &(*it)->object();
            return (*it)->object().name();
        }
    ScreenController* controller = ScreenController::Of(runtime());
    BasicScreen* screen = controller ? controller->currentScreen() : nullptr;
    if (!screen) return "";
    *root = &screen->object();
    return screen->object().name();
}

void LayoutWatch::OnLateFrame() {
    const engine::SceneObject* root = nullptr;
    const std::string top = OnTop(&root);
    // Clearing the view before the key is built keeps a new screen from being filed under the old
    // screen's view.
    if (top != lastTop_) {
        lastTop_ = top;
        view_.clear();
    }
    // "GamePaint 412x915" becomes "GamePaint stamps 412x915" with a view, a new key and so a new
    // look. A changed screen size does the same.
    const std::string key = top + (view_.empty() ? "" : " " + view_) + " " + SizeOf(runtime());
    if (key != last_) {
        last_ = key;
        stable_ = 0;
        piecesMoving_ = 0;
    }
    auto* dispatcher = engine::InputDispatcher::Current(runtime());
    // The quiet frames must follow each other: one frame with input off or no root starts the
    // count again from 0.
    stable_ = dispatcher && dispatcher->enabled() && root ? stable_ + 1 : 0;
    // The pieces of play hold still before they are looked at; ten seconds at most, so that one
    // that never stops still gets its screen looked at (and its problems told).
    if (root) {
        std::vector<float> at = layout_check::PiecesAt(*root);
        // Only frames with movement add to piecesMoving_. From the 600th on, the count is no
        // longer held at 1 and can climb to settleFrames.
        if (at != piecesAt_ && ++piecesMoving_ < 600) stable_ = std::min(stable_, 1);
        piecesAt_ = std::move(at);
    }
    // A key already seen does not hold the demo, so coming back to home costs no second wait.
    holding_ = root && !seen_.count(key);
    if (!holding_ || stable_ < settleFrames) return;
    seen_.insert(key);
    holding_ = false;
    layout_report::Screen measured{key, {}, {}, {}, {}};
    for (const std::string& problem :
         layout_check::Check(runtime(), *root, &counts_, report.empty() ? nullptr : &measured)) {
        std::printf("layout problem: %s: %s\n", key.c_str(), problem.c_str());
        ++problems_;
    }
    std::fflush(stdout);
    if (!report.empty()) measured_.push_back(std::move(measured));
    if (!contactSheet.empty()) Shoot();
}

void LayoutWatch::Shoot() {
    auto* renderer = runtime().app().Find<engine::Renderer>();
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!renderer || !camera) return;
    // Drawn here, so a run that draws no other frame (--no-draw) still has its pictures.
    engine::DrawList list;
    engine::CollectFrame(runtime(), list);
    renderer->Draw(list, camera->screenWidth(), camera->screenHeight());
    thumbnails_.push_back(contact_sheet::Shrink(renderer->ReadScreen(), 480));
}

bool LayoutWatch::WriteSheet() const {
    const engine::Image sheet = contact_sheet::Compose(thumbnails_, 4, 16);
    if (!engine::SaveScreenshotPng(sheet, contactSheet)) return false;
    engine::LogInfo("layout: contact sheet " + contactSheet);
    return true;
}

// The result is also 1 when a requested file cannot be written, even with no layout problem.
int LayoutWatch::Finish() const {
    std::string names;
    for (const std::string& key : seen_) names += (names.empty() ? "" : ", ") + key;
    std::printf("layout: looked at %s\n", names.c_str());
    std::printf(
        "layout: %zu screens and popups, %d controls, %d texts, %d grids, %d backgrounds: %d %s\n",
        seen_.size(), counts_.controls, counts_.texts, counts_.grids, counts_.backgrounds,
        problems_, problems_ == 1 ? "problem" : "problems");
    std::fflush(stdout);
    if (!contactSheet.empty() && !WriteSheet()) return 1;
    if (!report.empty() && !layout_report::Write(measured_, report)) return 1;
    return problems_ == 0 ? 0 : 1;
}
