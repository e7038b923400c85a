#pragma once
// The mesh hook: a behaviour on a graphic's object that may replace the graphic's local
// vertices each time its mesh is rebuilt. Only enabled modifiers run, in behaviour order.
#include "engine/core/behaviour.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshModifier : public Behaviour {
  public:
    // Receives the built triangle list (local space, relative to the pivot) and may rewrite it.
    virtual void ModifyMesh(UIMesh& mesh) = 0;
    // Asks the graphic on the same object to rebuild (after the modifier's settings change).
    void SetVerticesDirty();

  protected:
    // Enabling or disabling a modifier changes the mesh; subclasses overriding these call them.
    void OnEnabled() override { SetVerticesDirty(); }
    void OnDisabled() override { SetVerticesDirty(); }
};

}  // namespace engine
