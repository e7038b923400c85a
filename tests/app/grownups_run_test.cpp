// What a grown-up sets survives a restart: music and sounds switched off in Settings stay off
// when the app starts again, heard through what the headless mixer mixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app_run.h"
#include "audio/bgm.h"
#include "engine/audio/null_audio_sink.h"
#include "engine/storage/preferences_store.h"
#include "engine/ui/ui_text.h"
#include "packs/progress_mark.h"
#include "run_helpers.h"

namespace {

// Checks that choices and progress kept in the data folder are there again when the app starts
// anew. The tests queue steps on a DemoPlayer, let them copy readings into local variables while
// AppRun::Play runs the app, and compare those readings after it returns; another Play with the
// same dataDir is the restart. Sound is judged by what was alive and mixed, language by the texts
// on screen, and progress by whether a mark is active. One test instead follows the rating
// reminder through its gate to the thank-you popup.
struct Heard {
    std::size_t mostSounds = 0;  // sound effects alive at once
    float loudestMusic = 0;      // level of the music sources
    float peak = 0;              // loudest sample mixed
    std::size_t samples = 0;
};

// Settings opened from Home, the toggles named switched, closed again.
void SwitchOff(DemoPlayer& d, bool music, bool sounds) {
    // These calls only queue steps; the app carries them out later, frame by frame. Finish comes
    // after the wait for the popup and its dimmer to go, so the run ends with Settings fully
    // closed.
    d.WaitUntil(
         "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
        .Tap("settings", [] { return DemoPlayer::FindInScreen("SettingsButton"); })
        .WaitUntil("settings shown", [] { return AppRun::Shown("InfoPopup"); })
        .WaitForInput();
    // One tap is expected to turn a toggle off, which relies on the caller using a data folder
    // where it is still on.
    if (music) d.Tap("music off", [] { return DemoPlayer::FindAnywhere("MusicToggle"); });
    if (sounds) d.Tap("sounds off", [] { return DemoPlayer::FindAnywhere("SfxToggle"); });
    d.Tap("close", [] { return DemoPlayer::FindAnywhere("Close"); })
        .WaitUntil("closed", [] { return AppRun::NothingOver(); })
        .Finish();
}

// Buttons that sound, a screen change that whooshes, the music of Home and of a pack.
Heard PlayAround(const AppRun& app) {
    Heard heard;
    engine::NullAudioSink* sink = nullptr;
    const int status = app.Play([&](DemoPlayer& d, engine::Runtime& rt) {
        // Capture starts while the steps are being queued, before any of them plays. With no sink
        // found, samples stays 0 and the caller's check on the sample count fails.
        sink = rt.app().Find<engine::NullAudioSink>();
        if (sink) sink->EnableCapture(true);
        // Reading at the end of each frame and keeping the maximum catches short sounds that begin
        // and end between two steps. A single reading at the end could miss them.
        rt.onEndOfFrame.Add([&heard, &rt] {
            heard.mostSounds = std::max(heard.mostSounds, SoundManager::Of(rt).sounds.size());
            if (BGM* bgm = BGM::Of(rt))
                heard.loudestMusic = std::max(
                    {heard.loudestMusic, bgm->homeSource.volume(), bgm->packSource.volume()});
        });
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .WaitSeconds(1)
            .Tap("settings", [] { return DemoPlayer::FindInScreen("SettingsButton"); })
            .WaitUntil("settings shown", [] { return AppRun::Shown("InfoPopup"); })
            .Tap("close", [] { return DemoPlayer::FindAnywhere("Close"); })
            .WaitUntil("closed", [] { return AppRun::NothingOver(); })
            .Tap("natal",
                 [] { return DemoPlayer::FindInScreen("PackScroll/Packs/Pack_natal/Icon"); })
            .WaitUntil("game selection", [] { return AppRun::OnScreenWithInput("GameSelect"); })
            .Tap("puzzle",
                 [] { return DemoPlayer::FindInScreen("Games/Game_puzzle/Attention/Button"); })
            .WaitForInput()
            .WaitSeconds(1)
            .Then("listen",
                  [&](DemoPlayer&) {
                      // The mix is read as a step because the sink belongs to the running app.
                      // Samples swing to both sides of zero, so the peak is taken over absolute
                      // values.
                      if (!sink) return;
                      heard.samples = sink->captured().size();
                      for (float s : sink->captured())
                          heard.peak = std::max(heard.peak, std::fabs(s));
                  })
            .Finish();
    });
    EXPECT_EQ(status, 0);
    return heard;
}

TEST(SettingsRestart, MusicAndSoundsSwitchedOffStayOffAfterARestart) {
    struct Case {
        bool musicOff, soundsOff;
    };
    // The two mixed cases show that each switch works alone: what stays on must still be heard, so
    // silence cannot come from an app that plays nothing at all.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "music off " << c.musicOff << ", sounds off " << c.soundsOff);
        // A new folder for each case keeps the switches of the previous case out of this one.
        TempDir data("pp-settings-restart");
        AppRun app;
        app.dataDir = data.str();
        app.width = 480;
        app.height = 360;
        // This run only makes the choice. PlayAround then starts the app again with the same
        // folder and never touches the toggles, so what it hears depends on what was kept.
        ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
            SwitchOff(d, c.musicOff, c.soundsOff);
        }),
                  0);

        const Heard heard = PlayAround(app);
        // An empty capture would leave peak at 0 and let the case with both switched off pass
        // without having heard anything.
        ASSERT_GT(heard.samples, 60000u) << "the mix was kept";
        // Comparing two booleans checks both directions. For {true, false} the music level must be
        // exactly 0 while at least one sound effect must have been alive.
        EXPECT_EQ(heard.mostSounds == 0, c.soundsOff);
        EXPECT_EQ(heard.loudestMusic == 0, c.musicOff);
        // With both off, every captured sample has to be exactly zero; otherwise the peak only has
        // to rise clearly above silence.
        if (c.musicOff && c.soundsOff)
            EXPECT_EQ(heard.peak, 0) << "not one sample above silence";
        else
            EXPECT_GT(heard.peak, 0.01f);
    }
}

