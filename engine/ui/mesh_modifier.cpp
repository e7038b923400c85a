/*
 * Passes a modifier's rebuild request to the modifiable elements on its object.
 */
#include "engine/ui/mesh_modifier.h"

#include "engine/core/scene_object.h"

namespace engine {

void MeshModifier::SetVerticesDirty() {
    for (ModifiableMesh* m : object().GetBehaviours<ModifiableMesh>()) m->SetVerticesDirty();
}

}  // namespace engine
