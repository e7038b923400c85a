/*
 * Setters only mark the mesh dirty; mesh() rebuilds it on demand, and CollectDraw passes it on
 * with the object's transform. Moving the object therefore needs no rebuild, while a new on-screen
 * pixel size does.
 */
#include "engine/ui/text_mesh.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace engine {

void TextMesh::SetText(std::string text) {
    // Taken before the cut, which shortens the text, so that the log can give the full length.
    const std::size_t bytes = text.size();
    const bool cut = CutLongText(text);
    if (text == text_) return;
    text_ = std::move(text);
    // Once per new text, not per frame that sets the same one again.
    if (cut) LogCutText(bytes, object().name());
    dirty_ = true;
}

void TextMesh::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void TextMesh::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

void TextMesh::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    dirty_ = true;
}

const UIMesh& TextMesh::mesh() {
    Font* font = runtime().app().Find<Font>();
    if (!font) {
        mesh_.clear();
        return mesh_;
    }
    const int px = OnScreenPixelSize(fontSize_, object(), runtime().app().Find<Camera>());
    // Glyph coordinates refer to the font's atlas, so a new atlas generation makes even an
    // unchanged text stale.
    if (!dirty_ && px == builtPixelSize_ && font->atlasGeneration() == builtAtlasGeneration_)
        return mesh_;
    // Stored before building: if shaping the text changes the generation, the next call sees the
    // difference and builds again.
    builtAtlasGeneration_ = font->atlasGeneration();
    mesh_.clear();
    const TextStyle style{fontSize_, alignment_, false, px, ToColor32(color_)};
    BuildTextMesh(mesh_, *font, DecodeUtf8(text_), style, RectF{});
    builtPixelSize_ = px;
    dirty_ = false;
    ++rebuildCount_;
    return mesh_;
}

void TextMesh::CollectDraw(DrawList& list, float alpha) {
    const UIMesh& m = mesh();
    if (m.empty()) return;
    const Font* font = runtime().app().Find<Font>();
    list.AddTransformed(material_, font ? font->atlas() : nullptr, m, object().localToWorld(),
                        alpha);
}

}  // namespace engine
