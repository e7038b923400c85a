/*
 * Gives a screen a helping hand that looks up its target afresh whenever a move is asked for: the
 * first object whose name has the prefix, then the named button inside it. If the root, the cell,
 * the button or its centre is missing, there is no move.
 */
#include "packs/home_hands.h"

#include <string>

#include "engine/core/scene_object.h"
#include "shell/hand_targets.h"
#include "shell/helping_hand.h"

namespace {

// The first button whose cell's name starts so, on screen now.
void TapFirst(engine::SceneObject& root, std::string cellPrefix, std::string button) {
    HelpingHand& helper = AddHelpingHand(root, 12, 20);
    // The callback is stored in the helper, so it checks a handle to the root and owns copies of
    // both names.
    engine::Handle<engine::SceneObject> on(&root);
    helper.nextMove = [on, cellPrefix, button]() -> std::optional<hand::Gesture> {
        if (!on) return std::nullopt;
        engine::SceneObject* cell = FindFirst(
            *on, [&](const engine::SceneObject& o) { return o.name().starts_with(cellPrefix); });
        engine::SceneObject* target =
            cell
                ? FindFirst(*cell, [&](const engine::SceneObject& o) { return o.name() == button; })
                : nullptr;
        const auto at = CentreOf(target);
        if (!at) return std::nullopt;
        return hand::Gesture{hand::GestureKind::Tap, {*at}, std::nullopt};
    };
}

}  // namespace

void AddHomeHand(engine::SceneObject& homeRoot) {
    TapFirst(homeRoot, "Pack_", "Icon");
}

void AddGameSelectHand(engine::SceneObject& gameSelectRoot) {
    TapFirst(gameSelectRoot, "Game_", "Button");
}
