/*
 * Exercises the home screen and its pack buttons: the back key, the "new" badges, disabled packs,
 * the snow and the analytics event. The fixture builds a controller, and the helpers add a home
 * screen or a pack button to it as a test needs them. Much of the behaviour takes effect on later
 * frames, so the tests alternate between an action, some steps and a check. Opened packs are kept
 * in the preferences, disabled packs and names come from files written into the test's content
 * folder, and both must be in place before the buttons that read them are made.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "packs/home_pack.h"
#include "packs/home_screen.h"
#include "packs_fixture.h"
#include "shell/analytics_controller.h"
#include "shell/basic_popup.h"

namespace {

// A controller with an "ExitPopup" template, the input dispatcher and a home screen.
class HomeTest : public PacksFixture {
  protected:
    HomeTest() {
        scene->CreateRoot("EventSystem").AddBehaviour<engine::InputDispatcher>();
        engine::SceneObject& holder = scene->CreateRoot("ScreenController");
        holder.AddBehaviour<engine::RectTransform>();
        controller = &holder.AddBehaviour<ScreenController>();
        controller->popupTemplates = {engine::MakeTemplate("ExitPopup", [](engine::SceneObject& r) {
            r.AddBehaviour<engine::RectTransform>();
            r.AddBehaviour<BasicPopup>();
        })};
        MakeManager();
    }

    // With snow, the material starts at alpha 1 and with three different colour values. The tests
    // can then see that the screen itself brings alpha to 0 and that the other channels stay put.
    // The material is set before Init.
    HomeScreen& MakeHome(bool withSnow = false) {
        engine::SceneObject& o = controller->object().CreateChild("Home");
        o.AddBehaviour<engine::RectTransform>();
        auto& home = o.AddBehaviour<HomeScreen>();
        if (withSnow) {
            home.snowMaterial = std::make_shared<engine::Material>();
            home.snowMaterial->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
        }
        home.Init(controller);
        return home;
    }
    // A pack button built the way templates build it: every value set before creation.
    HomePack* MakePack(engine::SceneObject& parent, const std::string& id) {
        // The id is captured by value, so the template's function keeps its own copy whatever
        // happens to the caller's string.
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
            pack.isNewObject = &r.CreateChild("Badge");
        });
        // The button belongs to the scene and the pointer is borrowed. For a disabled pack it
        // dangles after the next frame, so such a caller wraps it in a Handle.
        return t->Instantiate(&parent).GetBehaviour<HomePack>();
    }

    ScreenController* controller = nullptr;
};

TEST_F(HomeTest, BackKeyOpensOneExitPopupOnlyWithNoPopupAndNoLock) {
    MakeHome();
    Step(2);
    ASSERT_TRUE(ScreenController::ActivePopups(runtime).empty());
    // A screen slide holds the input lock: the key does nothing.
    engine::SceneObject& slide = scene->CreateRoot("Slide");
    // The lock is held in the name of an object, and the same object has to be given to take it
    // away again.
    ScreenController::AddInputLock(runtime, engine::Handle<engine::Tracked>(&slide));
    StepWithBackKey();
    EXPECT_TRUE(ScreenController::ActivePopups(runtime).empty());
    ScreenController::RemoveInputLock(runtime, engine::Handle<engine::Tracked>(&slide));
    Step();
    // Without the key nothing opens; with it exactly one exit popup, and a second key while it
    // is open opens no other.
    Step(3);
    EXPECT_TRUE(ScreenController::ActivePopups(runtime).empty());
    StepWithBackKey();
    ASSERT_EQ(ScreenController::ActivePopups(runtime).size(), 1u);
    EXPECT_EQ(ScreenController::ActivePopups(runtime)[0]->object().name(), "ExitPopup");
    Step(2);
    StepWithBackKey();
    // Still one: the second key press comes while the first popup is in the list of active popups.
    EXPECT_EQ(ScreenController::ActivePopups(runtime).size(), 1u);
}

TEST_F(HomeTest, NewBadgeShowsUntilThePackIsOpenedAlsoAfterARestart) {
    engine::SceneObject& grid = scene->CreateRoot("Grid");
    HomePack* natal = MakePack(grid, "natal");
    HomePack* verao = MakePack(grid, "verao");
    Step();
    // With nothing stored for either pack, both count as new.
    EXPECT_TRUE(natal->isNewObject->activeSelf());
    EXPECT_TRUE(verao->isNewObject->activeSelf());
    // The pack goes on to the next screen with the change.
    controller->screenTemplates = {engine::MakeTemplate("GameSelect", [](engine::SceneObject& r) {
        r.AddBehaviour<engine::RectTransform>();
        r.AddBehaviour<BasicScreen>();
    })};
    HomeScreen& home = MakeHome();
    home.screenChangePresets[ScreenExit::Next] = {"GameSelect"};
    // The click leaves through the current screen's Next preset, so the home screen has to be made
    // current before the button is clicked.
    controller->SetCurrentScreen(&home);
    natal->Clicked();
    ASSERT_NE(controller->currentScreen(), &home);
    EXPECT_EQ(controller->currentScreen()->args.pack, PackId("natal"));
    // In spite of the key's name, a stored 1 means the pack has been opened. The default of -1
    // keeps a missing entry from passing for a stored value.
    EXPECT_EQ(AppPrefs::Of(runtime).GetInt("isNew-natal", -1), 1);
    // The pack that was not clicked gets no entry at all; having none is what keeps its badge on.
    EXPECT_FALSE(AppPrefs::Of(runtime).HasKey("isNew-verao"));

    // Reopening the store's file is what a restart sees.
    prefs->Save();
    OpenPrefs();
    // New buttons in a second grid, because the question is what a button created after the
    // reopening reads from the store.
    engine::SceneObject& later = scene->CreateRoot("LaterGrid");
    HomePack* natalAgain = MakePack(later, "natal");
    HomePack* veraoAgain = MakePack(later, "verao");
    Step();
    EXPECT_FALSE(natalAgain->isNewObject->activeSelf());
    EXPECT_TRUE(veraoAgain->isNewObject->activeSelf());
}

TEST_F(HomeTest, DisabledPackHasNoButtonOthersShowTheirOwnIconAndName) {
    // The files are written before the first button is made, since the list of disabled packs is
    // read once and then kept.
    WriteText("disabled_packs.txt", "natal");
    WriteText("strings.csv", "keys,pt,es,en\nverao,Verao,Verano,Summer\n");
    WritePicture("packs/verao/pack_icon");
    engine::SceneObject& grid = scene->CreateRoot("Grid");
    engine::Handle<HomePack> natal(MakePack(grid, "natal"));
    HomePack* verao = MakePack(grid, "verao");
    // Inactive as soon as it is created, so it is not seen for even one frame; the object itself
    // goes with the next step.
    EXPECT_FALSE(natal->object().activeSelf());
    Step();
    EXPECT_TRUE(natal.gone());
    EXPECT_EQ(grid.childCount(), 1u);
    // Comparing pointers works because loading the same path again gives the same sprite.
    EXPECT_EQ(verao->image->sprite(), sprites.Load("packs/verao/pack_icon"));
    EXPECT_EQ(verao->text->text(), LanguageManager::Of(runtime).GetWord("verao"));
    // Without this the comparison above would also pass if the name and the looked-up word were
    // both empty.
    EXPECT_NE(verao->text->text(), "");
    // The name follows a language change; the listener goes with the button.
    LanguageManager::Of(runtime).SetLanguage("pt");
    EXPECT_EQ(verao->text->text(), "Verao");
    // Counted just before the button is destroyed, so a difference of one can be put down to its
    // own listener.
    const std::size_t listeners = LanguageManager::Of(runtime).onLanguageChange.size();
    engine::Destroy(verao->object());
    Step();
    EXPECT_EQ(LanguageManager::Of(runtime).onLanguageChange.size(), listeners - 1);
}

TEST_F(HomeTest, SnowFadesInOverOneSecondTwoFramesAfterCreation) {
    HomeScreen& home = MakeHome(true);
    EXPECT_FLOAT_EQ(home.snowAlpha(), 0);
    // The fade has not begun after these two frames. A one-second fade that is half done 30 frames
    // later means about 60 frames a second, and 32 more carry it past the end.
    Step(2);
    EXPECT_FLOAT_EQ(home.snowAlpha(), 0);
    Step(30);
    EXPECT_NEAR(home.snowAlpha(), 0.5f, 0.05f);
    Step(32);
    EXPECT_FLOAT_EQ(home.snowAlpha(), 1);
    // Red, green and blue are never touched.
    const engine::Color c = *home.snowMaterial->GetColor("_Color");
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
}

TEST_F(HomeTest, SnowStaysInvisibleWithoutTheChristmasPackAndFadeOutStartsFromFull) {
    WriteText("disabled_packs.txt", "natal");
    HomeScreen& home = MakeHome(true);
    // The fade-in of the test above is complete after 64 frames, so 90 frames at 0 mean that it
    // never started, not that it is late.
    Step(90);
    EXPECT_FLOAT_EQ(home.snowAlpha(), 0);
    // From 0 the fade-out ends at once and changes nothing.
    home.AnimateParticleOut();
    Step(5);
    EXPECT_FLOAT_EQ(home.snowAlpha(), 0);

    // An alpha of 0.3 stands for a fade-in cut short. The fade-out does not go on from there: it
    // jumps to 1 and then falls.
    home.snowMaterial->SetColor("_Color", {1, 1, 1, 0.3f});
    home.AnimateParticleOut();
    EXPECT_FLOAT_EQ(home.snowAlpha(), 1);
    // Half gone after 15 frames, so the fade-out takes about 30, half as long as the fade-in; the
    // 20 frames that follow reach its end.
    Step(15);
    EXPECT_NEAR(home.snowAlpha(), 0.5f, 0.05f);
    Step(20);
    EXPECT_FLOAT_EQ(home.snowAlpha(), 0);
}

// The event is looked for after each home screen has been destroyed. Two screens in one runtime
// are needed, because app_starting is true for the first and false for the next.
TEST_F(HomeTest, AnalyticsSayWhetherTheAppWasStartingAndWhetherDecorationsWereTouched) {
    engine::LogCapture log;
    AnalyticsController::Of(runtime).logEvents = true;
    HomeScreen& first = MakeHome();
    first.InteractedWithObjects();
    engine::Destroy(first.object());
    Step();
    // This second screen is never touched, so its event must say "false" and not carry over the
    // touch on the first.
    engine::Destroy(MakeHome().object());
    Step();
    // Logging is switched off once both events have been written; the checks below read the
    // captured lines.
    AnalyticsController::Of(runtime).logEvents = false;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "analytics: home_screen interacted_with_objects=\"true\" "
                             "app_starting=\"true\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "analytics: home_screen interacted_with_objects=\"false\" "
                             "app_starting=\"false\""));
}

}  // namespace
