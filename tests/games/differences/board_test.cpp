// The board as the child plays it: hits, misses, markers, the end of the game and its event.
#include <string>
#include <vector>

#include "differences_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_image.h"
#include "games/differences/reference_map.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Eight areas side by side in a 80 × 10 map: slot s covers columns 10 s .. 10 s + 9 in red
// 100 + 20 s with its centre (green = the code) at (10 s + 5, 5). The eighth, red 240, has no
// marker on a board of seven.
engine::TexturePtr SlotMap() {
    auto map = BlankMap(80, 10);
    for (int s = 0; s < 8; ++s) {
        const auto code = static_cast<unsigned char>(100 + 20 * s);
        for (int x = 10 * s; x < 10 * s + 10; ++x)
            for (int y = 0; y < 10; ++y) map->SetPixel(x, y, {code, 0, 0, 255});
        map->SetPixel(10 * s + 5, 5, {code, code, 0, 255});
    }
    return map;
}
Vec2 SlotAt(int slot) {
    return {(10.0f * slot + 5) / 79.0f, 0.5f};
}

class DifferencesBoardTest : public DifferencesTest {
  protected:
    void SetUp() override {
        board = OpenBoard();
        ASSERT_NE(board, nullptr);
        board->reference = SlotMap();
        a = PictureOf(*board, "Pictures/FrameA/PictureA");
        b = PictureOf(*board, "Pictures/FrameB/PictureB");
        ASSERT_TRUE(a && b);
        initEvents = Events("game_errors");
        log.Clear();
    }
    void Tap(DifferencesPicture& picture, Vec2 at) { board->Click(picture, {}, at); }
    std::vector<engine::SceneObject*> Marks(DifferencesPicture& picture, const char* name) {
        std::vector<engine::SceneObject*> out;
        for (const auto& c : picture.object().parent()->children())
            if (c->name() == name && !c->destroyRequested()) out.push_back(c.get());
        return out;
    }
    bool MarkerFound(int i) {
        return board->progressMarkers[static_cast<std::size_t>(i)]->color() ==
               board->progressRightColor;
    }

    DifferencesGame* board = nullptr;
    DifferencesPicture* a = nullptr;
    DifferencesPicture* b = nullptr;
    std::vector<std::string> initEvents;
};

TEST_F(DifferencesBoardTest, StartsWithSevenWhiteMarkersAndBothPicturesOfThePack) {
    ASSERT_EQ(board->progressMarkers.size(), 7u);
    for (auto& m : board->progressMarkers) EXPECT_EQ(m->color(), engine::Color::White());
    EXPECT_EQ(board->progressFound, std::vector<bool>(7, false));
    EXPECT_EQ(board->pictureButtons.size(), 2u);
    EXPECT_EQ(board->versionA->sprite(), sprites.Load("packs/natal/game_errors_1_a"));
    EXPECT_EQ(board->versionB->sprite(), sprites.Load("packs/natal/game_errors_1_b"));
    EXPECT_EQ(board->selectedImage, 1);
    EXPECT_EQ(initEvents, std::vector<std::string>{"analytics: game_errors"});
}

TEST_F(DifferencesBoardTest, MarkersFillInTheOrderFoundWhateverTheSlots) {
    for (int slot : {3, 0, 5}) Tap(*b, SlotAt(slot));
    EXPECT_EQ(board->found, 3);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(MarkerFound(i), i < 3) << "marker " << i;
    EXPECT_EQ(board->progressFound,
              (std::vector<bool>{true, false, false, true, false, true, false}));
    EXPECT_EQ(Plays("game_errors_accept"), 3);
    EXPECT_EQ(Plays("game_errors_reject"), 0);
}

