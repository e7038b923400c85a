#pragma once
// The base of every UI element that draws: color, a tint for control states, an optional
// material, raycast targeting and a cached local mesh. The mesh is rebuilt only when the
// element's content, color or rectangle changes (never per frame), then passed through the
// object's mesh modifiers. Needs a RectTransform on the same object.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/draw_list.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_mask.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour,
                public Drawable,
                public RaycastTarget,
                public Clippable,
                public ModifiableMesh {
  public:
    Color color() const { return color_; }
    void SetColor(Color c);
    // Multiplies the color; controls use it for their pressed state.
    Color tint() const { return tint_; }
    void SetTint(Color c);
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr m) { material_ = std::move(m); }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Requests a rebuild of the mesh before it is next used.
    void SetVerticesDirty() override { dirty_ = true; }
    // The local mesh, rebuilt first when something changed.
    const UIMesh& mesh();
    // How many times the mesh was built (tests and benchmarks).
    int rebuildCount() const { return rebuildCount_; }

    RectTransform* rectTransform() const;
    // The texture it draws with (null: plain color), to send ahead of its first drawing.
    TexturePtr drawnTexture() const { return mainTexture(); }

    void CollectDraw(DrawList& list, float alpha) override;
    bool HitTest(Vec2 screenPoint) const override;
    void SetClip(const std::optional<ClipRect>& clip) override { clip_ = clip; }

  protected:
    // Appends the element's own vertices for its local rectangle.
    virtual void BuildMesh(UIMesh& mesh, const RectF& rect) = 0;
    virtual TexturePtr mainTexture() const = 0;
    // Subclasses with further rebuild causes (e.g. a text's pixel size) report them here.
    virtual bool ContentChanged() const { return false; }
    Color32 vertexColor() const;

  private:
    void Rebuild(const RectF& rect);

    Color color_ = Color::White();
    Color tint_ = Color::White();
    MaterialPtr material_;
    bool raycastTarget_ = true;
    bool dirty_ = true;
    int rebuildCount_ = 0;
    RectF builtRect_{};
    UIMesh mesh_;
    std::optional<ClipRect> clip_;
    mutable Handle<RectTransform> rect_;
};

}  // namespace engine
