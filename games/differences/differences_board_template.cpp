/*
 * Builds the board's scene: backdrop, title, two framed pictures, the magnifier, the row of
 * markers and the back button. The helpers each build one part, and the template at the end
 * connects the parts to DifferencesGame and PicturePairFit through their handles. The pictures
 * must sit below the root, because the board's OnCreate collects them from its children; their
 * sprites come later, in its Init.
 */
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "games/differences/difference_spot_targets.h"
#include "games/differences/differences_game.h"
#include "games/differences/differences_picture.h"
#include "games/differences/differences_templates.h"
#include "games/differences/magnifier.h"
#include "games/differences/picture_pair_fit.h"
#include "games/differences/pop_in.h"
#include "games/game_hands.h"
#include "popups/popup_look.h"
#include "shell/button_kit.h"

namespace {

using Dir = ScreenController::Direction;

// As many as the largest DifferenceCount. The board sizes progressFound from its markers, so this
// is also the number of slots that can be found.
constexpr int kMarkers = 7;
constexpr float kMarker = 130, kMarkerGap = 36;
constexpr engine::Color kFoundColor{0.30f, 0.80f, 0.36f, 1};

// The path is copied into a string the lambda owns, so the template does not depend on the
// caller's pointer when it is built.
engine::TemplateRef MarkTemplate(const char* name, const char* sprite, float size) {
    const std::string path = sprite;
    return engine::MakeTemplate(name, [path, size](engine::SceneObject& root) {
        ui::RectOf(root).SetSizeOffset({size, size});
        auto& image = root.AddBehaviour<engine::UIImage>();
        image.SetSprite(ui::Sprite(path));
        // Taps go through to the picture, so a found difference can be tapped again.
        image.SetRaycastTarget(false);
        root.AddBehaviour<PopIn>();
    });
}

// Returns the image, whose parent is the frame. The template relies on that when it hands the
// frames to PicturePairFit, so nothing may be put between the two.
engine::UIImage& Picture(engine::SceneObject& area, const char* name,
                         DifferencesPicture::Version version) {
    engine::SceneObject& frame =
        ui::Rect(area, std::string("Frame") + name, ui::Place::Center({}, {1000, 750}));
    // Negative margins let the border reach 26 units beyond the picture on each side. It takes no
    // taps, so only the picture itself answers.
    popup_look::Shape(frame, "Border", ui::Place::Fill(-26, -26, -26, -26), ui::look::kWhite, 40)
        .SetRaycastTarget(false);
    engine::UIImage& image = ui::Image(frame, std::string("Picture") + name, ui::Place::Fill(), "");
    auto& button = image.object().AddBehaviour<DifferencesPicture>();
    button.image = &image;
    button.version = version;
    image.object().AddBehaviour<DifferenceSpotTargets>();
    return image;
}

// Starts invisible, and its group lets taps through to the picture below it.
Magnifier& AddMagnifier(engine::SceneObject& area) {
    engine::SceneObject& glass = ui::Rect(area, "Magnifier", ui::Place::Center({}, {300, 300}));
    auto& group = glass.AddBehaviour<engine::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    ui::Image(glass, "Glass", ui::Place::Fill(), "ui/differences/magnifier")
        .SetRaycastTarget(false);
    return glass.AddBehaviour<Magnifier>();
}

void Markers(engine::SceneObject& root, DifferencesGame& board) {
    // Seven markers and six gaps: 7 * 130 + 6 * 36 = 1126, which makes the band 1216 wide and 190
    // high.
    const float width = kMarkers * kMarker + (kMarkers - 1) * kMarkerGap;
    // Shrinks with the screen where seven markers are wider than it (portrait).
    engine::SceneObject& band =
        ui::Rect(root, "Progress", ui::Place::At({0.5f, 0}, {0, 150}, {width + 90, kMarker + 60}));
    band.AddBehaviour<FitToParent>();
    popup_look::Shape(band, "MarkerBand", ui::Place::Fill(), ui::look::kWhite, 95)
        .SetRaycastTarget(false);
    for (int i = 0; i < kMarkers; ++i) {
        // Centres run from -563 + 65 = -498 in steps of 166 up to 498, so the row is centred on
        // the band.
        const float x = -width / 2 + kMarker / 2 + i * (kMarker + kMarkerGap);
        engine::UIImage& marker =
            ui::Image(band, "Marker_" + std::to_string(i + 1),
                      ui::Place::Center({x, 0}, {kMarker, kMarker}), "ui/differences/marker");
        marker.SetRaycastTarget(false);
        // Left to right, since the board colors markers in this order and ShowMarkers measures the
        // step between the first two.
        board.progressMarkers.emplace_back(&marker);
    }
}

}  // namespace

engine::TemplateRef DifferencesBoardTemplate() {
    return engine::MakeTemplate("Differences", [](engine::SceneObject& root) {
        ui::RectOf(root).SetAnchors({0, 0}, {1, 1});
        ui::RectOf(root).SetSizeOffset({0, 0});
        auto& board = root.AddBehaviour<DifferencesGame>();
        // ChangeScreen is called with an exit only; these entries tell which screen it leads to
        // and which way the change moves. The names must match those of the screen templates.
        board.screenChangePresets = {{ScreenExit::Back, {"DifferencesOptions", Dir::right}},
                                     {ScreenExit::Next, {"DifferencesEnd", Dir::left}}};
        board.progressRightColor = kFoundColor;
        board.clickRightTemplate = MarkTemplate("FoundMark", "ui/differences/mark_found", 210);
        board.clickWrongTemplate = MarkTemplate("MissMark", "ui/differences/mark_miss", 140);

        ui::Backdrop(root, "ui/differences/bg_differences");
        popup_look::ScreenTitle(root, "differences", -170, 180);

        engine::SceneObject& area =
            ui::Rect(root, "Pictures", ui::Place::Fill(ui::look::kEdge, 270, ui::look::kEdge, 280));
        engine::UIImage& a = Picture(area, "A", DifferencesPicture::Version::A);
        engine::UIImage& b = Picture(area, "B", DifferencesPicture::Version::B);
        board.versionA = &a;
        board.versionB = &b;
        auto& fit = area.AddBehaviour<PicturePairFit>();
        // The frames are fitted rather than the images, so each border moves and scales with its
        // picture.
        fit.left = &ui::RectOf(*a.object().parent());
        fit.right = &ui::RectOf(*b.object().parent());
        fit.aspectSource = &a;
        fit.hint = &AddMagnifier(area);
        // Alternating sides, away from the pictures' edges.
        fit.hintStops = {{0, {-0.19f, 0.28f}}, {1, {-0.21f, -0.22f}}, {0, {0.24f, -0.28f}},
                         {1, {0.23f, 0.25f}},  {0, {0.04f, 0.04f}},   {1, {0.02f, 0.07f}}};
        Markers(root, board);

        // A handle instead of a pointer: a press that arrives after the board is gone does
        // nothing.
        engine::Handle<DifferencesGame> self(&board);
        ui::BackButton(root, engine::Handle<UIBehaviour>(&board), [self] {
            if (self) self->ChangeScreen(ScreenExit::Back);
        });
        AddDifferencesHand(board);
    });
}