// --- The grown-ups' corner --------------------------------------------------------------------

// Home, the gate answered, the corner open.
void OpenCorner(DemoPlayer& d) {
    AppRun::OpenGrownUpsCorner(d);
}

// A text of the current screen, or of the popup on top when inScreen is false.
std::string TextOf(const std::string& path, bool inScreen) {
    BasicPopup* popup = AppRun::TopPopup();
    engine::SceneObject* o = inScreen ? DemoPlayer::FindInScreen(path)
                             : popup  ? popup->object().Find("Card/" + path)
                                      : nullptr;
    const auto* t = o ? o->GetBehaviour<engine::UIText>() : nullptr;
    return t ? t->text() : "<none>";
}

// Holds string copies, so a reading can still be compared after the app it came from has ended.
struct Shown {
    std::string language, packName, cornerTitle;
};

// What the screen says now: the language, a pack name on Home, the corner's title.
Shown ReadScreen() {
    return {LanguageManager::Of(*engine::Runtime::Current()).currentLanguage(),
            TextOf("PackScroll/Packs/Pack_natal/Name", true), TextOf("Title", false)};
}

// Three runs share one data folder. The first starts with de and picks French, the second starts
// with de again and gives the choice back to the device, and the third starts with it to see which
// language leads.
TEST(GrownUpsCorner, AChosenLanguageOverridesTheDeviceAndLangUntilAsTheDeviceIsChosen) {
    TempDir data("pp-corner-language");
    AppRun app;
    app.dataDir = data.str();
    app.extraArgs = {"--lang", "de"};
    Shown beforeChoice, afterChoice, restarted, backToDevice, otherDevice;
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        OpenCorner(d);
        d.Then("read", [&](DemoPlayer&) { beforeChoice = ReadScreen(); })
            .Tap("Français", [] { return DemoPlayer::FindAnywhere("Language_fr"); })
            .WaitSeconds(0.2f)
            .Then("read", [&](DemoPlayer&) { afterChoice = ReadScreen(); })
            .Finish();
    }),
              0);
    // Every visible text follows at once: Home behind the corner and the corner itself.
    EXPECT_EQ(beforeChoice.language, "de");
    EXPECT_EQ(beforeChoice.packName, "Weihnachten");
    EXPECT_EQ(afterChoice.language, "fr");
    EXPECT_EQ(afterChoice.packName, "Noël");
    EXPECT_EQ(afterChoice.cornerTitle, "Pour les adultes");

    // A restart on the German device keeps French; "as the device" gives German back.
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        // Read before the corner is opened, so French must already be in force from the start and
        // not because the corner was visited.
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .Then("read", [&](DemoPlayer&) { restarted = ReadScreen(); });
        OpenCorner(d);
        d.Tap("as the device", [] { return DemoPlayer::FindAnywhere("LanguageDevice"); })
            .WaitSeconds(0.2f)
            .Then("read", [&](DemoPlayer&) { backToDevice = ReadScreen(); })
            .Finish();
    }),
              0);
    EXPECT_EQ(restarted.language, "fr");
    EXPECT_EQ(restarted.packName, "Noël");
    EXPECT_EQ(backToDevice.language, "de");
    EXPECT_EQ(backToDevice.cornerTitle, "Für Erwachsene");

    // The device's language (here --lang) leads again on the next start.
    app.extraArgs = {"--lang", "it"};
    // Changing the argument to it matters here: had "as the device" merely stored German as the
    // new choice, this start would still show de.
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .Then("read", [&](DemoPlayer&) { otherDevice = ReadScreen(); })
            .Finish();
    }),
              0);
    EXPECT_EQ(otherDevice.language, "it");
    EXPECT_EQ(otherDevice.packName, "Natale");
}