TEST_F(DifferencesBoardTest, AHitMarksBothPicturesAtTheCentreOfItsCode) {
    // A tap anywhere in slot 2's area puts the marks at its centre pixel, on A and B alike.
    Tap(*a, {21.0f / 79.0f, 0.1f});
    const Vec2 centre = differences::FindCenterOfColor(board->reference.get(), 140);
    for (DifferencesPicture* picture : {a, b}) {
        auto marks = Marks(*picture, "FoundMark");
        ASSERT_EQ(marks.size(), 1u);
        Vec3 corners[4];
        picture->elementRect()->GetWorldCorners(corners);
        const Vec3 expected = differences::PointInCorners(corners, centre);
        EXPECT_NEAR(marks[0]->position().x, expected.x, 0.01f);
        EXPECT_NEAR(marks[0]->position().y, expected.y, 0.01f);
        EXPECT_EQ(marks[0]->GetBehaviour<engine::UIImage>()->color().a, 1.0f);
    }
    EXPECT_TRUE(Marks(*a, "MissMark").empty());
}

TEST_F(DifferencesBoardTest, ASecondRedOfTheSameSlotLooksForItsOwnCentre) {
    // Red 119 is slot 0 too; its marks go to the pixel whose green is 119, not 100.
    board->reference->SetPixel(60, 2, {119, 0, 0, 255});
    board->reference->SetPixel(61, 8, {0, 119, 0, 255});
    Tap(*a, {60.0f / 79.0f, 2.0f / 9.0f});
    EXPECT_EQ(board->progressFound[0], true);
    auto marks = Marks(*a, "FoundMark");
    ASSERT_EQ(marks.size(), 1u);
    Vec3 corners[4];
    a->elementRect()->GetWorldCorners(corners);
    const Vec3 expected = differences::PointInCorners(corners, {61.0f / 80, 8.0f / 10});
    EXPECT_NEAR(marks[0]->position().x, expected.x, 0.01f);
    EXPECT_NEAR(marks[0]->position().y, expected.y, 0.01f);
}

TEST_F(DifferencesBoardTest, TappingAFoundDifferenceAgainShowsNoCrossAndCountsNothing) {
    Tap(*a, SlotAt(4));
    Tap(*b, SlotAt(4));
    EXPECT_EQ(board->found, 1);
    EXPECT_TRUE(MarkerFound(0));
    EXPECT_FALSE(MarkerFound(1));
    EXPECT_EQ(Plays("game_errors_accept"), 1);
    EXPECT_EQ(Plays("game_errors_reject"), 0);
    // No "wrong" cross over the green ring on either picture; the found marks stay one each.
    EXPECT_TRUE(Marks(*b, "MissMark").empty());
    EXPECT_TRUE(Marks(*a, "MissMark").empty());
    EXPECT_EQ(Marks(*a, "FoundMark").size(), 1u);
    EXPECT_EQ(Marks(*b, "FoundMark").size(), 1u);
}

