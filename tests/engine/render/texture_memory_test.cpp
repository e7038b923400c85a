// Textures that can be loaded again give up their CPU pixels once on the GPU, and get them back,
// to keep, the first time anything reads or writes them.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"
#include "gl_test_context.h"

namespace engine {
namespace {

Image Checker(int size) {
    Image image = MakeImage(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            SetPixel(image, x, y, {std::uint8_t(x * 10), std::uint8_t(y * 10), 7, 255});
    return image;
}

TEST(TextureMemoryTest, DecodedPixelsMoveIn) {
    Image image = Checker(4);
    const std::uint8_t* bytes = image.rgba.data();
    Texture texture(std::move(image));
    EXPECT_EQ(texture.data(), bytes);  // no copy made
    EXPECT_EQ(texture.GetPixel(3, 2), (Color32{30, 20, 7, 255}));
}

TEST(TextureMemoryTest, DroppedPixelsComeBackOnARead) {
    struct Case {
        const char* name;
        std::function<Color32(Texture&)> read;
    };
    const Case cases[] = {
        {"GetPixel", [](Texture& t) { return t.GetPixel(2, 1); }},
        {"ToImage",
         [](Texture& t) {
             const Rgba p = GetPixel(t.ToImage(), 2, 1);
             return Color32{p[0], p[1], p[2], p[3]};
         }},
        {"data",
         [](Texture& t) {
             const std::uint8_t* p = t.data() + (1 * 4 + 2) * 4;
             return Color32{p[0], p[1], p[2], p[3]};
         }},
    };
    for (const Case& c : cases) {
        Texture texture(Checker(4));
        int reloads = 0;
        texture.DropPixelsAfterUpload([&reloads] {
            ++reloads;
            return Checker(4);
        });
        texture.OnUploaded();
        EXPECT_TRUE(texture.pixelsDropped()) << c.name;
        EXPECT_TRUE(texture.IsOpaque()) << c.name;  // worked out before the drop
        EXPECT_EQ(reloads, 0) << c.name;
        EXPECT_EQ(c.read(texture), (Color32{20, 10, 7, 255})) << c.name;
        EXPECT_EQ(reloads, 1) << c.name;
        texture.OnUploaded();  // read once: kept from now on
        EXPECT_FALSE(texture.pixelsDropped()) << c.name;
    }
}

TEST(TextureMemoryTest, ReadBeforeTheUploadKeepsThePixels) {
    Texture texture(Checker(4));
    texture.DropPixelsAfterUpload([] { return Checker(4); });
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{0, 0, 7, 255}));  // a reference map, say
    texture.OnUploaded();
    EXPECT_FALSE(texture.pixelsDropped());
}

TEST(TextureMemoryTest, TexturesWithoutASourceKeepTheirPixels) {
    Texture painted(Checker(4));
    painted.OnUploaded();
    EXPECT_FALSE(painted.pixelsDropped());
    EXPECT_EQ(painted.GetPixel(1, 1), (Color32{10, 10, 7, 255}));
}

TEST(TextureMemoryTest, ASourceThatNoLongerMatchesReadsClearAndIsLogged) {
    LogCapture log;
    Texture texture(Checker(4));
    texture.SetName("ui/gone");
    texture.DropPixelsAfterUpload([] { return Checker(2); });
    texture.OnUploaded();
    EXPECT_EQ(texture.GetPixel(1, 1), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(texture.byteSize(), 64u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ui/gone"));
}

// Art from the content folder, drawn once, no longer has its pixels on the CPU; a read brings
// back the same pixels.
using test::GlTest;

TEST_F(GlTest, ContentSpritesKeepNoCpuCopyOnceDrawn) {
    Resources resources(PLAYPACKS_CONTENT_DIR);
    SpriteLibrary library(resources);
    SpritePtr drawn = library.Load("ui/common/btn_settings");
    ASSERT_TRUE(drawn);
    test::AddQuad(list, 0, 0, 10, 10, {255, 255, 255, 255}, drawn->texture());
    DrawAndRead();
    EXPECT_TRUE(drawn->texture()->pixelsDropped());
    auto original = resources.LoadImage("ui/common/btn_settings");
    ASSERT_TRUE(original);
    EXPECT_EQ(drawn->texture()->ToImage().rgba, original->rgba);
}

}  // namespace
}  // namespace engine