TEST(GrownUpsCorner, TheRateButtonKeepsItsGateAndThanksWithNoStoreToOpen) {
    TempDir data("pp-corner-rate");
    AppRun app;
    app.dataDir = data.str();
    app.extraArgs = {"--lang", "en"};
    std::string thanks;
    // The language is fixed to English through extraArgs, since the title read at the end is
    // compared with an English text.
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        // The reminder opens by itself only on every fifth start; here it is opened at once.
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .Then("open the reminder",
                  [](DemoPlayer& p) {
                      if (ScreenController* c = ScreenController::Of(p.runtime()))
                          c->CreatePopup("RatePopup");
                  })
            .WaitUntil("reminder", [] { return AppRun::Shown("RatePopup"); })
            .WaitForInput()
            .Tap("rate now", [] { return DemoPlayer::FindAnywhere("RateNow"); })
            .WaitUntil("gate", [] { return AppRun::Shown("AgeGatePopup"); })
            .WaitForInput()
            .Then("answer", AppRun::AnswerGate);
        // The digits are known only once the gate is up, so AnswerGate adds its key taps when its
        // step runs, not while this list is being built.
        d.WaitUntil("thank-you", [] { return AppRun::Shown("ThanksPopup"); })
            .WaitForInput()
            .Then("read", [&](DemoPlayer&) { thanks = TextOf("Title", false); })
            .Tap("close", [] { return DemoPlayer::FindAnywhere("Ok"); })
            .WaitUntil("closed", [] { return AppRun::NothingOver(); })
            .Finish();
    }),
              0);
    EXPECT_EQ(thanks, "Thank you!");
}

// --- Progress marks ---------------------------------------------------------------------------

// Whether the named option button of the current screen shows its mark.
int MarkShown(const std::string& button) {
    // Three results keep a missing button apart from a missing mark: -1 when the button is not
    // found, 0 when it has no active mark, 1 when the mark shows. A wrong path therefore fails
    // even where 0 is expected.
    engine::SceneObject* o = DemoPlayer::FindInScreen(button);
    if (!o) return -1;
    const auto* mark = o->GetBehaviour<ProgressMark>();
    const engine::SceneObject* done = mark ? mark->mark.get() : nullptr;
    return done && done->activeInHierarchy() ? 1 : 0;
}

void OpenOptions(DemoPlayer& d, const char* game, const char* screen) {
    // The lambdas keep the game and screen pointers and run after this function has returned, so
    // callers must pass strings that outlive the run, such as literals.
    d.Tap(game,
          [game] {
              return DemoPlayer::FindInScreen(std::string("Games/Game_") + game +
                                              "/Attention/Button");
          })
        .WaitUntil(screen, [screen] { return AppRun::OnScreenWithInput(screen); })
        .WaitSeconds(0.3f);
}

