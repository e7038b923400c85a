#pragma once
// The helping hand on Home and on the pack's game choice: after a longer wait, a tap on a pack
// or on a game.
namespace engine {
class SceneObject;
}

void AddHomeHand(engine::SceneObject& homeRoot);
void AddGameSelectHand(engine::SceneObject& gameSelectRoot);
