/*
 * Draws small lists through the renderer and checks the pixels read back, along with its counts of
 * draw calls, uploads and cached textures. Most tests fill the fixture's list and call
 * DrawAndRead, which draws it to the screen and reads it; the fixture's camera makes one world
 * unit one pixel. The render target tests use a target of their own instead. Probes often sit just
 * inside and just outside an edge, so a shift of one pixel fails. The upload counts add up over
 * the frames of a test.
 */
#include "engine/render/gl/gl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "gl_test_context.h"

namespace engine::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

TEST_F(GlTest, ColoredQuadsLandOnTheirRectangles) {
    AddQuad(list, 4, 4, 20, 20, kRed);
    AddQuad(list, 30, 36, 50, 60, kBlue);
    const Image image = DrawAndRead();
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, height);
    // Rows are bottom-up: y = 5 is near the bottom, where the red quad is.
    EXPECT_TRUE(Near(PixelAt(image, 5, 5), kRed));
    EXPECT_TRUE(Near(PixelAt(image, 19, 19), kRed));
    // A pixel belongs to a quad when its centre does: pixel 19 has its centre at 19.5, inside
    // 4..20, while pixel 20 has its own at 20.5, outside.
    EXPECT_TRUE(Near(PixelAt(image, 20, 20), kBlack));
    EXPECT_TRUE(Near(PixelAt(image, 40, 50), kBlue));
    EXPECT_TRUE(Near(PixelAt(image, 40, 30), kBlack));
    EXPECT_TRUE(Near(PixelAt(image, 40, 10), kBlack));
}

TEST_F(GlTest, TextureIsMultipliedByVertexColor) {
    // 2×2 texture: bottom row red, green; top row blue, white. Point sampling, one texel each.
    auto texture = Texture::Create(2, 2);
    // Each texel covers 32 by 32 pixels, and point sampling keeps its colour pure up to the
    // border, so a probe anywhere inside gives an exact product.
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixel(0, 0, {255, 0, 0, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 255});
    texture->SetPixel(0, 1, {0, 0, 255, 255});
    texture->SetPixel(1, 1, {255, 255, 255, 255});
    // Three different factors show a mixed-up channel: the white texel returns 255, 128, 64
    // itself, and the green one keeps only 128.
    AddQuad(list, 0, 0, 64, 64, {255, 128, 64, 255}, texture);
    const Image image = DrawAndRead();
    struct Case {
        int x, y;
        Color32 expected;
    };
    for (const Case& c : {Case{10, 10, {255, 0, 0, 255}}, Case{50, 10, {0, 128, 0, 255}},
                          Case{10, 50, {0, 0, 64, 255}}, Case{50, 50, {255, 128, 64, 255}}})
        EXPECT_TRUE(Near(PixelAt(image, c.x, c.y), c.expected)) << "at " << c.x << "," << c.y;
}

TEST_F(GlTest, StraightAlphaBlendsOverWhatIsBelow) {
    list.clearColor = {1, 1, 1, 1};
    AddQuad(list, 0, 0, 32, 64, {255, 0, 0, 128});
    AddQuad(list, 32, 0, 64, 64, {0, 0, 255, 64});
    AddQuad(list, 32, 0, 64, 64, {0, 0, 0, 0});  // fully transparent: no effect
    const Image image = DrawAndRead();
    // Alpha 128 leaves 127/255 of the white, so green and blue fall to 127 while red stays 255.
    // Alpha 64 leaves 191 in the same way. The result's own alpha stays 255.
    EXPECT_TRUE(Near(PixelAt(image, 16, 32), {255, 127, 127, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 48, 32), {191, 191, 255, 255}));
}

