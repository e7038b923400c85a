// The paint screen's helping hand taps a colour, then a part of the picture still white.
#include "engine/core/scene_object.h"
#include "games/paint/paint_brush_controller.h"
#include "paint_fixture.h"
#include "shell/hand_targets.h"
#include "shell/helping_hand.h"

namespace {

TEST_F(PaintFixture, TheHelpingHandTapsAColourThenAWhitePartOfThePicture) {
    GamePaint& g = OpenPaint();
    HelpingHand* helper = g.object().Find("HelpingHand")->GetBehaviour<HelpingHand>();
    ASSERT_NE(helper, nullptr);
    int frames = 0;
    // Gives up after 600 frames, ten seconds, so a hand that never comes fails the test instead of
    // hanging it.
    while (!helper->showing() && frames < 600) {
        runtime.RunFrame(1.0 / 60.0);
        ++frames;
    }
    ASSERT_TRUE(helper->showing());
    EXPECT_GT(frames, 4 * 60) << "only after a spell without progress";
    for (int i = 0; i < 80; ++i) runtime.RunFrame(1.0 / 60.0);  // come in, pressing
    // The second brush, because the first is already chosen when the screen opens.
    const auto colour = CentreOf(g.palette->brushes[1]->root.get());
    ASSERT_TRUE(colour);
    EXPECT_LT((helper->image->object().position() - *colour).Length(), 2);
    for (int i = 0; i < 90; ++i) runtime.RunFrame(1.0 / 60.0);  // on to the picture, pressing
    const engine::Vec3 at = helper->image->object().position();
    const auto* camera = runtime.app().Find<engine::Camera>();
    // The hand's place goes from world to screen to texture pixel; the result is empty when the
    // point is off the picture.
    const auto pixel = g.paintComponent->PixelAtScreenPoint(camera->WorldToScreenPoint(at));
    ASSERT_TRUE(pixel) << "on the picture";
    // Opaque white is a fillable spot with no paint yet, so the hand points at neither an outline
    // nor a part already coloured.
    EXPECT_EQ(Pixel(g, int(pixel->x), int(pixel->y)), (engine::Color32{255, 255, 255, 255}));
}

}  // namespace
