#pragma once
// Turns a plain image into a frame: the rectangle loses a hole given as fractions of its width
// and height, measured from its bottom-left corner.
#include "engine/render/sprite.h"
#include "engine/ui/mesh_modifier.h"

class HoleCutter : public engine::MeshModifier {
  public:
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    // Makes the hole's width in layout units equal to its height, centred between x0 and x1.
    bool useHeightforWidth = false;

    void ModifyMesh(engine::UIMesh& mesh) override;

  private:
    // Appends one rectangle (x min, y min, x max, y max) as two triangles, its uv alike.
    static void CreateSegment(engine::UIMesh& list, const engine::UIVertex& like, engine::Vec4 r,
                              engine::Vec4 uv);
};