TEST_F(GlTest, RenderTargetIsReadBackBottomUpWithCoverageAlpha) {
    RenderTexture target(256, 256);
    DrawList snapshot;
    Camera cam;
    cam.SetScreenSize(256, 256);
    // Half the height is 128 and the camera looks at the origin, so world -128..128 fills the
    // target and a pixel is the world position plus 128. The green quad thus covers rows 0 to 127.
    cam.orthographicSize = 128;
    cam.position = {0, 0, -10};
    snapshot.viewProjection = cam.viewProjection();
    snapshot.clearColor = {0, 0, 0, 0};
    AddQuad(snapshot, -128, -128, 128, 0, {0, 255, 0, 255});  // bottom half
    AddQuad(snapshot, 0, 0, 128, 128, {255, 0, 0, 128});      // top right, half covered
    renderer->DrawToTarget(snapshot, target);
    const Image image = renderer->ReadPixels(target);
    ASSERT_EQ(image.width, 256);
    ASSERT_EQ(image.height, 256);
    ASSERT_EQ(image.rgba.size(), 256u * 256u * 4u);
    EXPECT_TRUE(Near(PixelAt(image, 10, 10), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 250, 127), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 10, 200), {0, 0, 0, 0}));
    // Over a clear target, red is scaled by its alpha to 128, but the alpha itself must be stored
    // as 128. Scaling it too would give about 64.
    EXPECT_TRUE(Near(PixelAt(image, 200, 200), {128, 0, 0, 128}));
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);  // same material, texture and clip
}

TEST_F(GlTest, ReadingATargetNeverDrawnGivesNothing) {
    RenderTexture target(16, 16);
    // The result is empty rather than 16 by 16 blank pixels, so a caller can tell the two apart.
    EXPECT_TRUE(renderer->ReadPixels(target).rgba.empty());
}

TEST_F(GlTest, ChangedRowsAloneAreUploadedAgain) {
    auto texture = Texture::Create(4, 64);
    texture->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, kWhite);
    // The texture has 64 rows over 64 pixels, so a texture row and the screen row of the same
    // number are one.
    AddQuad(list, 0, 0, 64, 64, kWhite, texture);
    Image image = DrawAndRead();
    EXPECT_TRUE(Near(PixelAt(image, 30, 11), kWhite));
    // The first upload sends the whole texture and counts as full; its 64 rows are not added to
    // rowsUploaded.
    EXPECT_EQ(renderer->uploadStats().fullUploads, 1u);
    EXPECT_EQ(renderer->uploadStats().rowsUploaded, 0u);

    for (int y = 10; y <= 12; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, kBlue);
    image = DrawAndRead();
    EXPECT_TRUE(Near(PixelAt(image, 30, 11), kBlue));
    EXPECT_TRUE(Near(PixelAt(image, 30, 13), kWhite));
    EXPECT_TRUE(Near(PixelAt(image, 30, 9), kWhite));
    EXPECT_EQ(renderer->uploadStats().fullUploads, 1u);
    // Rows 10, 11 and 12 make three. Rows 9 and 13 were probed above because they border the
    // range.
    EXPECT_EQ(renderer->uploadStats().rowsUploaded, 3u);
    EXPECT_FALSE(texture->hasDirtyRows());

    DrawAndRead();  // nothing changed: nothing sent
    EXPECT_EQ(renderer->uploadStats().rowsUploaded, 3u);
    EXPECT_EQ(renderer->uploadStats().partialUploads, 1u);
}

