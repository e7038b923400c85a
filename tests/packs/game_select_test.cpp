/*
 * Checks that a chosen game opens its screen only when the pictures it needs have arrived. The
 * fixture puts a GameSelect under a ScreenController and counts the starts of its exit animation,
 * which stand for the game opening. A test lends the fake delivery, chooses a game, sets the
 * folder's state by hand and steps frames so that the screen can notice it. The last tests turn to
 * the pack buttons on Home, which request nothing when clicked and show a mark once their pack is
 * here.
 */
#include "packs/game_select.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/content_delivery.h"
#include "engine/ui/rect_transform.h"
#include "packs/home_pack.h"
#include "packs_fixture.h"

namespace {

using State = engine::ContentDelivery::State;

// Folders the test moves from state to state by hand, as the page's fetches would.
class FakeDelivery : public engine::ContentDelivery {
  public:
    // Records every call, repeated ones too, so that tests can count fetches. A folder that is
    // Missing or Failed goes to Fetching; one already Here stays as it is.
    void Request(std::string_view folder) override {
        requests.emplace_back(folder);
        State& s = states[std::string(folder)];
        if (s == State::Missing || s == State::Failed) s = State::Fetching;
    }
    // Uses find rather than the index operator, so asking about an unknown folder adds no entry
    // and answers Missing.
    State StateOf(std::string_view folder) const override {
        auto it = states.find(std::string(folder));
        return it == states.end() ? State::Missing : it->second;
    }
    std::map<std::string, State> states;
    std::vector<std::string> requests;
};

// A pack screen for "natal" with both signs hidden. The delivery is a member but is not lent here,
// so each test decides whether the runtime has one.
class GameSelectTest : public PacksFixture {
  protected:
    GameSelectTest() {
        engine::SceneObject& holder = scene->CreateRoot("ScreenController");
        holder.AddBehaviour<engine::RectTransform>();
        controller = &holder.AddBehaviour<ScreenController>();
        // PaintOptions is the one screen the controller can build here. A test may still choose
        // PuzzleOptions as long as its pictures never arrive.
        controller->screenTemplates = {
            engine::MakeTemplate("PaintOptions", [](engine::SceneObject& r) {
                r.AddBehaviour<engine::RectTransform>();
                r.AddBehaviour<BasicScreen>();
            })};
        MakeManager();
        engine::SceneObject& o = holder.CreateChild("GameSelect");
        o.AddBehaviour<engine::RectTransform>();
        select = &o.AddBehaviour<GameSelect>();
        select->args.pack = PackId("natal");
        select->screenChangePresets = {{ScreenExit::Back, {"Home"}}};
        select->waitingSign = &o.CreateChild("Waiting");
        select->waitingSign->SetActive(false);
        select->unreachableSign = &o.CreateChild("Unreachable");
        select->unreachableSign->SetActive(false);
        // Counts the starts of the exit animation; the tests read 1 as "the game has opened" and 0
        // as "still waiting".
        select->startingAnimationOut.Add([this] { ++changes; });
        // Presets, signs and the pack are set before Init, and one frame passes before the test
        // body starts.
        select->Init(controller);
        Step();
    }

    ScreenController* controller = nullptr;
    GameSelect* select = nullptr;
    FakeDelivery delivery;
    int changes = 0;
};

TEST_F(GameSelectTest, WithoutDeliveryTheGameOpensAtOnce) {
    select->ChooseGame({"PaintOptions"});
    // No Step lies between the choice and this check: without a delivery the change starts inside
    // ChooseGame itself.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(select->waitingSign->activeSelf());
}

TEST_F(GameSelectTest, AChosenGameWaitsWithASpinnerUntilThePackIsHere) {
    // Lent after the fixture has run Init and a frame, so the screen has to look for a delivery
    // when the game is chosen, not when it is created.
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    select->ChooseGame({"PaintOptions"});
    EXPECT_EQ(delivery.requests, std::vector<std::string>{"packs/natal"});
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(select->waitingSign->activeSelf());
    // The angle is kept so that ten frames later a different one shows that the sign is turning
    // while the state is still Fetching.
    const float before = select->waitingSign->localEulerAngles().z;
    Step(10);
    EXPECT_EQ(changes, 0);
    EXPECT_NE(select->waitingSign->localEulerAngles().z, before);  // it turns
    delivery.states["packs/natal"] = State::Here;
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(select->waitingSign->activeSelf());
    // The folder stays Here, so a wait that did not end with the opening would start the change
    // again in these five frames.
    Step(5);
    EXPECT_EQ(changes, 1);
}

TEST_F(GameSelectTest, AFailedFetchShowsTheSignAndATapOnItTriesAgain) {
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    engine::LogCapture log;
    select->ChooseGame({"PaintOptions"});
    delivery.states["packs/natal"] = State::Failed;
    // Three frames with the same failure; the count below allows one warning naming the pack, so
    // the failure is reported once and not on every frame.
    Step(3);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(select->waitingSign->activeSelf());
    EXPECT_TRUE(select->unreachableSign->activeSelf());
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const engine::LogLine& l) {
                                return l.level == engine::LogLevel::Warning &&
                                       l.text.find("natal") != std::string::npos;
                            }),
              1);
    // The sign tries the game chosen last; it goes while the pictures come again.
    select->TryAgain();
    // Request number two is the retry. The fake moves the folder from Failed back to Fetching, so
    // the signs swap: waiting on, unreachable off.
    EXPECT_EQ(delivery.requests.size(), 2u);
    EXPECT_EQ(delivery.StateOf("packs/natal"), State::Fetching);
    EXPECT_TRUE(select->waitingSign->activeSelf());
    EXPECT_FALSE(select->unreachableSign->activeSelf());
    delivery.states["packs/natal"] = State::Here;
    Step();
    EXPECT_EQ(changes, 1);
}

