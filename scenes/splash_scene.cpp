/*
 * Builds the splash scene from two roots: a canvas with the background, title and loading picture,
 * and an object whose SplashScreen behaviour gets the loading object, the preload slices and the
 * hand-over callback. The canvas comes first because the behaviour needs a handle to the loading
 * object in it. Pictures come from packaged artwork where it loads and are otherwise computed here
 * pixel by pixel, so the scene can be built without any artwork.
 */
#include "scenes/splash_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_text.h"
#include "shell/splash_screen.h"

namespace {

constexpr int kSpinnerDots = 8;
constexpr int kSpinnerPixels = 256;
constexpr engine::Rgba kSkyBottom{255, 236, 214, 255};
constexpr engine::Rgba kSkyTop{196, 228, 255, 255};
constexpr engine::Rgba kDot{255, 138, 76, 255};
constexpr const char* kTitle = "playpacks";
constexpr const char* kLoadingArtwork = "ui/common/loading";
constexpr const char* kBackgroundArtwork = "ui/home/bg_home";

engine::SpritePtr MakeSprite(engine::Image image, const char* name) {
    engine::TexturePtr texture = engine::Texture::FromImage(std::move(image));
    texture->SetName(name);
    return std::make_shared<engine::Sprite>(texture, name);
}

// The packaged artwork at `path`, else the generated picture.
engine::SpritePtr ArtworkOr(const engine::Runtime& runtime, const char* path, const char* name,
                            engine::Image (*generate)()) {
    // Absent resources and a failed load both fall through to `generate`, which is not called
    // otherwise. The reason for a failed load is dropped.
    if (const auto* resources = runtime.app().Find<engine::Resources>()) {
        engine::Result<engine::Image> art = resources->LoadImage(path);
        if (art) return MakeSprite(std::move(art).value(), name);
    }
    return MakeSprite(generate(), name);
}

// ArtworkOr takes a plain function pointer without arguments, so the size is fixed in this
// wrapper.
engine::Image GeneratedSpinner() {
    return MakeSpinnerImage(kSpinnerPixels);
}
engine::Image GeneratedSky() {
    return MakeGradientImage(64, kSkyBottom, kSkyTop);
}

engine::RectTransform& AddRect(engine::SceneObject& o, engine::Vec2 position, engine::Vec2 size) {
    auto& rect = o.AddBehaviour<engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeOffset(size);
    return rect;
}

// Home's own background, from the sprite library when there is one: Home then finds it decoded
// and uploaded, and no CPU copy of it is held through the splash.
engine::SpritePtr Background(const engine::Runtime& runtime) {
    // No library, or a null sprite from it, leads on to the packaged file and then to the
    // gradient.
    if (auto* library = runtime.app().Find<engine::SpriteLibrary>())
        if (engine::SpritePtr shared = library->Load(kBackgroundArtwork)) return shared;
    return ArtworkOr(runtime, kBackgroundArtwork, "splash_background", GeneratedSky);
}

void AddBackground(engine::SceneObject& root, const engine::Runtime& runtime) {
    engine::SceneObject& background = root.CreateChild("Background");
    auto& rect = AddRect(background, {0, 0}, {0, 0});
    // With the anchors on the parent's opposite corners, the size offset of zero makes the
    // background fill the canvas.
    rect.SetAnchors({0, 0}, {1, 1});
    auto& image = background.AddBehaviour<engine::UIImage>();
    image.SetSprite(Background(runtime));
    image.SetRaycastTarget(false);
}

void AddTitle(engine::SceneObject& root) {
    engine::SceneObject& title = root.CreateChild("Title");
    AddRect(title, {0, 260}, {1800, 320});
    auto& text = title.AddBehaviour<engine::UIText>();
    text.SetText(kTitle);
    text.SetFontSize(200);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::ColorFromHex("#3a4a8c"));
    text.SetRaycastTarget(false);
}

