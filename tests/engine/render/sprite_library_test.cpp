#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/png.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SpriteLibraryTest : public ::testing::Test {
  protected:
    SpriteLibraryTest()
        : root_(fs::temp_directory_path() / ("pp-sprites-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        Image image;
        image.width = 2;
        image.height = 2;
        image.rgba.assign(16, 255);
        auto png = EncodePng(image);
        std::ofstream(root_ / "good.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
        std::ofstream(root_ / "cut.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png->data()), 20);
    }
    ~SpriteLibraryTest() override { fs::remove_all(root_); }

    void Write(const char* name, int w, int h, Rgba color) {
        Image image = MakeImage(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) SetPixel(image, x, y, color);
        ASSERT_TRUE(SavePngFile(root_ / name, image));
    }

    fs::path root_;
};

struct LookupCase {
    const char* path;
    bool found;
    const char* logged;  // the warning that names the problem, or "" for none
};

TEST_F(SpriteLibraryTest, EachBadPictureIsLoggedOnceHoweverOftenItIsAskedFor) {
    const LookupCase cases[] = {
        {"good", true, ""},
        {"missing", false, "SpriteLibrary: no picture \"missing\""},
        {"cut", false, "Resources: cut.png:"},
    };
    Resources resources(root_);
    // Decoded ahead on a worker or not, each is found, or named once, alike.
    for (const bool prefetched : {false, true}) {
        SpriteLibrary library(resources);
        for (const LookupCase& c : cases) {
            LogCapture log;
            if (prefetched) library.Prefetch({c.path});
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(library.Load(c.path) != nullptr, c.found) << c.path << prefetched;
            library.ReleaseUnused();
            EXPECT_EQ(library.Load(c.path) != nullptr, c.found) << c.path << prefetched;
            EXPECT_EQ(log.Count(LogLevel::Warning), c.logged[0] ? 1 : 0) << c.path << prefetched;
            if (c.logged[0]) {
                EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.path << prefetched;
            }
        }
    }
}

TEST_F(SpriteLibraryTest, APicturePrefetchedLoadsItsPixelsAndIsTakenOnlyOnce) {
    Write("swatch.png", 3, 2, {255, 0, 0, 255});
    Resources resources(root_);
    SpriteLibrary library(resources);
    library.Prefetch({"swatch", "swatch", "missing"});
    SpritePtr sprite = library.Load("swatch");
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->texture()->width(), 3);
    ASSERT_EQ(sprite->texture()->height(), 2);
    EXPECT_EQ(sprite->texture()->GetPixel(2, 1), (Color32{255, 0, 0, 255}));
    // Once released, the picture is read from its file again, not from what was decoded ahead.
    Write("swatch.png", 3, 2, {0, 0, 255, 255});
    sprite.reset();
    library.ReleaseUnused();
    sprite = library.Load("swatch");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->GetPixel(2, 1), (Color32{0, 0, 255, 255}));
}

