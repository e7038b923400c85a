#include "engine/ui/ui_text.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace engine {

void UIText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

void UIText::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
}

void UIText::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    SetVerticesDirty();
}

void UIText::SetWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    SetVerticesDirty();
}

int UIText::CurrentPixelSize() const {
    return OnScreenPixelSize(fontSize_, object(), runtime().Service<Camera>());
}

bool UIText::ContentChanged() const {
    const Font* font = runtime().Service<Font>();
    if (!font) return false;
    return CurrentPixelSize() != builtPixelSize_ ||
           font->atlasGeneration() != builtAtlasGeneration_;
}

TexturePtr UIText::mainTexture() const {
    const Font* font = runtime().Service<Font>();
    return font ? font->atlas() : nullptr;
}

void UIText::BuildMesh(UIMesh& mesh, const RectF& rect) {
    lineCount_ = 0;
    Font* font = runtime().Service<Font>();
    if (!font) {
        if (!warnedNoFont_)
            LogWarning("UIText: no Font service; '" + object().name() + "' stays blank.");
        warnedNoFont_ = true;
        return;
    }
    // The generation before building: if rasterising new glyphs grows the atlas, earlier uv
    // rects went stale and the next frame builds once more.
    builtAtlasGeneration_ = font->atlasGeneration();
    TextStyle style{fontSize_, alignment_, wrap_, CurrentPixelSize(), vertexColor()};
    lineCount_ = BuildTextMesh(mesh, *font, DecodeUtf8(text_), style, rect);
    builtPixelSize_ = style.pixelSize;
}

}  // namespace engine
