// The whole app played headless through the real input path, as a child and a grown-up would:
// Home with its eleven packs, a pack's game selection and back, the settings popup, the parental
// gate in front of more games, and the exit question. Checked on the frames it draws, on
// the state of the running screens, on the saved store and on its analytics lines.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "app_run.h"
#include "audio/bgm.h"
#include "audio/sound_manager.h"
#include "autoplay/command_line.h"
#include "autoplay/demo_player.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/platform/app_host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/image.h"
#include "engine/storage/preferences_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "localization/language_manager.h"
#include "packs/home_screen.h"
#include "packs/pack_asset_manager.h"
#include "popups/age_gate_popup.h"
#include "prefs/app_prefs.h"
#include "run_helpers.h"
#include "scenes/app_scenes.h"
#include "shell/basic_popup.h"
#include "shell/btn_return_event.h"
#include "shell/button_feedbacks.h"
#include "shell/screen_controller.h"

namespace {

const char* const kPacks[] = {"amigos",   "aniversario", "arcoiris",  "comidinhas",
                              "diadia",   "flores",      "ginastica", "natal",
                              "princesa", "verao",       "viagem"};

// A screen rectangle in pixels, origin at the bottom-left like the screenshots' rows.
struct PixelRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
};

PixelRect OnScreen(engine::Runtime& runtime, const engine::SceneObject& o) {
    engine::Vec3 c[4];
    o.GetBehaviour<engine::RectTransform>()->GetWorldCorners(c);
    const auto* camera = runtime.app().Find<engine::Camera>();
    const engine::Vec2 a = camera->WorldToScreenPoint(c[0]), b = camera->WorldToScreenPoint(c[2]);
    return {a.x, a.y, b.x, b.y};
}

engine::Rgba Pixel(const engine::Image& image, float x, float y) {
    return engine::GetPixel(image, static_cast<int>(x), static_cast<int>(y));
}

// The tiles and buttons are strong colors; the backgrounds and the cards are pale.
int Saturation(engine::Rgba p) {
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
}

// Two of three points just inside a tile's left, right and top edges show its strong color;
// one may be hidden by a falling snowflake.
bool ShowsTile(const engine::Image& image, const PixelRect& r) {
    const float dx = r.w() * 0.38f, dy = r.h() * 0.38f;
    int strong = 0;
    for (auto [x, y] :
         {std::pair{r.cx() - dx, r.cy()}, {r.cx() + dx, r.cy()}, {r.cx(), r.cy() + dy}})
        if (Saturation(Pixel(image, x, y)) > 100) ++strong;
    return strong >= 2;
}

void Walk(const engine::SceneObject& o, const std::function<void(const engine::SceneObject&)>& f) {
    f(o);
    for (const auto& c : o.children()) Walk(*c, f);
}

// Every button of the current screen shrinks while held; only the back button takes the key.
std::vector<std::string> ButtonsMissingTheirFeel(bool expectBackButton) {
    std::vector<std::string> wrong;
    int backKeyButtons = 0;
    Walk(DemoPlayer::CurrentScreen()->object(), [&](const engine::SceneObject& o) {
        if (!o.GetBehaviour<engine::Button>()) return;
        if (!o.GetBehaviour<ButtonFeedbacks>()) wrong.push_back(o.name() + " has no feedback");
        if (o.GetBehaviour<BtnReturnEvent>()) {
            ++backKeyButtons;
            if (o.name() != "BackButton") wrong.push_back(o.name() + " takes the back key");
        }
    });
    if (backKeyButtons != (expectBackButton ? 1 : 0)) wrong.push_back("back-key buttons");
    return wrong;
}

