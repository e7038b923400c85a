#pragma once
// The mesh hook: a behaviour on a graphic's object that may replace the graphic's local
// vertices each time its mesh is rebuilt. Only enabled modifiers run, in behaviour order.
#include "engine/core/behaviour.h"
#include "engine/render/mesh.h"

namespace engine {

// An element whose mesh its object's modifiers rewrite (a graphic): asked to rebuild when a
// modifier's settings change, so modifiers need not know what kind of element they serve.
class ModifiableMesh {
  public:
    virtual ~ModifiableMesh() = default;
    virtual void SetVerticesDirty() = 0;
};

class MeshModifier : public Behaviour {
  public:
    // Receives the built triangle list (local space, relative to the pivot) and may rewrite it.
    virtual void ModifyMesh(UIMesh& mesh) = 0;
    // Asks the elements on the same object to rebuild (after the modifier's settings change).
    void SetVerticesDirty();

  protected:
    // Enabling or disabling a modifier changes the mesh; subclasses overriding these call them.
    void OnEnabled() override { SetVerticesDirty(); }
    void OnDisabled() override { SetVerticesDirty(); }
};

}  // namespace engine
