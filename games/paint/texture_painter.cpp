/*
 * Keeps one picture's painting in a texture whose bytes fills, strokes and undo patches edit in
 * place, marking the span of rows they touched. SetPicture must come first: it derives the mask,
 * the unpainted pixels and the line art, and drops the old drawing; StartPainting then creates the
 * new one. Input runs from screen point to surface point to pixel, using the surfaceRect_ that
 * FollowReferenceArea copies. CollectSurface serves both the screen view and snapshots, and a
 * blend on the CPU stands in when the renderer gives no usable image.
 */
#include "games/paint/texture_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace {

engine::Image PixelsOf(const engine::TexturePtr& texture) {
    if (!texture) return {};
    return texture->ToImage();
}

// A drawable and how far it lies, for back-to-front order within the painting layer.
struct LayerEntry {
    engine::Drawable* drawable;
    float z;
};

// Walks the tree depth first; an inactive object cuts off everything below it. The walk's order
// matters later, because the stable sort in RenderSnapshot keeps it for equal depths.
void CollectLayer(const engine::SceneObject& o, std::vector<LayerEntry>& out) {
    if (!o.activeInHierarchy()) return;
    for (const auto& b : o.behaviours())
        if (auto* d = dynamic_cast<engine::Drawable*>(b.get()); d && b->live())
            out.push_back({d, o.position().z});
    for (const auto& c : o.children()) CollectLayer(*c, out);
}

}  // namespace

void TexturePainter::SetPicture(const engine::TexturePtr& picture, const engine::TexturePtr& mask) {
    picture_ = PixelsOf(picture);
    // One texture used for both roles is read back once. This runs before the blank sheet can
    // replace picture_, so with neither texture given the mask image stays empty and the mask is
    // built from the sheet.
    const engine::Image maskImage = mask == picture ? picture_ : PixelsOf(mask);
    if (!engine::HasValidSize(picture_)) {
        engine::LogWarning("TexturePainter: no picture to paint; a blank 1 x 1 sheet is used.");
        picture_ = engine::MakeImage(1, 1);
        picture_.rgba = {255, 255, 255, 255};
    }
    // Fills and the region search read the mask with the picture's width and height, so a mask of
    // another size cannot be used.
    if (maskImage.width == picture_.width && maskImage.height == picture_.height &&
        engine::HasValidSize(maskImage)) {
        mask_ = paint::BuildMask(maskImage);
    } else {
        engine::LogWarning(
            "TexturePainter: the mask does not match the picture; the picture's "
            "own alpha is used.");
        mask_ = paint::BuildMask(picture_);
    }
    // The cached regions belong to the previous mask; Regions() works them out again when next
    // asked.
    regions_.reset();
    shown_ = picture ? picture : engine::Texture::FromImage(picture_);
    filter_ = shown_->filterMode();
    unpainted_ = paint::UnpaintedPixels(picture_);
    lineArt_ = engine::Texture::FromImage(paint::LineArt(picture_, lineInk));
    lineArt_->SetFilterMode(filter_);
    // Without a drawing, point lookups return nothing, so fills and new strokes are refused until
    // StartPainting.
    drawing_.reset();
}

void TexturePainter::StartPainting(const std::vector<std::uint8_t>* savedPixels) {
    if (unpainted_.empty()) {
        engine::LogWarning("TexturePainter: StartPainting before SetPicture; nothing to show.");
        return;
    }
    drawing_ = engine::Texture::Create(picture_.width, picture_.height);
    drawing_->SetFilterMode(filter_);
    drawing_->SetName("painting");
    // The unpainted pixels go in first, so saved pixels that are refused still leave a complete
    // sheet.
    drawing_->LoadRawTextureData(unpainted_);
    if (savedPixels && !drawing_->LoadRawTextureData(*savedPixels))
        engine::LogWarning(
            "TexturePainter: the saved painting is not the picture's size; the "
            "picture starts unpainted.");
    drawing_->MarkAllDirty();
}

void TexturePainter::FollowReferenceArea() {
    engine::RectTransform* area = referenceArea.get();
    if (!area) return;
    area->Sync();
    engine::SceneObject& ref = area->object();
    object().SetPosition(ref.position());
    object().SetRotation(ref.rotation());
    // The surface sits at the scene's root: it takes the area's whole scale, sheet included.
    const engine::SceneObject* parent = object().parent();
    // The local scale is the area's world scale divided by the parent's: an area at 3 under a
    // parent at 2 gives 1.5, which the parent brings back to 3. On an axis where the parent's
    // scale is 0, the area's scale is taken undivided.
    const engine::Vec3 world = ref.worldScale();
    const engine::Vec3 outer = parent ? parent->worldScale() : engine::Vec3{1, 1, 1};
    const auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    object().SetLocalScale({div(world.x, outer.x), div(world.y, outer.y), div(world.z, outer.z)});
    surfaceRect_ = area->rect();
}