TEST_F(DifferencesBoardTest, MissesAndCodesWithoutAMarkerChangeNothingButShowAMark) {
    board->reference->SetPixel(0, 0, {99, 0, 0, 255});
    Tap(*a, {0, 0});     // red 99: no difference
    Tap(*a, SlotAt(7));  // red 240: slot 7, and there are only seven markers
    EXPECT_EQ(board->found, 0);
    EXPECT_EQ(Plays("game_errors_reject"), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GameErrors: code 240 has no marker."));
    EXPECT_EQ(Marks(*a, "MissMark").size(), 2u);
    // The board keeps running: the next hit counts.
    Tap(*a, SlotAt(1));
    EXPECT_EQ(board->found, 1);
}

TEST_F(DifferencesBoardTest, WithoutAMarkTemplateTheFindStillCounts) {
    board->clickRightTemplate = nullptr;
    Tap(*a, SlotAt(6));
    EXPECT_EQ(board->found, 1);
    EXPECT_TRUE(MarkerFound(0));
    EXPECT_TRUE(Marks(*a, "FoundMark").empty());
    EXPECT_TRUE(Marks(*b, "FoundMark").empty());
}

TEST_F(DifferencesBoardTest, TheSeventhFindLeavesForTheEndScreenHalfASecondLater) {
    for (int slot : {6, 5, 4, 3, 2, 1}) Tap(*a, SlotAt(slot));
    EXPECT_FALSE(board->foundAll());
    Tap(*b, SlotAt(0));
    EXPECT_TRUE(board->foundAll());
    StepSeconds(0.4f);
    EXPECT_EQ(Plays("ui_victory"), 0);
    EXPECT_EQ(controller->currentScreen(), board);
    StepSeconds(0.15f);
    EXPECT_EQ(Plays("ui_victory"), 1);
    ASSERT_NE(controller->currentScreen(), nullptr);
    EXPECT_EQ(controller->currentScreen()->object().name(), "DifferencesEnd");
}

TEST_F(DifferencesBoardTest, LeavingAfterThreeFindsReportsThem) {
    for (int slot : {2, 4, 6}) Tap(*a, SlotAt(slot));
    Tap(*a, SlotAt(2));  // a repeat does not count
    board->ChangeScreen(ScreenExit::Back);
    StepSeconds(0.7f);
    EXPECT_EQ(
        Events("game_errors"),
        std::vector<std::string>{FormatAnalyticsEvent(
            "game_errors",
            {{"current_pack", "natal"}, {"current_asset", "natal 1"}, {"errors_found", "3"}})});
}

TEST_F(DifferencesBoardTest, TapsTurnIntoFractionsWhateverThePicturesPivot) {
    // A 4 × 4 map whose only difference is pixel (1, 1), read for fractions 1/3 to 2/3: a tap
    // at the middle of the picture finds it, one a quarter of the way in does not.
    auto map = BlankMap(4, 4);
    map->SetPixel(1, 1, {100, 100, 0, 255});
    board->reference = map;
    engine::RectTransform* rect = a->elementRect();
    int expectedFound = 0;
    for (Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0, 0}}) {
        board->progressFound.assign(7, false);
        rect->SetPivot(pivot);
        Step();
        Vec3 c[4];
        rect->GetWorldCorners(c);
        for (Vec3 world : {(c[0] + c[2]) * 0.5f, c[0] * 0.75f + c[2] * 0.25f}) {
            engine::PointerEventData e;
            e.position = camera.WorldToScreenPoint(world);
            a->OnPointerClick(e);
        }
        ++expectedFound;
        EXPECT_EQ(board->found, expectedFound) << "pivot " << pivot.x;
    }
    EXPECT_EQ(Plays("game_errors_reject"), 2);  // the quarter-way taps
}

// A damaged map is loud and never leaves the picture unwinnable.
TEST_F(DifferencesBoardTest, AMapWithFewerCodesCountsOnlyThoseAndOneWithoutAnyGoesBack) {
    auto partial = BlankMap(80, 10);
    for (int s : {1, 4}) {
        const auto code = static_cast<unsigned char>(100 + 20 * s);
        for (int x = 10 * s; x < 10 * s + 10; ++x)
            for (int y = 0; y < 10; ++y) partial->SetPixel(x, y, {code, 0, 0, 255});
        partial->SetPixel(10 * s + 5, 5, {code, code, 0, 255});
    }
    board->reference = partial;
    board->CountDifferences("1");
    EXPECT_EQ(board->toFind, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has codes for 2 of 7 differences"));
    EXPECT_TRUE(board->progressMarkers[1]->object().activeSelf());
    EXPECT_FALSE(board->progressMarkers[2]->object().activeSelf());
    Tap(*a, SlotAt(1));
    Tap(*b, SlotAt(4));
    EXPECT_TRUE(board->foundAll());
    StepSeconds(0.7f);
    EXPECT_EQ(controller->currentScreen()->object().name(), "DifferencesEnd");
}

TEST_F(DifferencesBoardTest, AMapWithoutAnyCodeGoesBackToThePictures) {
    board->reference = BlankMap(80, 10);
    board->CountDifferences("1");
    EXPECT_EQ(board->toFind, 0);
    EXPECT_FALSE(board->foundAll());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no valid code"));
    board->finishedAnimationIn.Invoke();  // as when its slide-in ends
    StepSeconds(0.7f);
    EXPECT_EQ(controller->currentScreen()->object().name(), "DifferencesOptions");
}

}  // namespace