TEST_F(SpriteLibraryTest, AnAtlasGroupSharesOnePageAndKeepsLargeOrBadPicturesApart) {
    Write("red.png", 2, 2, {255, 0, 0, 255});
    Write("green.png", 3, 1, {0, 255, 0, 255});
    Write("wide.png", SpriteLibrary::kAtlasLargest + 1, 1, {0, 0, 255, 255});
    Resources resources(root_);
    SpriteLibrary library(resources);
    LogCapture log;
    library.AddAtlasGroup({"red", "green", "wide", "cut", "missing"});
    SpritePtr red = library.Load("red"), green = library.Load("green");
    ASSERT_TRUE(red && green);
    EXPECT_EQ(red->texture(), green->texture());
    EXPECT_EQ(red->name(), "red");
    EXPECT_EQ(red->size(), (Vec2{2, 2}));
    EXPECT_EQ(green->size(), (Vec2{3, 1}));
    const SpritePtr wide = library.Load("wide");
    ASSERT_TRUE(wide);
    EXPECT_NE(wide->texture(), red->texture());
    EXPECT_EQ(wide->texture()->width(), SpriteLibrary::kAtlasLargest + 1);
    EXPECT_EQ(library.Load("cut"), nullptr);
    EXPECT_EQ(library.Load("missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // The pictures drawn from one texture: the page's, whether loaded yet or not; a picture
    // kept apart, or one of no group, alone.
    using Paths = std::vector<std::string>;
    EXPECT_EQ(library.SharingTexture("green"), (Paths{"red", "green"}));
    EXPECT_EQ(library.SharingTexture("wide"), (Paths{"wide"}));
    EXPECT_EQ(library.SharingTexture("cut"), (Paths{"cut"}));
    EXPECT_EQ(library.SharingTexture("elsewhere"), (Paths{"elsewhere"}));

    // The page gives up its pixels once on the GPU and gets them back from the files on a read.
    TexturePtr page = red->texture();
    page->OnUploaded();
    EXPECT_TRUE(page->pixelsDropped());
    auto at = [&page](const SpritePtr& s) {
        return page->GetPixel(int(s->rect().x + s->rect().width - 1), int(s->rect().y));
    };
    EXPECT_EQ(at(red), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(green), (Color32{0, 255, 0, 255}));

    // Once no sprite of the page is held it goes; asked again, the group is packed anew.
    const std::weak_ptr<Texture> old = page;
    const RectF where = red->rect();
    library.ReleaseUnused();
    EXPECT_FALSE(old.expired()) << "sprites still held keep their page";
    red.reset();
    green.reset();
    library.ReleaseUnused();
    page.reset();
    EXPECT_TRUE(old.expired());
    const SpritePtr again = library.Load("red");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rect(), where);
    EXPECT_EQ(again->texture()->GetPixel(int(where.x), int(where.y)), (Color32{255, 0, 0, 255}));
}

// A picture of a group is decoded and written onto its page when it is itself asked for: a page
// already on the GPU, its pixels dropped, gets the new picture as one rectangle, and a read
// afterwards composes every picture placed so far and leaves out the ones never asked for.
TEST_F(SpriteLibraryTest, EachPictureJoinsItsPageOnlyWhenItIsAskedFor) {
    Write("red.png", 2, 2, {255, 0, 0, 255});
    Write("green.png", 3, 1, {0, 255, 0, 255});
    Write("blue.png", 1, 2, {0, 0, 255, 255});
    Resources resources(root_);
    SpriteLibrary library(resources);
    library.AddAtlasGroup({"red", "green", "blue"});
    const SpritePtr red = library.Load("red");
    ASSERT_TRUE(red);
    TexturePtr page = red->texture();
    page->OnUploaded();
    ASSERT_TRUE(page->pixelsDropped());

    const SpritePtr green = library.Load("green");
    ASSERT_TRUE(green);
    EXPECT_EQ(green->texture(), page);
    EXPECT_TRUE(page->pixelsDropped()) << "placing a picture reads nothing back";
    ASSERT_EQ(page->pendingRegions().size(), 1u);
    const Texture::Region& sent = page->pendingRegions().front();
    // The picture and its one-pixel border of repeated edge pixels.
    EXPECT_EQ(sent.x, int(green->rect().x) - kAtlasPadding);
    EXPECT_EQ(sent.y, int(green->rect().y) - kAtlasPadding);
    EXPECT_EQ(sent.pixels.width, 3 + 2 * kAtlasPadding);
    EXPECT_EQ(sent.pixels.height, 1 + 2 * kAtlasPadding);
    EXPECT_EQ(GetPixel(sent.pixels, 0, 0), (Rgba{0, 255, 0, 255}));

    EXPECT_EQ(library.Load("green"), green);
    EXPECT_EQ(page->pendingRegions().size(), 1u) << "a picture is placed once";

    // Where blue's cell is, as the library lays the group out.
    const std::vector<AtlasSize> sizes = {{2, 2}, {3, 1}, {1, 2}};
    const AtlasLayout layout = PackAtlas(sizes, SpriteLibrary::kAtlasPageSide);
    const RectF blueRect = layout.placements[2].rect;
    EXPECT_EQ(page->GetPixel(int(red->rect().x), int(red->rect().y)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(page->GetPixel(int(green->rect().x) + 2, int(green->rect().y)),
              (Color32{0, 255, 0, 255}));
    EXPECT_EQ(page->GetPixel(int(blueRect.x), int(blueRect.y)), (Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