engine::SceneObject& AddLoading(engine::SceneObject& root, const engine::Runtime& runtime) {
    engine::SceneObject& loading = root.CreateChild("Loading");
    AddRect(loading, {0, -380}, {220, 220});
    auto& image = loading.AddBehaviour<engine::UIImage>();
    image.SetSprite(ArtworkOr(runtime, kLoadingArtwork, "loading", GeneratedSpinner));
    // The rect is square; packaged artwork of another shape is fitted into it without being
    // stretched.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return loading;
}

// Softens a dot's edge over one pixel. For a radius of 21.76 the result is 1 up to a distance of
// 21.26, 0.5 at 21.76 and 0 from 22.26 on.
float Coverage(float distance, float radius) {
    return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

}  // namespace

// Has to name the same path that Background loads, or the picture loaded ahead is not the one the
// first frame draws.
std::vector<std::string> SplashFirstFramePictures() {
    return {kBackgroundArtwork};
}

engine::Image MakeSpinnerImage(int size) {
    engine::Image image = engine::MakeImage(size, size);
    if (!engine::HasValidSize(image)) return image;
    // For 256 pixels the centre is 128, the ring 92.16 and the dot radius 21.76. The dots reach
    // 113.92 from the centre, so they stay inside the picture, and neighbours, about 70 apart, do
    // not touch.
    const float centre = size / 2.0f;
    const float ring = size * 0.36f;
    const float dotRadius = size * 0.085f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float alpha = 0;
            for (int i = 0; i < kSpinnerDots; ++i) {
                // Counter-clockwise from the top, fading: the head leads the spin.
                const float angle = std::numbers::pi_v<float> / 2 +
                                    2 * std::numbers::pi_v<float> * i / kSpinnerDots;
                // The half pixel measures from the pixel's middle. Row 0 is the bottom one, so a
                // positive sine lies towards the top.
                const float dx = x + 0.5f - (centre + ring * std::cos(angle));
                const float dy = y + 0.5f - (centre + ring * std::sin(angle));
                // Drops by 0.1 a dot, from 1.0 for the head to 0.3 for the last of the eight.
                const float strength = 1.0f - 0.8f * i / kSpinnerDots;
                // The maximum, unlike a sum, cannot exceed 1, so the alpha fits a byte.
                alpha = std::max(alpha, strength * Coverage(std::hypot(dx, dy), dotRadius));
            }
            const auto a = static_cast<std::uint8_t>(std::lround(alpha * 255));
            // Clear pixels carry the dot's color too, so filtering at an edge mixes in no other
            // color.
            engine::SetPixel(image, x, y, {kDot[0], kDot[1], kDot[2], a});
        }
    }
    return image;
}

engine::Image MakeGradientImage(int height, engine::Rgba bottom, engine::Rgba top) {
    engine::Image image = engine::MakeImage(1, height);
    if (!engine::HasValidSize(image)) return image;
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 gives the last row exactly the top color. A single row would
        // divide by zero, so it takes the bottom color.
        const float t = height > 1 ? static_cast<float>(y) / (height - 1) : 0;
        engine::Rgba c{};
        // The channels are subtracted as ints, so a falling one works. Red goes from 255 to 196
        // over 64 rows: row 21 has t = 1/3 and gets 235.
        for (int k = 0; k < 4; ++k)
            c[k] = static_cast<std::uint8_t>(std::lround(bottom[k] + (top[k] - bottom[k]) * t));
        engine::SetPixel(image, 0, y, c);
    }
    return image;
}

void BuildSplashScene(engine::Scene& scene, std::vector<StartupSlice> preload,
                      std::function<void()> handOver) {
    engine::SceneObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddBehaviour<engine::RectTransform>();
    canvas.AddBehaviour<engine::UIRoot>();
    AddBackground(canvas, scene.runtime());
    AddTitle(canvas);
    engine::SceneObject& loading = AddLoading(canvas, scene.runtime());

    engine::SceneObject& splash = scene.CreateRoot("SplashScreen");
    // Its creation starts the analytics sink and the language manager.
    auto& screen = splash.AddBehaviour<SplashScreen>();
    // These fields are set after the behaviour exists, so nothing it does during its creation can
    // rely on them.
    screen.loading = engine::Handle<engine::SceneObject>(loading);
    screen.preload = std::move(preload);
    screen.handOver = std::move(handOver);
}