class HomeRun : public ::testing::Test {
  protected:
    // Runs the app with the given steps queued on a player; returns the exit status.
    int Run(const std::function<void(DemoPlayer&, engine::Runtime&)>& steps) {
        AppRun app;
        app.dataDir = data.str();
        app.height = 1024;
        app.extraArgs = {"--seed", "8", "--lang", "en", "--log-events"};
        return app.Play(steps);
    }
    // What the screen shows now: the frame drawn last.
    static engine::Image Screenshot(engine::Runtime& runtime) {
        auto* renderer = runtime.app().Find<engine::Renderer>();
        return renderer ? renderer->ReadScreen() : engine::Image{};
    }
    std::string DemoLines() const {
        std::string out;
        for (const auto& l : log.lines())
            if (l.text.rfind("demo: wait", 0) != 0 && l.text.rfind("demo: music", 0) != 0)
                out += l.text + "\n";
        return out;
    }
    std::vector<std::string> AnalyticsLines(std::size_t upTo) const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < upTo && i < log.lines().size(); ++i)
            if (log.lines()[i].text.rfind("analytics: ", 0) == 0)
                out.push_back(log.lines()[i].text);
        return out;
    }

    engine::LogCapture log;
    TempDir data{"pp-home-run-data"};
};

TEST_F(HomeRun, PacksGameSelectionSettingsGateAndExitInThePartsOrder) {
    engine::Image home, select, exit;
    bool reachedExit = false;
    std::map<std::string, PixelRect> packTiles;
    PixelRect packIcon;
    std::vector<PixelRect> gameButtons;
    std::vector<std::string> homeButtons, selectButtons;
    std::string packName, answer;
    std::vector<float> musicLevels;
    std::size_t linesAtEnd = 0;

    const int status = Run([&](DemoPlayer& d, engine::Runtime& rt) {
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .WaitSeconds(1.2f)  // the snow has faded in
            .Then("home shown",
                  [&](DemoPlayer&) {
                      home = Screenshot(rt);
                      for (const char* id : kPacks)
                          if (auto* icon = DemoPlayer::FindInScreen(
                                  std::string("PackScroll/Packs/Pack_") + id + "/Icon"))
                              packTiles[id] = OnScreen(rt, *icon);
                      homeButtons = ButtonsMissingTheirFeel(false);
                  })
            .Tap("natal",
                 [] { return DemoPlayer::FindInScreen("PackScroll/Packs/Pack_natal/Icon"); })
            .WaitUntil("game selection", [] { return AppRun::OnScreenWithInput("GameSelect"); })
            .Then("game selection shown",
                  [&](DemoPlayer&) {
                      select = Screenshot(rt);
                      packIcon = OnScreen(rt, *DemoPlayer::FindInScreen("PackIcon"));
                      packName = DemoPlayer::FindInScreen("PackName")
                                     ->GetBehaviour<engine::UIText>()
                                     ->text();
                      for (const char* g : {"puzzle", "paint", "memory", "differences"})
                          gameButtons.push_back(
                              OnScreen(rt, *DemoPlayer::FindInScreen(std::string("Games/Game_") +
                                                                     g + "/Attention/Button")));
                      selectButtons = ButtonsMissingTheirFeel(true);
                  })
            .Tap("back", [] { return DemoPlayer::FindInScreen("BackButton"); })
            .WaitUntil("home again", [] { return AppRun::OnScreenWithInput("Home"); })
            .Tap("settings", [] { return DemoPlayer::FindInScreen("SettingsButton"); })
            .WaitUntil("settings shown", [] { return AppRun::Shown("InfoPopup"); })
            .WaitForInput()
            .Tap("music off", [] { return DemoPlayer::FindAnywhere("MusicToggle"); });
        // The music level, once a frame while it fades.
        for (int i = 0; i < 30; ++i)
            d.Then("music level", [&](DemoPlayer&) {
                 const BGM* music = BGM::Of(AppRun::Running());
                 musicLevels.push_back(music ? music->currentVolumeMult : -1);
             }).WaitSeconds(1.0f / 60);
        d.Tap("close settings", [] { return DemoPlayer::FindAnywhere("Close"); })
            .WaitUntil("settings gone", [] { return AppRun::NothingOver(); })
            .WaitForInput()
            .Tap("grown-ups", [] { return DemoPlayer::FindInScreen("GrownUpsButton"); })
            .WaitUntil("gate shown", [] { return AppRun::Shown("AgeGatePopup"); })
            .WaitForInput()
            .Then("answer the gate", [&](DemoPlayer& p) {
                answer = static_cast<AgeGatePopup*>(AppRun::TopPopup())->rightAnswer;
                for (char digit : answer)
                    p.Tap(std::string("key ") + digit,
                          [digit] { return DemoPlayer::FindAnywhere(std::string("Key") + digit); });
            });
        d.WaitUntil("corner shown", [] { return AppRun::Shown("GrownUpsPopup"); })
            .WaitForInput()
            .Tap("close corner", [] { return DemoPlayer::FindAnywhere("Close"); })
            .WaitUntil("corner gone", [] { return AppRun::NothingOver(); })
            .WaitForInput()
            .Press(engine::Key::Escape)
            .WaitUntil("exit question", [] { return AppRun::Shown("ExitPopup"); })
            .WaitForInput()
            .Then("exit shown",
                  [&](DemoPlayer&) {
                      exit = Screenshot(rt);
                      reachedExit = true;
                      linesAtEnd = log.lines().size();
                  })
            .Finish();
    });
    ASSERT_EQ(status, 0) << DemoLines();
    ASSERT_TRUE(reachedExit) << DemoLines();

    // Home: all eleven packs on screen, each showing its tile; every button with its feel.
    EXPECT_EQ(homeButtons, std::vector<std::string>{});
    ASSERT_EQ(packTiles.size(), std::size(kPacks));
    ASSERT_GT(home.width, 0);
    for (const auto& [id, r] : packTiles) {
        SCOPED_TRACE(id);
        EXPECT_GE(r.x0, 0);
        EXPECT_LE(r.x1, home.width);
        EXPECT_GE(r.y0, 0);
        EXPECT_LE(r.y1, home.height);
        EXPECT_GE(r.w(), home.width * 0.045f) << "touch target";
        EXPECT_TRUE(ShowsTile(home, r));
    }

    // The game selection of the Christmas pack: its red icon, its name and four game buttons.
    EXPECT_EQ(packName, "Christmas");
    EXPECT_EQ(selectButtons, std::vector<std::string>{});
    const engine::Rgba red = Pixel(select, packIcon.cx() - packIcon.w() * 0.4f, packIcon.cy());
    EXPECT_GT(red[0], 180);
    EXPECT_LT(red[1], 110);
    ASSERT_EQ(gameButtons.size(), 4u);
    for (const PixelRect& r : gameButtons) EXPECT_TRUE(ShowsTile(select, r));

    // Music off: the level fades rather than jumps, reaches silence, and the choice is saved.
    ASSERT_EQ(musicLevels.size(), 30u);
    EXPECT_GT(musicLevels.front(), 0.5f);
    EXPECT_GT(musicLevels[5], 0);
    EXPECT_LT(musicLevels[5], 1);
    EXPECT_FLOAT_EQ(musicLevels.back(), 0);
    for (std::size_t i = 1; i < musicLevels.size(); ++i)
        EXPECT_LE(musicLevels[i], musicLevels[i - 1]);
    {
        auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetFloat("musicVolume", -1), 0);
    }

    // The exit question: the white card over the dimmed home screen.
    const engine::Rgba card = Pixel(exit, exit.width * 0.5f, exit.height * 0.62f);
    EXPECT_GT(card[0], 245);
    EXPECT_GT(card[2], 245);
    EXPECT_LT(Pixel(exit, exit.width * 0.02f, exit.height * 0.02f)[0], 160) << "dimmed";

    EXPECT_EQ(answer.size(), 3u);
    const std::vector<std::string> expected = {
        "analytics: splash_screen language=\"en\"",
        "analytics: home_screen interacted_with_objects=\"false\" app_starting=\"true\"",
        "analytics: game_mode_selection current_pack=\"natal\"",
        "analytics: popup_info music_toggle_changed=\"became false\"",
        "analytics: more_games_button state=\"solved_age_gate\"",
    };
    EXPECT_EQ(AnalyticsLines(linesAtEnd), expected);
}

}  // namespace
