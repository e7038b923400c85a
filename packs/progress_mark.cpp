/*
 * The mark's visibility is worked out from stored progress, for one choice or for a whole pack,
 * and applied to the object held in a handle. ProgressMarkOn builds the picture first, then the
 * behaviour that switches it.
 */
#include "packs/progress_mark.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "shell/basic_screen.h"

bool ProgressMark::done() const {
    engine::Runtime& rt = runtime();
    const ScreenArgs* args = ScreenArgsOf(object());
    // The pack set on the mark wins over the screen's; with neither, the id is empty and IsDone
    // answers false.
    const std::string pack = !packId.empty() ? packId : args ? args->pack.id() : std::string();
    return wholePack ? PackDone(rt, pack) : IsDone(rt, game, pack, number);
}

void ProgressMark::Refresh() {
    if (engine::SceneObject* m = mark.get()) m->SetActive(done());
}

void ProgressMarkOn(engine::SceneObject& button, const ui::Place& place, ProgressGame game,
                    int number) {
    engine::UIImage& mark = ui::Image(button, "Done", place, "ui/common/mark_done");
    mark.SetRaycastTarget(false);
    mark.SetPreserveAspect(true);
    auto& progress = button.AddBehaviour<ProgressMark>();
    progress.game = game;
    progress.number = number;
    progress.mark = &mark.object();
}
