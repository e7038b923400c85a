// The family's own packs from the command line to the games: made of photos, shown on Home
// after the built-in packs, played like any pack, whole after a kill while they are made.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "app_run.h"
#include "autoplay/demo_steps.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/ui/ui_text.h"
#include "packs/photo_pack_store.h"
#include "run_helpers.h"
#include "tests/support/jpeg_maker.h"

namespace {

namespace fs = std::filesystem;

// Photos as a camera leaves them, four good ones (one stored sideways) and three bad ones.
class PhotoPackRun : public ::testing::Test {
  protected:
    // Runs afresh for each test, so no test sees another's photos or packs. The two folders are
    // declared before the lists and so exist by the time Write is called here.
    PhotoPackRun() {
        for (int i = 0; i < 4; ++i) {
            photo_testing::JpegRecipe r{800, 600};
            // EXIF orientation 6 means the stored pixels need a quarter turn to stand upright;
            // only the second photo carries it.
            r.exifOrientation = i == 1 ? 6 : 0;
            // Red is constant within a photo and steps 0, 60, 120, 180 from one to the next, so
            // the four differ. Within 800 by 600 pixels x / 4 and y / 3 stay at 199 or less, so
            // neither cast wraps.
            r.color = [i](int x, int y) {
                return std::array<std::uint8_t, 3>{std::uint8_t(60 * i), std::uint8_t(x / 4),
                                                   std::uint8_t(y / 3)};
            };
            good.push_back(Write("good" + std::to_string(i) + ".jpg", photo_testing::MakeJpeg(r)));
        }
        // One intact file serves two of the bad ones: the first half of its bytes, and the same
        // picture with a claimed size of 10000 by 10000.
        const auto plain = photo_testing::MakeJpeg(photo_testing::JpegRecipe{640, 480});
        bad = {Write("one_pixel.jpg", photo_testing::MakeJpeg(photo_testing::JpegRecipe{1, 1})),
               Write("cut_short.jpg", {plain.begin(), plain.begin() + plain.size() / 2}),
               Write("far_too_large.jpg", photo_testing::WithClaimedSize(plain, 10000, 10000))};
    }

    // The stream is a temporary that closes at the end of its statement, so the bytes are written
    // out before the path is handed to a program run.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path file = files.path() / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return file.string();
    }
    // Each path gets a space in front, so the result can follow the quoted pack name directly. The
    // paths are not quoted, so the names passed to Write must hold no spaces.
    static std::string Joined(const std::vector<std::string>& files) {
        std::string out;
        for (const auto& f : files) out += " " + f;
        return out;
    }
    // The quotes keep a name such as "Our pets" one argument. The pack goes into the same data
    // folder that the tests later give to the app, which is how the app comes to show it.
    RunResult AddPhotos(const std::string& name, const std::vector<std::string>& photos) {
        return RunPlaypacks("--data-dir " + data.str() + " --add-photos \"" + name + "\"" +
                            Joined(photos));
    }
    fs::path packsFolder() const { return photo::PhotoPacksFolder(data.path()); }

    TempDir files{"pp-photo-files"};
    TempDir data{"pp-photo-data"};
    std::vector<std::string> good, bad;
};

// Trailing newlines go first, otherwise the last line of "a\nb\n" would be empty. When no newline
// is left, rfind gives npos and npos + 1 wraps to 0, so a single line comes back whole.
std::string LastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

TEST_F(PhotoPackRun, AddPhotosMakesAPackOfTheUsableOnesAndNamesTheOthers) {
    std::vector<std::string> mixed = good;
    // The order becomes two good, three bad, two good, so the run has to carry on past the bad
    // files to reach the four photos it needs.
    mixed.insert(mixed.begin() + 2, bad.begin(), bad.end());
    const RunResult made = AddPhotos("Our pets", mixed);
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(LastLine(made.output), "photos_1") << made.output;
    // The colon right after the path ties the match to the message about that very file.
    for (const std::string& file : bad)
        EXPECT_NE(made.output.find("skipped " + file + ":"), std::string::npos) << made.output;
    for (const std::string& file : good)
        EXPECT_EQ(made.output.find("skipped " + file + ":"), std::string::npos) << made.output;
    const auto packs = photo::ListPhotoPacks(packsFolder());
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].name, "Our pets");
    EXPECT_EQ(packs[0].usable.size(), 4u);

    // Three usable photos make no pack.
    std::vector<std::string> tooFew(good.begin(), good.begin() + 3);
    // Six files are given but only three can be used, so it is the usable ones that must reach
    // four, not the arguments.
    tooFew.insert(tooFew.end(), bad.begin(), bad.end());
    const RunResult refused = AddPhotos("Too few", tooFew);
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("at least 4"), std::string::npos) << refused.output;
    EXPECT_EQ(photo::ListPhotoPacks(packsFolder()).size(), 1u);
}