void BackTo(DemoPlayer& d, const char* screen) {
    // The screen pointer is kept in the same way. The wait makes sure the earlier screen takes
    // input again before the next tap is tried.
    d.Tap("back", [] {
         return DemoPlayer::FindInScreen("BackButton");
     }).WaitUntil(screen, [screen] { return AppRun::OnScreenWithInput(screen); });
}

TEST(ProgressMarks, EachGamesDemoLeavesAMarkThatSurvivesARestartAndAFullPackMarksHome) {
    TempDir data("pp-progress");
    const std::string dir = " --data-dir " + data.str();
    // Each demo is a run of its own on the shared folder, so its progress must reach the disk to
    // be seen later. No --pack is given, and the marks are then looked for under natal.
    for (const char* demo : {"--demo puzzle --picture 2", "--demo differences --picture 3",
                             "--demo memory --layout 1"}) {
        const RunResult r = RunPlaypacks(std::string(demo) + " --seed 4" + dir);
        ASSERT_EQ(r.status, 0) << demo << "\n" << r.output;
    }
    {
        // Everything of the flowers pack done, as a child would have after many days.
        auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
        ASSERT_TRUE(store);
        // Sets 12 keys to 1, four for each of the three games; Home is expected to mark the
        // flowers pack on these alone.
        for (ProgressGame game :
             {ProgressGame::Puzzle, ProgressGame::Differences, ProgressGame::Memory})
            for (int n = 1; n <= 4; ++n) store->SetInt(ProgressKey(game, "flores", n), 1);
        // Saved and checked before the block ends, because the app started next reads the same
        // folder.
        ASSERT_TRUE(store->Save());
    }

    std::map<std::string, int> seen;
    AppRun app;
    app.dataDir = data.str();
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        // Builds a step that stores one reading. The name and button are copied into it because
        // the step runs long after read has returned, while seen outlives the whole run and is
        // held by reference.
        auto read = [&](std::string name, std::string button) {
            return [&seen, name, button](DemoPlayer&) { seen[name] = MarkShown(button); };
        };
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .WaitSeconds(0.3f)
            .Then("home natal", read("home natal", "PackScroll/Packs/Pack_natal"))
            .Then("home flores", read("home flores", "PackScroll/Packs/Pack_flores"))
            .Tap("natal",
                 [] { return DemoPlayer::FindInScreen("PackScroll/Packs/Pack_natal/Icon"); })
            .WaitUntil("game selection", [] { return AppRun::OnScreenWithInput("GameSelect"); });
        OpenOptions(d, "puzzle", "PuzzleOptions");
        d.Then("puzzle 1", read("puzzle 1", "Pictures/Choice_1"))
            .Then("puzzle 2", read("puzzle 2", "Pictures/Choice_2"));
        BackTo(d, "GameSelect");
        OpenOptions(d, "differences", "DifferencesOptions");
        d.Then("differences 3", read("differences 3", "Pictures/Picture_3"))
            .Then("differences 4", read("differences 4", "Pictures/Picture_4"));
        BackTo(d, "GameSelect");
        OpenOptions(d, "memory", "MemoryOptions");
        d.Then("memory 1", read("memory 1", "Layouts/Layout_1"))
            .Then("memory 2", read("memory 2", "Layouts/Layout_2"))
            .Finish();
    }),
              0);
    // Every finished item is paired with an untouched neighbour: puzzle 2 is marked and puzzle 1
    // is not. Natal has just three finished items, one per game, so Home must leave it unmarked.
    const std::map<std::string, int> expected = {
        {"home natal", 0},    {"home flores", 1},   {"puzzle 1", 0}, {"puzzle 2", 1},
        {"differences 3", 1}, {"differences 4", 0}, {"memory 1", 1}, {"memory 2", 0}};
    // Comparing whole maps also fails when a reading was never taken, since its key would be
    // absent.
    EXPECT_EQ(seen, expected);
}

}  // namespace
