/*
 * Passes a modifier's rebuild request on to every graphic on its object.
 */
#include "engine/ui/mesh_modifier.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {

void MeshModifier::SetVerticesDirty() {
    for (Graphic* g : object().GetBehaviours<Graphic>()) g->SetVerticesDirty();
}

}  // namespace engine
