/*
 * Loads the stored paintings whose thumbnails can be read, lays out one button for each, and runs
 * the full-screen show. Init fills paintings_ and sprites_ in step, so one index serves the grid,
 * Open and the show. While showing_ is set, OnFrame counts the time and moves on to the next
 * painting.
 */
#include "games/paint/gallery_screen.h"

#include "audio/bgm.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "games/paint/gallery_rules.h"
#include "prefs/app_prefs.h"
#include "shell/button_kit.h"
#include "shell/ui_build.h"

namespace {

constexpr engine::Vec2 kCell{560, 560};

}  // namespace

void GalleryScreen::Init(ScreenController* owner) {
    BasicScreen::Init(owner);
    if (BGM* music = BGM::Of(runtime())) music->SetState(BGM::State::Home);
    const paint::PaintingStore store(AppPrefs::Of(runtime()).Store());
    paintings_.clear();
    // Only the paintings whose thumbnail shows: a damaged entry stays in the store untouched.
    for (paint::ListedPainting& listed : paint::NewestFirst(store.List())) {
        std::string why;
        auto thumb = store.LoadThumbnail(listed.painting, &why);
        if (!thumb) {
            engine::LogWarning("Gallery: no thumbnail for " + listed.painting.pack + " " +
                               std::to_string(listed.painting.picture) +
                               (why.empty() ? "" : ": " + why) + "; left out.");
            continue;
        }
        // The sprite's name is read from listed, so this has to come before listed is moved from
        // below.
        sprites_.push_back(SpriteOf(std::move(*thumb), paint::SaveKeysFor(listed.painting).thumb));
        paintings_.push_back(std::move(listed));
    }
    // StartShow does nothing on an empty list, so its button goes too.
    if (showButton) showButton->SetActive(!paintings_.empty());
    if (!grid) return;
    engine::Handle<GalleryScreen> self(this);
    for (std::size_t i = 0; i < paintings_.size(); ++i) {
        engine::SceneObject& cell =
            ui::Rect(*grid, "Painting_" + std::to_string(i + 1), ui::Place::At({0, 1}, {}, kCell));
        engine::Button& button = ui::PushButton(cell, "Button", ui::Place::Fill(), "",
                                                engine::Handle<UIBehaviour>(this),
                                                ui::ClickSound::Click, [self, i] {
                                                    if (self) self->Open(i);
                                                });
        // The button's own image serves as the frame: in a cell of 560 the white paper takes 532
        // and leaves 14 of ink at each edge, and the picture takes 512.
        button.object().GetBehaviour<engine::UIImage>()->SetColor(ui::look::kInk);
        ui::Panel(button.object(), "Paper", ui::Place::Fill(14, 14, 14, 14), ui::look::kWhite)
            .SetRaycastTarget(false);
        engine::UIImage& picture =
            ui::Image(button.object(), "Picture", ui::Place::Fill(24, 24, 24, 24), "");
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        picture.SetSprite(sprites_[i]);
    }
}

engine::SpritePtr GalleryScreen::SpriteOf(engine::Image image, const std::string& name) {
    auto texture = engine::Texture::FromImage(std::move(image));
    // The size comes from the texture because the image has already been moved into it.
    return std::make_shared<const engine::Sprite>(
        texture, engine::RectF{0, 0, float(texture->width()), float(texture->height())},
        engine::Vec2{0.5f, 0.5f}, 100.0f, name);
}

void GalleryScreen::Open(std::size_t index) {
    if (index >= paintings_.size()) return;
    const paint::SavedPainting& p = paintings_[index].painting;
    ChangeScreen(ScreenExit::Next, {.pack = PackId(p.pack), .picture = PictureNumber(p.picture)});
}

// The index must be below paintings_.size(): StartShow turns an empty list away and OnFrame wraps
// the index.
void GalleryScreen::ShowPainting(std::size_t index) {
    showIndex_ = index;
    showTime_ = 0;
    const paint::PaintingStore store(AppPrefs::Of(runtime()).Store());
    const paint::SavedPainting& p = paintings_[index].painting;
    // The whole painting where it reads; its thumbnail otherwise.
    paint::PaintingLoad load = store.Load(p);
    shown_ = load.pixels ? SpriteOf(std::move(*load.pixels), paint::SaveKeysFor(p).painting)
                         : sprites_[index];
    if (showPicture) showPicture->SetSprite(shown_);
}

void GalleryScreen::StartShow() {
    if (paintings_.empty() || !show) return;
    showing_ = true;
    show->SetActive(true);
    ShowPainting(0);
}

void GalleryScreen::StopShow() {
    showing_ = false;
    shown_.reset();
    if (show) show->SetActive(false);
}

void GalleryScreen::OnFrame() {
    if (!showing_) return;
    // Asks again on each frame, so the show's timer keeps running while nobody touches the screen.
    runtime().RequestNextFrame();
    showTime_ += clock().deltaTime();
    // With three paintings the index runs 0, 1, 2 and back to 0; a single painting is loaded
    // afresh each time.
    if (showTime_ >= kShowSeconds) ShowPainting((showIndex_ + 1) % paintings_.size());
}