TEST_F(GameSelectTest, AnotherGameChosenWhileTheSignShowsTriesAgainForThatGame) {
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    engine::LogCapture log;
    select->ChooseGame({"PaintOptions"});
    delivery.states["packs/natal"] = State::Failed;
    Step();
    ASSERT_TRUE(select->unreachableSign->activeSelf());
    // Choosing directly, without a tap on the sign, also has to hide it and fetch again. The
    // folder is left Fetching, so no screen change is attempted.
    select->ChooseGame({"PuzzleOptions"});
    EXPECT_FALSE(select->unreachableSign->activeSelf());
    EXPECT_EQ(delivery.requests.size(), 2u);
}

// Where pictures come later, a game waits only for the pictures it plays, which then have the
// line to themselves: opening the pack on Home fetches nothing yet.
TEST_F(GameSelectTest, OpeningAPackOnHomeLeavesItsPicturesToTheGameChosen) {
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    auto t = engine::MakeTemplate("verao", [](engine::SceneObject& r) {
        r.AddBehaviour<engine::RectTransform>();
        r.AddBehaviour<HomePack>().packId = "verao";
    });
    // Home stands in as the screen the pack button belongs to; its way on is the game choice.
    select->screenChangePresets[ScreenExit::Next] = {"PaintOptions"};
    // Drops the "natal" set by the fixture, so the "verao" found at the end can have come from the
    // clicked button alone.
    select->args = {};
    controller->SetCurrentScreen(select);
    HomePack* pack = t->Instantiate(&scene->CreateRoot("Grid")).GetBehaviour<HomePack>();
    pack->Clicked();
    EXPECT_TRUE(delivery.requests.empty());
    // Asserted first, so that the pack is read from the newly opened screen and not from the one
    // clicked on.
    ASSERT_NE(controller->currentScreen(), select);
    EXPECT_EQ(controller->currentScreen()->args.pack, PackId("verao"));
}

TEST_F(GameSelectTest, AChosenGameWaitsForItsPartOfThePackOnly) {
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    // The second argument names the part and becomes the last step of the folder: "packs/natal"
    // with "paint" gives "packs/natal/paint".
    select->ChooseGame({"PaintOptions"}, "paint");
    EXPECT_EQ(delivery.requests, std::vector<std::string>{"packs/natal/paint"});
    delivery.states["packs/natal"] = State::Here;  // the whole pack is not what it waits for
    Step();
    EXPECT_EQ(changes, 0);
    delivery.states["packs/natal/paint"] = State::Here;
    Step();
    EXPECT_EQ(changes, 1);
}

// One button is made before the delivery is lent and one after it, so both situations are seen in
// the same scene.
TEST_F(GameSelectTest, APackKeptForOfflinePlayWearsItsMarkOnHome) {
    auto t = engine::MakeTemplate("verao", [](engine::SceneObject& r) {
        r.AddBehaviour<engine::RectTransform>();
        auto& pack = r.AddBehaviour<HomePack>();
        pack.packId = "verao";
        engine::SceneObject& mark = r.CreateChild("Offline");
        mark.SetActive(false);
        pack.offlineMark = &mark;
    });
    // Without delivery (on disk) no pack needs the mark.
    HomePack* onDisk = t->Instantiate(&scene->CreateRoot("Grid")).GetBehaviour<HomePack>();
    Step();
    EXPECT_FALSE(onDisk->offlineMark->activeSelf());
    runtime.app().Lend<engine::ContentDelivery>(&delivery);
    HomePack* pack = t->Instantiate(&scene->CreateRoot("Grid2")).GetBehaviour<HomePack>();
    Step();
    // The fake has no entry for the pack yet and answers Missing, so having a delivery is not
    // enough to show the mark.
    EXPECT_FALSE(pack->offlineMark->activeSelf());
    // The state changes after the button was created and has had its first frame, so the button
    // must keep looking rather than ask once at the start.
    delivery.states["packs/verao"] = State::Here;
    Step();
    EXPECT_TRUE(pack->offlineMark->activeSelf());
}

}  // namespace