std::optional<engine::Vec2> TexturePainter::SurfacePointAtScreenPoint(
    engine::Vec2 screenPoint) const {
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!camera || !drawing_ || surfaceRect_.width <= 0 || surfaceRect_.height <= 0)
        return std::nullopt;
    const engine::Vec3 world = camera->ScreenToWorldPoint(screenPoint);
    const engine::Vec3 local = object().worldToLocal().TransformPoint(world);
    // Maps the rectangle to 0..1 and then to pixels: with x = -400, width 800 and a drawing 1024
    // wide, local x 200 gives u = 0.75 and pixel position 768. Nothing is clamped, so a stroke can
    // run past the edge and come back.
    const float u = (local.x - surfaceRect_.x) / surfaceRect_.width;
    const float v = (local.y - surfaceRect_.y) / surfaceRect_.height;
    if (!std::isfinite(u) || !std::isfinite(v)) return std::nullopt;
    return engine::Vec2{u * float(drawing_->width()), v * float(drawing_->height())};
}

// Computed on first use and cached; the returned reference holds until the next SetPicture resets
// the cache.
const std::vector<paint::RegionSpot>& TexturePainter::Regions() const {
    if (!regions_) {
        // A speck of a two-thousandth of the sheet is too small to see, let alone choose.
        const int minPixels = std::max(50, picture_.width * picture_.height / 2000);
        regions_ = paint::FindRegions(mask_, picture_.width, picture_.height, minPixels);
    }
    return *regions_;
}

std::optional<engine::Vec2> TexturePainter::ScreenPointAtPixel(engine::Vec2 pixel) const {
    const auto* camera = runtime().app().Find<engine::Camera>();
    if (!camera || !drawing_ || drawing_->width() <= 0 || drawing_->height() <= 0) return {};
    // The added half aims at the pixel's middle, not its corner: pixel 0 of a drawing 4 wide gives
    // u = 0.125.
    const float u = (pixel.x + 0.5f) / float(drawing_->width());
    const float v = (pixel.y + 0.5f) / float(drawing_->height());
    const engine::Vec3 local{surfaceRect_.x + u * surfaceRect_.width,
                             surfaceRect_.y + v * surfaceRect_.height, 0};
    return camera->WorldToScreenPoint(object().localToWorld().TransformPoint(local));
}

std::optional<engine::Vec2> TexturePainter::PixelAtScreenPoint(engine::Vec2 screenPoint) const {
    const auto p = SurfacePointAtScreenPoint(screenPoint);
    // The range is checked before rounding down. In a drawing 4 wide, 3.9 becomes pixel 3, while
    // 4.0 and -0.2 are refused.
    if (!p || !(p->x >= 0 && p->x < float(drawing_->width()) && p->y >= 0 &&
                p->y < float(drawing_->height())))
        return std::nullopt;
    return engine::Vec2{std::floor(p->x), std::floor(p->y)};
}

// The fill overwrites the bytes in place, so the whole buffer is copied beforehand, but only when
// the caller wants undo. When nothing was filled, `undo` is left as it was. A pixel is found only
// while drawing_ exists, which is why drawing_ is used here without a check of its own.
bool TexturePainter::FillAtScreenPoint(engine::Vec2 screenPoint, paint::PixelPatch* undo) {
    const auto pixel = PixelAtScreenPoint(screenPoint);
    if (!pixel) return false;
    const std::span<std::uint8_t> bytes(drawing_->mutableData(), drawing_->byteSize());
    if (undo) beforeFill_.assign(bytes.begin(), bytes.end());
    const paint::RowRange rows =
        filler_.Fill(bytes, mask_, drawing_->width(), drawing_->height(), int(pixel->x),
                     int(pixel->y), {fillColor_.r, fillColor_.g, fillColor_.b, fillColor_.a});
    if (rows.empty()) return false;
    if (undo) *undo = paint::DiffPixels(beforeFill_, bytes, drawing_->width(), rows);
    drawing_->MarkRowsDirty(rows.first, rows.last);
    ++fillCount_;
    return true;
}

