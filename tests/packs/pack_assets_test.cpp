/*
 * Covers how the list of disabled packs is read and how a picture is found for a pack. The list is
 * parsed from a text resource once per runtime and then kept. Pictures are looked up as
 * "packs/<id>/<asset>", with one shared fallback sprite for whatever cannot be loaded.
 * SetPackSprite builds on that lookup: on its first frame it takes the pack from the screen above
 * it and fills the image beside it.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "packs/disabled_packs.h"
#include "packs/pack_asset_manager.h"
#include "packs/set_pack_sprite.h"
#include "packs_fixture.h"
#include "shell/basic_screen.h"

namespace {

using Ids = std::vector<std::string>;

// Commas, spaces, tabs and line ends all separate, runs of them count as one, and duplicates stay.
// A text with fewer than three characters between its outer separators gives no ids: " ab,\n"
// comes down to "ab" and yields none, while "a b" has three and yields "a" and "b".
TEST(DisabledPacksParse, SeparatorsAndShortTexts) {
    const struct {
        const char* text;
        Ids ids;
    } cases[] = {
        {"natal, verao\n", {"natal", "verao"}},
        {"natal,\t\n\n\nverao\r\n\r\nflores", {"natal", "verao", "flores"}},
        {"  amigos   diadia  ", {"amigos", "diadia"}},
        {"natal natal", {"natal", "natal"}},
        {" , \n,, \r\n ", {}},
        {"", {}},
        {"a", {}},
        {"ab", {}},
        {" ab,\n", {}},
        {"abc", {"abc"}},
        {"a b", {"a", "b"}},
    };
    // The brackets make leading and trailing blanks visible in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(ParseDisabledPacks(c.text), c.ids) << "[" << c.text << "]";
}

class PackAssetsTest : public PacksFixture {};

TEST_F(PackAssetsTest, DisabledPacksComeFromTheResourceAndAreReadOnce) {
    WriteText("disabled_packs.txt", "natal,\nverao");
    EXPECT_EQ(PackAssetManager::DisabledPacks(runtime), (Ids{"natal", "verao"}));
    EXPECT_TRUE(PackAssetManager::IsDisabled(runtime, "natal"));
    EXPECT_FALSE(PackAssetManager::IsDisabled(runtime, "amigos"));
    // Editing the resource needs a restart.
    WriteText("disabled_packs.txt", "amigos");
    // The first call above fixed the list for this runtime, so the rewritten file has no effect.
    EXPECT_EQ(PackAssetManager::DisabledPacks(runtime), (Ids{"natal", "verao"}));
}

TEST_F(PackAssetsTest, WithoutTheResourceNothingIsDisabled) {
    EXPECT_TRUE(PackAssetManager::DisabledPacks(runtime).empty());
}

TEST_F(PackAssetsTest, LookupUsesTheGivenPacksFolder) {
    WritePicture("packs/verao/game_puzzle_3");
    WritePicture("packs/amigos/pack_icon");
    PackAssetManager& packs = MakeManager();
    EXPECT_EQ(PackAssetManager::Of(runtime), &packs);
    const PackId verao("verao");

    engine::SpritePtr puzzle = packs.GetSprite("game_puzzle_3", verao);
    ASSERT_TRUE(puzzle);
    // Being non-null proves little, since the fallback is a sprite too; the lookup must not have
    // ended there.
    EXPECT_NE(puzzle, packs.missingSprite);
    EXPECT_EQ(puzzle, sprites.Load("packs/verao/game_puzzle_3"));

    engine::SpritePtr icon = packs.GetSprite("pack_icon", PackId("amigos"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon, sprites.Load("packs/amigos/pack_icon"));
    // This pack has no icon of its own: the fallback, not another pack's picture.
    EXPECT_EQ(packs.GetSprite("pack_icon", verao), packs.missingSprite);
    EXPECT_EQ(packs.GetSprite("game_puzzle_9", verao), packs.missingSprite);
}

TEST_F(PackAssetsTest, AnUndecodablePictureOrNoFallbackGivesWhatTheFallbackIs) {
    WriteText("broken.png", "not a png");
    // The folder has to exist before the rename, which does not create it. The picture is then
    // present under the right name but holds text that cannot be decoded.
    std::filesystem::create_directories(dir / "content/packs/natal");
    std::filesystem::rename(dir / "content/broken.png", dir / "content/packs/natal/pack_icon.png");
    PackAssetManager& packs = MakeManager();
    EXPECT_EQ(packs.GetSprite("pack_icon", PackId("natal")), packs.missingSprite);
    // The fallback is handed out as it is, so without one the callers get null, for a broken
    // picture as for an absent one.
    packs.missingSprite = nullptr;
    EXPECT_EQ(packs.GetSprite("pack_icon", PackId("natal")), nullptr);
    EXPECT_EQ(packs.GetSprite("absent", PackId("natal")), nullptr);
}

// A screen no controller opened, kept for the test rather than dropped on its first frame.
class StillScreen : public BasicScreen {
  protected:
    // Left empty to replace what BasicScreen does on its first frame, which would drop a screen
    // that no controller opened.
    void OnFirstFrame() override {}
};

TEST_F(PackAssetsTest, SetPackSpriteShowsItsOwnScreensPackPictureOnItsFirstFrame) {
    WritePicture("packs/flores/game_paint_2");
    WritePicture("packs/verao/game_paint_2");
    MakeManager();
    // Two screens of different packs at once: each picture comes from its own screen's pack.
    std::vector<engine::UIImage*> images;
    for (const char* pack : {"flores", "verao"}) {
        engine::SceneObject& screen = scene->CreateRoot(std::string("Screen_") + pack);
        screen.AddBehaviour<StillScreen>().args.pack = PackId(pack);
        engine::SceneObject& shown = screen.CreateChild("Shown");
        shown.AddBehaviour<engine::RectTransform>();
        images.push_back(&shown.AddBehaviour<engine::UIImage>());
        shown.AddBehaviour<SetPackSprite>().asset = "game_paint_2";
    }
    // Neither a screen above nor an image beside it: the frame must pass without harm, and no
    // image may be added.
    engine::SceneObject& bare = scene->CreateRoot("Bare");
    bare.AddBehaviour<SetPackSprite>().asset = "game_paint_2";
    // Still empty here, because the picture is set on the first frame and not when the behaviour
    // is added.
    EXPECT_EQ(images[0]->sprite(), nullptr);
    Step();
    EXPECT_EQ(images[0]->sprite(), sprites.Load("packs/flores/game_paint_2"));
    EXPECT_EQ(images[1]->sprite(), sprites.Load("packs/verao/game_paint_2"));
    EXPECT_EQ(bare.GetBehaviour<engine::UIImage>(), nullptr);
}

}  // namespace