// A picture written into a texture already on the GPU is sent alone, as a rectangle, even when
// the texture gave up its CPU pixels (an atlas page filled a picture at a time).
TEST_F(GlTest, AWrittenRegionAloneIsSentWithoutBringingThePixelsBack) {
    auto white = [] {
        Image image = MakeImage(64, 64);
        std::fill(image.rgba.begin(), image.rgba.end(), std::uint8_t{255});
        return image;
    };
    auto texture = Texture::FromImage(white());
    texture->SetFilterMode(FilterMode::Point);
    // Counts calls of the callback that supplies the pixels again; it must still be 0 at the end.
    int reloads = 0;
    texture->DropPixelsAfterUpload([&] {
        ++reloads;
        return white();
    });
    AddQuad(list, 0, 0, 64, 64, kWhite, texture);
    // The pixels are dropped only once they are uploaded, so a frame has to be drawn before the
    // region is written.
    DrawAndRead();
    ASSERT_TRUE(texture->pixelsDropped());

    Image blue = MakeImage(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) SetPixel(blue, x, y, {0, 0, 255, 255});
    ASSERT_TRUE(texture->WriteRegion(20, 10, blue));
    // Columns 62..65 would pass the width of 64. The write is refused as a whole and queues
    // nothing, so one region is still pending.
    EXPECT_FALSE(texture->WriteRegion(62, 10, blue)) << "past the right edge";
    EXPECT_EQ(texture->pendingRegions().size(), 1u);
    const Image image = DrawAndRead();
    struct Case {
        int x, y;
        Color32 expected;
    };
    // The picture covers x 20..23 and y 10..12. The first two probes are opposite corners of it,
    // the other four lie one pixel outside each side.
    for (const Case& c : {Case{20, 10, kBlue}, Case{23, 12, kBlue}, Case{24, 11, kWhite},
                          Case{19, 11, kWhite}, Case{21, 13, kWhite}, Case{21, 9, kWhite}})
        EXPECT_TRUE(Near(PixelAt(image, c.x, c.y), c.expected)) << "at " << c.x << "," << c.y;
    EXPECT_EQ(renderer->uploadStats().fullUploads, 1u);
    EXPECT_EQ(renderer->uploadStats().partialUploads, 1u);
    EXPECT_EQ(renderer->uploadStats().rowsUploaded, 3u);
    EXPECT_TRUE(texture->pendingRegions().empty());
    EXPECT_TRUE(texture->pixelsDropped());
    EXPECT_EQ(reloads, 0);
}

TEST_F(GlTest, DeadTexturesLeaveTheCache) {
    auto texture = Texture::Create(2, 2);
    AddQuad(list, 0, 0, 8, 8, kWhite, texture);
    DrawAndRead();
    EXPECT_EQ(renderer->cachedTextures(), 1u);
    // The list and the test both let go of the texture, and another frame is drawn before
    // counting. A cache that kept the texture alive itself would still report 1.
    list.Clear();
    texture.reset();
    DrawAndRead();
    EXPECT_EQ(renderer->cachedTextures(), 0u);
}

TEST_F(GlTest, ClipRectScissorsInWorldUnits) {
    // The quad fills the window, so black outside the clip comes from the clip alone. Its four
    // numbers are left, bottom, right and top: pixels 16..31 by 8..39 stay red.
    AddQuad(list, 0, 0, 64, 64, kRed, nullptr, nullptr, ClipRect{16, 8, 32, 40});
    const Image image = DrawAndRead();
    EXPECT_TRUE(Near(PixelAt(image, 16, 8), kRed));
    EXPECT_TRUE(Near(PixelAt(image, 31, 39), kRed));
    EXPECT_TRUE(Near(PixelAt(image, 15, 20), kBlack));
    EXPECT_TRUE(Near(PixelAt(image, 32, 20), kBlack));
    EXPECT_TRUE(Near(PixelAt(image, 20, 40), kBlack));
    EXPECT_TRUE(Near(PixelAt(image, 20, 7), kBlack));
}

TEST_F(GlTest, LayerMaskSkipsOtherLayers) {
    AddQuad(list, 0, 0, 32, 64, kRed, nullptr, nullptr, std::nullopt, 0);
    AddQuad(list, 32, 0, 64, 64, kBlue, nullptr, nullptr, std::nullopt, 5);
    // Bit n of the mask admits layer n. Only bit 5 is set, so the item on layer 0 is skipped and
    // costs no draw call.
    list.layerMask = 1 << 5;
    const Image image = DrawAndRead();
    EXPECT_TRUE(Near(PixelAt(image, 16, 32), kBlack));
    EXPECT_TRUE(Near(PixelAt(image, 48, 32), kBlue));
    EXPECT_EQ(renderer->drawCallsLastFrame(), 1);
}

}  // namespace
}  // namespace engine::test