bool TexturePainter::BeginStroke(engine::Vec2 screenPoint, float radius, bool erase) {
    // A stroke still open is finished first; its pixels stay, and no undo patch is made for it.
    if (stroking()) EndStroke();
    // A point beyond the sheet's edge still starts a stroke; only the lack of a surface point
    // refuses it.
    const auto at = SurfacePointAtScreenPoint(screenPoint);
    if (!at) return false;
    // Erasing hands over the unpainted pixels where painting hands over a colour.
    if (erase)
        stroke_.BeginErase({drawing_->mutableData(), drawing_->byteSize()}, unpainted_,
                           drawing_->width(), drawing_->height(), radius);
    else
        stroke_.Begin({drawing_->mutableData(), drawing_->byteSize()}, drawing_->width(),
                      drawing_->height(), {fillColor_.r, fillColor_.g, fillColor_.b, fillColor_.a},
                      radius);
    // Points a third of the radius apart keep the edge of the line free of scallops.
    smoother_.emplace(radius / 3);
    DrawStrokePoints(smoother_->Add(*at));
    return true;
}

void TexturePainter::StrokeTo(engine::Vec2 screenPoint) {
    if (!stroking() || !smoother_) return;
    // A position that gives no surface point is skipped, and the stroke stays open for the next
    // one.
    if (const auto at = SurfacePointAtScreenPoint(screenPoint))
        DrawStrokePoints(smoother_->Add(*at));
}

bool TexturePainter::EndStroke(paint::PixelPatch* undo) {
    if (!stroking()) return false;
    // The smoother's last points must be drawn while the stroke is still active and before rows()
    // is read, or the undo patch could miss the end of the line.
    if (smoother_) DrawStrokePoints(smoother_->Finish());
    smoother_.reset();
    stroke_.End();
    const paint::RowRange rows = stroke_.rows();
    if (rows.empty() || !drawing_) return false;
    if (undo)
        *undo = paint::DiffPixels(stroke_.before(), {drawing_->mutableData(), drawing_->byteSize()},
                                  drawing_->width(), rows);
    return true;
}

void TexturePainter::DrawStrokePoints(const std::vector<engine::Vec2>& points) {
    if (!drawing_ || points.empty()) return;
    const std::span<std::uint8_t> bytes(drawing_->mutableData(), drawing_->byteSize());
    // Starts as an empty range that the first changed row replaces. Segments touching rows 10 to
    // 14 and 12 to 20 merge into 10 to 20, marked once after the loop.
    paint::RowRange dirty{drawing_->height(), -1};
    for (const engine::Vec2 p : points) {
        const paint::RowRange r = stroke_.LineTo(bytes, mask_, p);
        if (r.empty()) continue;
        dirty.first = std::min(dirty.first, r.first);
        dirty.last = std::max(dirty.last, r.last);
    }
    if (!dirty.empty()) drawing_->MarkRowsDirty(dirty.first, dirty.last);
}

void TexturePainter::ClearToPicture(paint::PixelPatch* undo) {
    if (!drawing_) return;
    // The difference has to be taken before the load below replaces the painted bytes; it spans
    // every row, as the clear does.
    if (undo)
        *undo = paint::DiffPixels(drawing_->GetRawTextureData(), unpainted_, drawing_->width(),
                                  {0, drawing_->height() - 1});
    drawing_->LoadRawTextureData(unpainted_);
    drawing_->MarkAllDirty();
}

// Marks only the patch's own rows, and makes no patch of the pixels it replaces.
void TexturePainter::RestorePixels(const paint::PixelPatch& patch) {
    if (!drawing_ || patch.empty()) return;
    paint::ApplyPatch({drawing_->mutableData(), drawing_->byteSize()}, patch);
    drawing_->MarkRowsDirty(patch.rows.first, patch.rows.last);
}

