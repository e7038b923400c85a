#pragma once
// A canvas group: its alpha multiplies every graphic below it; its flags gate input for the
// whole subtree. A group that is not interactable still blocks pointers (so taps do not fall
// through a dimmed popup); controls under it ignore them.
#include "engine/core/behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The product of the enabled groups' alphas on the object and its ancestors.
float GroupAlpha(const SceneObject& object);
// False when an enabled group on the object or an ancestor has blocksRaycasts off.
bool GroupsBlockRaycasts(const SceneObject& object);
// False when an enabled group on the object or an ancestor has interactable off.
bool GroupsInteractable(const SceneObject& object);

}  // namespace engine
