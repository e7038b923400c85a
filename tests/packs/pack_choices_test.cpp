// What the grown-ups hide: a hidden pack has no button on Home, a hidden game none on the pack
// screen, and no choice leaves Home without something to play.
#include "packs/pack_choices.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "packs/game_select.h"
#include "packs/home_pack.h"
#include "packs_fixture.h"

namespace {

using G = PackGame;

// Something is playable when at least one pack that is not hidden offers at least one game that is
// not hidden. Hiding "natal", puzzle and memory leaves the photos, whose two games are both
// hidden, so the answer is false; hiding the photos instead leaves natal's paint and differences.
TEST(PackChoiceRules, SomethingToPlayStaysWhateverIsHidden) {
    const PackOffer natal{"natal", {G::Puzzle, G::Paint, G::Memory, G::Differences}};
    const PackOffer photos{"photos_1", {G::Puzzle, G::Memory}};
    struct Case {
        const char* what;
        std::vector<PackOffer> packs;
        std::vector<std::string> hiddenPacks;
        std::vector<PackGame> hiddenGames;
        bool playable;
    };
    const Case cases[] = {
        {"nothing hidden", {natal, photos}, {}, {}, true},
        {"one of two packs hidden", {natal, photos}, {"natal"}, {}, true},
        {"both packs hidden", {natal, photos}, {"natal", "photos_1"}, {}, false},
        {"three games hidden", {natal}, {}, {G::Puzzle, G::Paint, G::Memory}, true},
        {"every game hidden", {natal}, {}, {G::Puzzle, G::Paint, G::Memory, G::Differences}, false},
        // The photos offer only what is hidden, and the pack that offers more is hidden.
        {"photos left with hidden games",
         {natal, photos},
         {"natal"},
         {G::Puzzle, G::Memory},
         false},
        {"photos hidden, paint left", {natal, photos}, {"photos_1"}, {G::Puzzle, G::Memory}, true},
        {"a hidden id of no pack", {photos}, {"gone"}, {G::Paint, G::Differences}, true},
        {"no packs at all", {}, {}, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeavesSomethingToPlay(c.packs, c.hiddenPacks, c.hiddenGames), c.playable)
            << c.what;
    // No pack is hidden here, yet the photos cannot be played because both games they offer are
    // hidden. In the next line memory is left, and the hidden "natal" does not concern them.
    EXPECT_FALSE(PackPlayable(photos, {}, {G::Puzzle, G::Memory}));
    EXPECT_TRUE(PackPlayable(photos, {"natal"}, {G::Puzzle}));
}

// The hidden games are stored as their ids joined by commas, and reading is more forgiving than
// writing.
TEST(PackChoiceRules, HiddenGamesReadBackAsWrittenAndDropWhatIsNoGame) {
    EXPECT_EQ(ReadHiddenGames(WriteHiddenGames({G::Paint, G::Differences})),
              (std::vector<PackGame>{G::Paint, G::Differences}));
    EXPECT_EQ(WriteHiddenGames({G::Puzzle, G::Memory}), "puzzle,memory");
    // Blanks around an id are trimmed, "chess" and the empty entry are dropped, and the second
    // "memory" is ignored. What remains keeps the order of first appearance, memory and then
    // puzzle.
    EXPECT_EQ(ReadHiddenGames(" memory, chess,memory,,puzzle "),
              (std::vector<PackGame>{G::Memory, G::Puzzle}));
    EXPECT_TRUE(ReadHiddenGames("").empty());
}

// Builds the controller and manager that the pack buttons and the pack screen rely on. PackChoices
// is left alone here, so a test can write files or preferences before first asking for it.
class PackChoicesTest : public PacksFixture {
  protected:
    PackChoicesTest() {
        scene->CreateRoot("EventSystem").AddBehaviour<engine::InputDispatcher>();
        engine::SceneObject& holder = scene->CreateRoot("ScreenController");
        holder.AddBehaviour<engine::RectTransform>();
        controller = &holder.AddBehaviour<ScreenController>();
        MakeManager();
    }
    // The fields are filled inside the template, before the button comes to life. No badge is
    // assigned, so isNewObject keeps its default.
    HomePack* MakePack(engine::SceneObject& parent, const std::string& id) {
        auto t = engine::MakeTemplate(id, [id](engine::SceneObject& r) {
            r.AddBehaviour<engine::RectTransform>();
            auto& pack = r.AddBehaviour<HomePack>();
            pack.packId = id;
            engine::SceneObject& icon = r.CreateChild("Icon");
            icon.AddBehaviour<engine::RectTransform>();
            pack.image = &icon.AddBehaviour<engine::UIImage>();
            engine::SceneObject& name = r.CreateChild("Name");
            name.AddBehaviour<engine::RectTransform>();
            pack.text = &name.AddBehaviour<engine::UIText>();
        });
        return t->Instantiate(&parent).GetBehaviour<HomePack>();
    }
    // The pack screen of `pack`, with a button per game as its template makes them.
    GameSelect& MakeGameSelect(const std::string& pack) {
        engine::SceneObject& o = controller->object().CreateChild("GameSelect");
        o.AddBehaviour<engine::RectTransform>();
        engine::SceneObject& games = o.CreateChild("Games");
        // The names matter: Offered finds each button by "Games/Game_" and the game's id. The
        // buttons are made before GameSelect is added, so that Init finds them there to hide.
        for (PackGame game : kPackGames) games.CreateChild("Game_" + std::string(GameId(game)));
        auto& select = o.AddBehaviour<GameSelect>();
        select.args.pack = PackId(pack);
        select.Init(controller);
        return select;
    }
    // Reads the state straight after MakeGameSelect with no frame between, so a hidden game must
    // be off by the end of Init. The result of Find is used unchecked, so the button has to exist
    // under that name.
    bool Offered(GameSelect& select, PackGame game) {
        return select.object().Find("Games/Game_" + std::string(GameId(game)))->activeSelf();
    }

    ScreenController* controller = nullptr;
};

TEST_F(PackChoicesTest, AHiddenPackIsNotOnHomeAndTheLastOneShownStays) {
    WriteText("disabled_packs.txt", "");
    PackChoices& choices = PackChoices::Of(runtime);
    const std::vector<PackId> packs = choices.AllPacks();
    // At least two packs are needed, as hiding one while another stays would otherwise be
    // impossible.
    ASSERT_GE(packs.size(), 2u);
    // True means the choice was accepted, and it is written to the preferences at once.
    EXPECT_TRUE(choices.SetShown(PackId("natal"), false));
    EXPECT_EQ(AppPrefs::Of(runtime).GetString(kHiddenPacksKey), "natal");
    engine::SceneObject& grid = scene->CreateRoot("Grid");
    // Handles rather than plain pointers, because the button of the hidden pack is destroyed
    // during the next frame.
    engine::Handle<HomePack> natal(MakePack(grid, "natal"));
    engine::Handle<HomePack> verao(MakePack(grid, "verao"));
    Step();
    EXPECT_TRUE(natal.gone());
    ASSERT_FALSE(verao.gone());
    EXPECT_TRUE(verao->object().activeSelf());
    // Every pack but one hidden: the last is refused and stays.
    for (std::size_t i = 0; i + 1 < packs.size(); ++i) choices.SetShown(packs[i], false);
    // A refusal returns false and changes nothing, so the pack is still on Home afterwards.
    EXPECT_FALSE(choices.SetShown(packs.back(), false));
    EXPECT_TRUE(choices.IsOnHome(packs.back()));
    // Shown again, it is on Home again.
    EXPECT_TRUE(choices.SetShown(PackId("natal"), true));
    EXPECT_TRUE(choices.IsOnHome(PackId("natal")));
}

TEST_F(PackChoicesTest, AHiddenGameIsNotOfferedAndTheLastGameStays) {
    PackChoices& choices = PackChoices::Of(runtime);
    // Counts the notices of change; listening starts before the first choice so that none is
    // missed.
    int changes = 0;
    choices.onChanged.Add([&changes] { ++changes; });
    EXPECT_TRUE(choices.SetGameShown(PackGame::Paint, false));
    EXPECT_EQ(changes, 1);
    GameSelect& select = MakeGameSelect("natal");
    EXPECT_FALSE(Offered(select, PackGame::Paint));
    EXPECT_TRUE(Offered(select, PackGame::Puzzle));
    EXPECT_TRUE(Offered(select, PackGame::Memory));
    EXPECT_TRUE(Offered(select, PackGame::Differences));
    EXPECT_TRUE(choices.SetGameShown(PackGame::Puzzle, false));
    EXPECT_TRUE(choices.SetGameShown(PackGame::Memory, false));
    // Three games are hidden by now, so hiding the fourth would leave no pack with anything to
    // play.
    EXPECT_FALSE(choices.SetGameShown(PackGame::Differences, false));
    // One notice for each of the three accepted choices and none for the refused one.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(choices.IsGameShown(PackGame::Differences));
    // The games are stored in the order they were hidden, and the refused one does not appear.
    EXPECT_EQ(AppPrefs::Of(runtime).GetString(kHiddenGamesKey), "paint,puzzle,memory");
}

TEST_F(PackChoicesTest, StoredChoicesThatLeaveNothingToPlayShowEverything) {
    // Written straight to the preferences, past the refusal in SetGameShown, and before
    // PackChoices is first asked for. With all four games hidden nothing could be played, so the
    // stored choice is not applied.
    AppPrefs::Of(runtime).SetString(kHiddenGamesKey, "puzzle,paint,memory,differences");
    PackChoices& choices = PackChoices::Of(runtime);
    EXPECT_TRUE(choices.IsOnHome(PackId("natal")));
    EXPECT_TRUE(choices.IsGameShown(PackGame::Paint));
}

}  // namespace