void TexturePainter::CollectSurface(engine::DrawList& list, float alpha,
                                    const std::optional<engine::ClipRect>& clip) const {
    if (!drawing_) return;
    const engine::RectF r = surfaceRect_;
    const engine::Vec3 corners[4] = {
        {r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
    engine::UIMesh quad;
    engine::AppendQuad(quad, corners, {255, 255, 255, 255}, {0, 0, 1, 1});
    const engine::Mat4 toWorld = object().localToWorld();
    // The line art is appended after the drawing on the same quad, so the outlines lie exactly
    // over the colours.
    list.AddTransformed(nullptr, drawing_, quad, toWorld, alpha, clip);
    if (lineArt_) list.AddTransformed(nullptr, lineArt_, quad, toWorld, alpha, clip);
}

engine::Image TexturePainter::RenderSnapshot(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The surface may not have followed its area yet this frame, and the framing below depends on
    // surfaceRect_.
    FollowReferenceArea();

    engine::Image image;
    auto* renderer = runtime().app().Find<engine::Renderer>();
    if (renderer && drawing_ && surfaceRect_.width > 0 && surfaceRect_.height > 0) {
        // The view is fixed to the surface itself, the sheet centred and filling the frame,
        // so nothing on screen moves for it, whatever the child's zoom and pan.
        const engine::Vec2 centre = surfaceRect_.center();
        // Picks the view that holds the whole sheet. An 800 x 600 sheet in a 256 x 256 frame gives
        // max(600, 800) / 2 = 400 for both halves, so the width fills the frame and paper shows
        // for 100 units above and below.
        const float halfHeight =
            std::max(surfaceRect_.height, surfaceRect_.width * float(height) / float(width)) / 2;
        const float halfWidth = halfHeight * float(width) / float(height);
        constexpr float kDepth = 1e6f;  // every stamp's offset lies well within
        engine::DrawList list;
        // The list's entries are in world space; worldToLocal brings them into surface units
        // first, which is what lets the projection use the rectangle's own numbers.
        list.viewProjection =
            engine::Mat4::Ortho(centre.x - halfWidth, centre.x + halfWidth, centre.y - halfHeight,
                                centre.y + halfHeight, -kDepth, kDepth) *
            object().worldToLocal();
        list.clearColor = paperColor;
        CollectSurface(list, 1);
        std::vector<LayerEntry> layer;
        for (const auto& root : paintingLayer)
            if (root) CollectLayer(*root, layer);
        // Larger z is drawn first and so ends up underneath; at equal z, the object met later in
        // the walk lies on top.
        std::stable_sort(layer.begin(), layer.end(),
                         [](const LayerEntry& a, const LayerEntry& b) { return a.z > b.z; });
        for (const LayerEntry& e : layer) {
            // The snapshot frames the whole paper; the screen's mask does not apply.
            if (auto* c = dynamic_cast<engine::Clippable*>(e.drawable)) c->SetClip(std::nullopt);
            e.drawable->CollectDraw(list, 1);
        }

        engine::RenderTexture target(width, height);
        renderer->DrawToTarget(list, target);
        // The pixels are read back before the target's texture is released.
        image = renderer->ReadPixels(target);
        renderer->ReleaseTexture(target.id());
    }
    // This also covers a missing renderer or drawing, since `image` is then still empty.
    if (!engine::HasValidSize(image) || image.width != width || image.height != height) {
        engine::LogWarning(
            "TexturePainter: no renderer snapshot; the thumbnail is drawn from "
            "the pixels without stamps.");
        image = CpuSnapshot(width, height);
    }
    return image;
}

// Blends paper, painting and line art in that order for each output pixel. Each axis is scaled on
// its own by integer division: from 1024 to 256 wide, x = 3 reads column 12. White paper under
// black at alpha 51 gives 0.8, stored as 204. The added 0.5 rounds to the nearest byte, and the
// result is fully opaque.
engine::Image TexturePainter::CpuSnapshot(int width, int height) const {
    engine::Image out = engine::MakeImage(width, height);
    const engine::Color32 paper = engine::ToColor32(paperColor);
    const engine::Image painting = drawing_ ? drawing_->ToImage() : engine::Image{};
    const engine::Image lines = lineArt_ ? lineArt_->ToImage() : engine::Image{};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float c[3] = {paper.r / 255.f, paper.g / 255.f, paper.b / 255.f};
            auto over = [&](const engine::Image& img) {
                if (!engine::HasValidSize(img)) return;
                const engine::Rgba p =
                    engine::GetPixel(img, x * img.width / width, y * img.height / height);
                const float a = p[3] / 255.f;
                for (int k = 0; k < 3; ++k) c[k] = c[k] * (1 - a) + p[k] / 255.f * a;
            };
            over(painting);
            over(lines);
            engine::SetPixel(out, x, y,
                             {std::uint8_t(c[0] * 255 + 0.5f), std::uint8_t(c[1] * 255 + 0.5f),
                              std::uint8_t(c[2] * 255 + 0.5f), 255});
        }
    return out;
}

void TexturePainterView::CollectDraw(engine::DrawList& list, float alpha) {
    if (!painter) return;
    // The late hooks may have moved the reference area after the surface followed it.
    painter->FollowReferenceArea();
    painter->CollectSurface(list, alpha, clip_);
}

// An empty mesh or a missing sprite draws nothing. The clip set through SetClip goes along with
// the draw; RenderSnapshot sets it to none so that stamps are not cut there.
void StampRenderer::CollectDraw(engine::DrawList& list, float alpha) {
    const engine::UIMesh& m = mesh();
    if (m.empty() || !sprite()) return;
    list.AddTransformed(material, sprite()->texture(), m, object().localToWorld(), alpha, clip_);
}