// The lock is held by this process while the program runs as another one. It has to stay a living
// local until AddPhotos returns; released earlier, the folder would be free and the pack would be
// made.
TEST_F(PhotoPackRun, AddPhotosWaitsForNoRunningCopyOfTheApp) {
    // What the running app holds while it uses the folder.
    const auto lock = engine::DataFolderLock::Take(data.path());
    ASSERT_EQ(lock.state(), engine::DataFolderLock::State::Ours);
    const RunResult refused = AddPhotos("While it runs", good);
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("another copy of the app"), std::string::npos) << refused.output;
    EXPECT_TRUE(photo::ListPhotoPacks(packsFolder()).empty());
}

TEST_F(PhotoPackRun, ADamagedPackStillLetsTheAppStartAndShowsWhatIsLeft) {
    ASSERT_EQ(AddPhotos("Our pets", good).status, 0);
    const fs::path pack = packsFolder() / "photos_1";
    // The file keeps its name and its first third, so a check that it merely exists would not
    // notice the damage.
    fs::resize_file(pack / "game_puzzle_2.png", fs::file_size(pack / "game_puzzle_2.png") / 3);
    fs::remove(pack / "game_memory_3.png");
    // Opening for output empties the file first, so the icon is nothing but this text. The JSON
    // written next stops after a key, so it cannot be parsed.
    std::ofstream(pack / "pack_icon.png") << "not a picture";
    std::ofstream(pack / "pack.json") << "{\"name\": \"Our pets\", \"photos\":";

    // The steps below fill these in while Play runs, and they are read only after it returns.
    int pictures = 0;
    bool homeHasIt = false, cornerSaysSo = false;
    AppRun app;
    app.dataDir = data.str();
    const int status = app.Play([&](DemoPlayer& d, engine::Runtime&) {
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .Then("home", [&](DemoPlayer&) {
                homeHasIt = DemoPlayer::FindInScreen("PackScroll/Packs/Pack_photos_1") != nullptr;
            });
        QueueOpenGame(d, "photos_1", "puzzle", "PuzzleOptions");
        d.Then("puzzle options",
               [&](DemoPlayer&) {
                   // activeSelf() adds one for a picture that is shown and nothing for a hidden
                   // one, so the sum is the number of pictures offered.
                   for (const auto& child : DemoPlayer::FindInScreen("Pictures")->children())
                       pictures += child->activeSelf();
               })
            .Tap("back", [] { return DemoPlayer::FindInScreen("BackButton"); })
            .WaitUntil("game selection", [] { return AppRun::OnScreenWithInput("GameSelect"); })
            .Tap("back", [] { return DemoPlayer::FindInScreen("BackButton"); });
        AppRun::OpenGrownUpsCorner(d);
        ScrollIntoViewAndTap(
            d, "packs", [] { return DemoPlayer::FindAnywhere("PageView"); },
            [] { return DemoPlayer::FindAnywhere("PacksButton"); }, 20);
        d.WaitSeconds(0.1f)
            .WaitUntil("packs popup", [] { return AppRun::Shown("PacksPopup"); })
            .Then("damaged",
                  [&](DemoPlayer&) {
                      const engine::SceneObject* row = DemoPlayer::FindAnywhere("Row_photos_1");
                      // A pack without a row leaves the flag false instead of following a null
                      // pointer, so the check after the run fails cleanly.
                      cornerSaysSo = row && row->Find("Damaged");
                  })
            .Finish();
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(homeHasIt);
    // Photos 2 (cut short) and 3 (a card missing) are left out; 1 and 4 play.
    EXPECT_EQ(pictures, 2);
    EXPECT_TRUE(cornerSaysSo);
}

TEST_F(PhotoPackRun, APackKilledWhileItIsMadeIsWholeOrAbsent) {
    // Photos large enough that writing the pack takes a good part of a second.
    std::string large;
    for (int i = 0; i < 4; ++i) {
        photo_testing::JpegRecipe r{1600, 1200};
        // Unlike the fixture's photos, x and y are not scaled down here: the cast wraps every 256
        // pixels, so x = 300 gives 44.
        r.color = [i](int x, int y) {
            return std::array<std::uint8_t, 3>{std::uint8_t(60 * i), std::uint8_t(x),
                                               std::uint8_t(y)};
        };
        large += " " + Write("large" + std::to_string(i) + ".jpg", photo_testing::MakeJpeg(r));
    }
    // Kept apart from the command because the shell wants the assignments first and timeout has to
    // stand between them and the program. They let SDL run without a display or a sound device.
    const std::string env = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
    const std::string command = std::string(PLAYPACKS_BINARY) + " --headless --data-dir " +
                                data.str() + " --add-photos Killed" + large + " >/dev/null 2>&1";
    // How long a whole run takes on this machine now; the kills come through its second half,
    // where the pack's pictures are written.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(std::system((env + command).c_str()), 0);
    const double whole =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(photo::ListPhotoPacks(packsFolder()).size(), 1u);
    // The timing run's pack is removed, so whatever is found from here on was left by a run in the
    // loop.
    fs::remove_all(packsFolder());
    int caughtHalfWay = 0;
    // From 8/20 to 19/20 of the measured time: if a whole run takes 2 seconds, the kills come from
    // 0.8 to 1.9 seconds, a tenth apart.
    for (int twentieths = 8; twentieths <= 19; ++twentieths) {
        const double after = whole * twentieths / 20.0;
        // KILL cannot be caught, so the program gets no chance to tidy up after itself.
        const std::string killed = env + "timeout -s KILL " + std::to_string(after) + " " + command;
        const int raw = std::system(killed.c_str());
        (void)raw;  // killed, or done before the signal
        // With an error code, a folder that does not exist yet gives an empty loop instead of an
        // exception; an early kill may come before it is made.
        std::error_code ec;
        // rfind with position 0 matches only at the start of the name. The count has to come
        // before ListPhotoPacks below, which clears these leftovers away.
        for (const auto& entry : fs::directory_iterator(packsFolder(), ec))
            caughtHalfWay += entry.path().filename().string().rfind(".new-", 0) == 0;
        // An empty list passes, as the pack may be absent; one that is listed must have all four
        // photos and no problems.
        for (const photo::PhotoPack& pack : photo::ListPhotoPacks(packsFolder())) {
            EXPECT_EQ(pack.usable.size(), 4u) << after << " s: " << pack.id.id();
            EXPECT_TRUE(pack.problems.empty()) << after << " s: " << pack.id.id();
        }
        // Listing cleared what the killed run left.
        for (const auto& entry : fs::directory_iterator(packsFolder(), ec))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
    // Had every kill missed the writing, the checks in the loop would have passed without testing
    // anything.
    EXPECT_GT(caughtHalfWay, 0) << "no kill came while a pack was being written";
}

TEST_F(PhotoPackRun, ThePackComesAfterTheBuiltInOnesAndOffersOnlyPuzzleAndMemory) {
    ASSERT_EQ(AddPhotos("Our pets", good).status, 0);
    std::vector<std::string> homeOrder;
    std::string homeName, selectName;
    std::vector<std::string> games, layouts;
    AppRun app;
    app.dataDir = data.str();
    app.width = 720;
    app.height = 1280;
    const int status = app.Play([&](DemoPlayer& d, engine::Runtime&) {
        d.WaitUntil(
             "home", [] { return AppRun::OnScreenWithInput("Home"); }, 60)
            .Then("home shown", [&](DemoPlayer&) {
                // Hidden tiles are passed over, so the last name gathered is the last tile that is
                // really shown.
                for (const auto& child : DemoPlayer::FindInScreen("PackScroll/Packs")->children())
                    if (child->activeSelf()) homeOrder.push_back(child->name());
                homeName = DemoPlayer::FindInScreen("PackScroll/Packs/Pack_photos_1/Name")
                               ->GetBehaviour<engine::UIText>()
                               ->text();
            });
        QueueOpenGame(d, "photos_1", "memory", "MemoryOptions");
        d.Then("memory options",
               [&](DemoPlayer&) {
                   for (const auto& child : DemoPlayer::FindInScreen("Layouts")->children())
                       if (child->activeSelf()) layouts.push_back(child->name());
               })
            .Tap("back", [] { return DemoPlayer::FindInScreen("BackButton"); })
            .WaitUntil("game selection", [] { return AppRun::OnScreenWithInput("GameSelect"); })
            .Then("game selection",
                  [&](DemoPlayer&) {
                      for (const auto& child : DemoPlayer::FindInScreen("Games")->children())
                          if (child->activeSelf()) games.push_back(child->name());
                      selectName = DemoPlayer::FindInScreen("PackName")
                                       ->GetBehaviour<engine::UIText>()
                                       ->text();
                  })
            .Finish();
    });
    ASSERT_EQ(status, 0);
    // Eleven other tiles and the one made here; the number changes when a pack is added to or
    // taken from Home.
    ASSERT_EQ(homeOrder.size(), 12u);
    EXPECT_EQ(homeOrder.back(), "Pack_photos_1");
    EXPECT_EQ(homeName, "Our pets");
    EXPECT_EQ(selectName, "Our pets");
    // The whole list is compared, so an extra game or another order fails as surely as a missing
    // one.
    EXPECT_EQ(games, (std::vector<std::string>{"Game_puzzle", "Game_memory"}));
    // Four photos: only the layout of three pairs.
    EXPECT_EQ(layouts, (std::vector<std::string>{"Layout_1"}));
}

TEST_F(PhotoPackRun, PuzzleAndMemoryDemosPlayThePackToTheirEndScreens) {
    ASSERT_EQ(AddPhotos("Our pets", good).status, 0);
    // Picture 4 is the last of the pack's four photos. Each demo is a separate run of the program,
    // so the pack is read from the data folder anew each time.
    for (const char* demo : {"--demo puzzle --pieces 20 --picture 4", "--demo memory"}) {
        const RunResult run = RunPlaypacks("--data-dir " + data.str() + " --frames 30000 " + demo +
                                           " --pack photos_1");
        EXPECT_EQ(run.status, 0) << demo << "\n" << run.output;
        EXPECT_NE(run.output.find("demo: finished"), std::string::npos) << demo;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << demo << "\n" << run.output;
    }
}

}  // namespace
