// The program as a whole: options, headless runs and what they leave behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "build_version.h"
#include "engine/storage/png.h"
#include "engine/storage/preferences_store.h"
#include "run_helpers.h"

namespace {

// The program and this test open the same store file in turn: the first run creates it, the test
// adds a key, and the second run must leave that key alone.
TEST(Program, HeadlessRunLeavesAStoreThatTheNextRunReadsBack) {
    TempDir data("pp-store");
    auto first = RunPlaypacks("--frames 120 --data-dir " + data.str());
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Creating new AppPrefs."), std::string::npos) << first.output;
    {
        // The block ends this handle's life before the second run opens the file. Save is not
        // called, so the new key has to be in the file by the time the handle is gone.
        auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
        EXPECT_FALSE(store->GetString("AppPrefsVersion").empty());
        // A key of no screen's (the rate reminder counts its starts under the splash).
        store->SetInt("keptByTheNextRun", 3);
    }
    auto second = RunPlaypacks("--frames 120 --data-dir " + data.str());
    ASSERT_EQ(second.status, 0) << second.output;
    // The second run found the version the first one wrote, so it kept every key.
    EXPECT_EQ(second.output.find("Creating new AppPrefs."), std::string::npos) << second.output;
    auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
    EXPECT_EQ(store->GetInt("keptByTheNextRun"), 3);
}

TEST(Program, AStoreThatIsAFifoIsRefusedAtOnceBeforeAnythingReadsItAndTheAppRunsOnInMemory) {
    TempDir dir("pp-fifo-store");
    // Opened, a FIFO would wait for a writer for ever.
    ASSERT_EQ(::mkfifo((dir.path() / "preferences.db").c_str(), 0644), 0);
    // The run has to be long enough to get past the splash, since the test also looks for the line
    // logged when Home takes input.
    auto r = RunPlaypacks("--frames 220 --data-dir " + dir.str());
    ASSERT_EQ(r.status, 0) << r.output;
    // The position is kept, not just the fact that the line is there, because it is compared below
    // with where the store is first read.
    const std::size_t refused = r.output.find("preferences.db is a FIFO, not a store file");
    ASSERT_NE(refused, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("preferences are kept in memory only"), std::string::npos) << r.output;
    // The first reader of the store comes after the line, and finds the store in memory.
    const std::size_t read = r.output.find("Creating new AppPrefs.");
    ASSERT_NE(read, std::string::npos) << r.output;
    EXPECT_LT(refused, read) << r.output;
    EXPECT_NE(r.output.find("startup: Home takes input"), std::string::npos) << r.output;
    // is_fifo looks at the kind of file without opening it, so this check cannot hang. It also
    // shows that the program did not put a regular file in its place.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "preferences.db")) << "left as it was";
}

TEST(Program, AHugeStoredValueIsNeverLoggedWhole) {
    TempDir dir("pp-huge-value");
    // The store is a temporary, gone at the end of this statement, so the program does not meet it
    // still open.
    engine::PreferencesStore::Open(dir.path() / "preferences.db")
        ->SetString("language", std::string(100000, 'x'));
    auto r = RunPlaypacks("--frames 30 --data-dir " + dir.str());
    // The failure messages cut the output as well, so a run that did log the whole value would not
    // flood the test's own report.
    ASSERT_EQ(r.status, 0) << r.output.substr(0, 2000);
    EXPECT_NE(r.output.find("The saved language \"" + std::string(200, 'x') +
                            "... (100000 bytes in all)\" is not in the dictionary"),
              std::string::npos)
        << r.output.substr(0, 2000);
    // This looks through the whole output, not just the line above: 201 in a row would mean that
    // some message let through more than the 200 characters allowed.
    EXPECT_EQ(r.output.find(std::string(201, 'x')), std::string::npos);
}

TEST(Program, AScreenshotNeverWritesThroughAPlantedLinkAndOneNotWrittenFailsTheRun) {
    TempDir dir("pp-shot-link");
    const std::filesystem::path shot = dir.path() / "last.png";
    const std::filesystem::path victim = dir.path() / "victim.txt";
    std::ofstream(victim) << "keep me";
    // Two names beside the screenshot that a half-written file could have, then the screenshot's
    // own name. Each is planted as a link to the victim before a run.
    for (const char* planted : {"last.png.tmp", ".last.png.tmp", "last.png"}) {
        SCOPED_TRACE(planted);
        // create_symlink fails when the name is taken, and by the third round last.png is the
        // screenshot of the round before. remove takes away a link itself, not the file it points
        // to.
        std::filesystem::remove(dir.path() / planted);
        std::filesystem::create_symlink(victim, dir.path() / planted);
        auto r = RunPlaypacks("--frames 5 --data-dir " + (dir.path() / "data").string() +
                              " --screenshot " + shot.string());
        ASSERT_EQ(r.status, 0) << r.output;
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
        EXPECT_TRUE(engine::LoadPngFile(shot)) << "the screenshot is a file of its own";
        // Loading the picture would follow a link, so that alone does not show that the screenshot
        // is a file of its own; is_symlink looks at the entry itself.
        EXPECT_FALSE(std::filesystem::is_symlink(shot));
    }
    // Folders and files cannot be created under /proc even by root, so the write fails whoever
    // runs the test. Status 1 sets this apart from a bad option, which gives 2.
    auto r = RunPlaypacks("--frames 5 --data-dir " + (dir.path() / "data").string() +
                          " --screenshot /proc/no-such-place/shot.png");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("Could not write the screenshot"), std::string::npos) << r.output;
}

TEST(Program, TimelineNamesEachStartUpStepInOrderUpToTheFirstFrameOnScreen) {
    TempDir data("pp-timeline");
    auto r = RunPlaypacks("--frames 3 --timeline --data-dir " + data.str());
    ASSERT_EQ(r.status, 0) << r.output;
    std::size_t at = 0;
    for (const char* step :
         {"store", "window and GL context", "renderer", "splash scene", "first frame presented"}) {
        // Each search begins where the step before was found, so a step logged too early is not
        // found at all. The space after the name keeps it from matching a longer word.
        at = r.output.find(std::string("timeline: ") + step + " ", at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << r.output;
    }
    // The same start without the option must print no such line.
    auto quiet = RunPlaypacks("--frames 3 --data-dir " + data.str());
    EXPECT_EQ(quiet.output.find("timeline: "), std::string::npos) << quiet.output;
}

TEST(Program, BadOptionsExitWithStatusTwoAndSayWhy) {
    TempDir dir("pp-bad-options");
    std::filesystem::create_directories(dir.path() / "folder");
    // Used in two ways: as an input script with an unknown command on its first line, and as a
    // plain file where --data-dir needs a folder.
    std::ofstream(dir.path() / "bad.txt") << "at 1 jump\n";
    std::ofstream(dir.path() / "huge.txt") << "at 1 " << std::string(1000000, 'x') << "\n";
    // Each case pairs the arguments with a piece of the message they must give. The twenty nines
    // stand for a number too large for 64 bits, which has to be refused and not wrapped into
    // range.
    const std::pair<std::string, const char*> cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--frames x", "--frames needs a whole number"},
        {"--frames", "--frames needs"},
        {"--monkey 0", "--monkey needs a whole number from 1"},
        {"--monkey 99999999999999999999", "not \"99999999999999999999\""},
        {"--demo nonsense", "unknown demo \"nonsense\"; known: "},
        {"--demo puzzle --picture 0", "--picture needs a whole number from 1 to 100"},
        {"--demo memory --layout abc", "--layout needs a whole number"},
        {"--demo puzzle --pieces 7", "--pieces needs one of 4, 6, 12, 20, not \"7\""},
        {"--demo puzzle --pieces 0", "--pieces needs one of 4, 6, 12, 20"},
        {"--demo puzzle --pieces twelve", "--pieces needs one of 4, 6, 12, 20"},
        {"--demo differences --differences 4", "--differences needs one of 3, 5, 7, not \"4\""},
        {"--input /dev/zero", "not a regular file"},
        {"--input " + (dir.path() / "folder").string(), "not a regular file"},
        {"--input " + (dir.path() / "bad.txt").string(), "line 1:"},
        {"--input " + (dir.path() / "huge.txt").string(), "xxx... (1000000 bytes in all)"},
        {"--data-dir " + (dir.path() / "bad.txt").string(), "bad.txt is not a folder"},
        {"--data-dir " + (dir.path() / "bad.txt" / "data").string(), "cannot be made"},
        {"--data-dir /proc", "no file can be made in /proc"},
    };
    for (const auto& [args, says] : cases) {
        // The case's own arguments come last, so those that give --data-dir again are expected to
        // be judged by that second folder.
        auto r = RunPlaypacks("--headless --data-dir " + dir.str() + " " + args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find(says), std::string::npos) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("Try --help"), std::string::npos) << r.output;
        // The limit matters most for huge.txt, whose line of a million characters must appear only
        // in shortened form.
        EXPECT_LT(r.output.size(), 2000u) << "nothing outside is echoed whole";
    }
    auto help = RunPlaypacks("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--data-dir DIR"), std::string::npos);
    auto version = RunPlaypacks("--version");
    EXPECT_EQ(version.status, 0);
    // The output is compared whole, so --version may print nothing besides this one line.
    EXPECT_EQ(version.output, std::string("playpacks ") + PLAYPACKS_VERSION + "\n");
}

TEST(Program, ScreenshotIsWrittenAtExit) {
    TempDir dir("pp-shot");
    const std::string file = (dir.path() / "last.png").string();
    auto r = RunPlaypacks("--frames 30 --width 320 --height 240 --data-dir " + dir.str() +
                          " --screenshot " + file);
    ASSERT_EQ(r.status, 0) << r.output;
    auto image = engine::LoadPngFile(file);
    ASSERT_TRUE(image) << image.error();
    // Width and height differ, so a picture with its sides swapped would fail.
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 240);
}

TEST(Program, SplashLogsTheDeviceLanguageAndUnknownOnesStartInEnglish) {
    TempDir data("pp-lang");
    auto de = RunPlaypacks("--frames 200 --log-events --lang de --data-dir " + data.str());
    ASSERT_EQ(de.status, 0) << de.output;
    EXPECT_NE(de.output.find("analytics: splash_screen language=\"de\""), std::string::npos)
        << de.output;
    // The data folder is the one the German run left, so "en" shows that neither the unknown "is"
    // nor the earlier "de" was taken.
    auto is = RunPlaypacks("--frames 200 --log-events --lang is --data-dir " + data.str());
    EXPECT_NE(is.output.find("analytics: splash_screen language=\"en\""), std::string::npos)
        << is.output;
}

// The start-up's counts, from its log line: every slice on a frame of its own while the spinner
// turns, the last of them (the main scene built, its textures sent) before the delay ends, and
// Home taking input in the frame the delay ends, with nothing left to build in it.
TEST(Program, StartUpBuildsHomeUnderTheSplashAndHandsOverTheFrameTheDelayEnds) {
    TempDir data("pp-startup");
    auto r = RunPlaypacks("--frames 220 --data-dir " + data.str());
    ASSERT_EQ(r.status, 0) << r.output;
    const std::size_t at = r.output.find("startup: ");
    ASSERT_NE(at, std::string::npos) << r.output;
    ASSERT_NE(r.output.find("startup: Home takes input"), std::string::npos) << r.output;
    const std::size_t counts = r.output.find("preload slices");
    ASSERT_NE(counts, std::string::npos) << r.output;
    // Several lines begin with "startup: ", so the search goes backwards from the words "preload
    // slices" to the start of the line that holds them.
    const std::size_t line = r.output.rfind("startup: ", counts);
    int slices = 0, frames = 0, most = 0, lastBefore = 0, inputAfter = 0, made = 0, fadedAfter = 0;
    double longestMs = 0;
    char screen[32] = {};
    // sscanf stops at the first piece that does not fit, so fewer than nine values means that the
    // log line and this format no longer agree. When the line's wording changes, this has to
    // change with it. %31s leaves room in the buffer for the closing zero.
    ASSERT_EQ(std::sscanf(r.output.c_str() + line,
                          "startup: %d preload slices over %d splash frames, at most %d in a "
                          "frame, the longest %lf ms, the last %d frames before the delay's end; "
                          "taking input: %31s %d frames after the delay, %d objects made in that "
                          "frame; the main scene faded in %d frames after the delay",
                          &slices, &frames, &most, &longestMs, &lastBefore, screen, &inputAfter,
                          &made, &fadedAfter),
              9)
        << r.output.substr(line, 400);
    // Every sound and the Home pictures, the main scene and each texture it draws.
    EXPECT_GT(slices, 30);
    EXPECT_EQ(most, 1);
    // With at most one slice in a frame, equal counts mean that no splash frame in the count went
    // without one: 40 slices must take 40 frames, not 41.
    EXPECT_EQ(frames, slices);
    EXPECT_GT(lastBefore, 0) << "all of it done while the splash still waits";
    EXPECT_STREQ(screen, "Home");
    EXPECT_EQ(inputAfter, 0) << "Home takes input the frame the delay ends";
    EXPECT_EQ(made, 0) << "nothing is built in the hand-over frame";
    // A quarter of a second of fade at 60 frames a second, Home taking input all along.
    EXPECT_GE(fadedAfter, 15);
    // 0.25 s at 60 frames a second is 15 frames; one more is allowed.
    EXPECT_LE(fadedAfter, 16);
    // The search starts at the heading, so an earlier mention of a kind does not count. If the
    // heading is missing, the start is npos, nothing is found and the check fails as well.
    for (const char* kind : {"sound ", "music ", "picture ", "scene ", "upload "})
        EXPECT_NE(r.output.find(kind, r.output.find("the longest slice of each kind")),
                  std::string::npos)
            << kind;
}

}  // namespace

namespace {

TEST(Program, ABrokenOrMissingDictionaryIsLoggedAndTheAppRunsOn) {
    TempDir data("pp-dict");
    // This content folder has a dictionary, but one without the "keys" column that the lookup
    // needs.
    const std::string noKeys = std::string(PLAYPACKS_TEST_DATA_DIR) + "/localization/no_keys";
    auto broken = RunPlaypacks("--frames 200 --content " + noKeys + " --data-dir " + data.str());
    EXPECT_EQ(broken.status, 0) << broken.output;
    EXPECT_NE(
        broken.output.find("LanguageManager: invalid CSV format. Couldn't find \"keys\" column."),
        std::string::npos)
        << broken.output;
    // The data folder doubles as the content folder: it exists, but holds no dictionary, so this
    // is the missing case and not the broken one.
    auto missing =
        RunPlaypacks("--frames 200 --content " + data.str() + " --data-dir " + data.str());
    EXPECT_EQ(missing.status, 0) << missing.output;
    EXPECT_NE(missing.output.find(
                  "LanguageManager: Couldn't find dictionary file at \"Resources/strings\"."),
              std::string::npos)
        << missing.output;
}

// An installed program finds its content in share/playpacks beside its bin/ folder, whatever the
// working folder, before the checkout it was built from.
TEST(Program, AnInstalledProgramFindsTheContentBesideItsBinFolder) {
    namespace fs = std::filesystem;
    TempDir prefix("pp-prefix");
    fs::create_directories(prefix.path() / "bin");
    fs::create_directories(prefix.path() / "share");
    // A real copy gives the program a path inside the prefix; a link could be resolved back to the
    // folder it was built in.
    fs::copy_file(PLAYPACKS_BINARY, prefix.path() / "bin/playpacks");
    // The dictionary without keys serves as a marker: the complaint about its column shows that
    // the content was read from here.
    fs::create_directory_symlink(std::string(PLAYPACKS_TEST_DATA_DIR) + "/localization/no_keys",
                                 prefix.path() / "share/playpacks");
    // Started from the root folder, the program cannot come upon the content through a path
    // relative to where it runs.
    auto r = RunProgram("env -C / " + (prefix.path() / "bin/playpacks").string(), "--frames 30");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Couldn't find \"keys\" column."), std::string::npos) << r.output;
}

}  // namespace

namespace {

// The reminder's rhythm across real starts of the program sharing one data folder.
TEST(Program, TheRateReminderShowsOnTheFifthStartOnly) {
    TempDir data("pp-rate");
    // The starts must run in this order on one folder, because each picks up the count that the
    // one before stored.
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE(start);
        const std::string shot =
            (data.path() / ("start" + std::to_string(start) + ".png")).string();
        auto r = RunPlaypacks("--frames 260 --width 683 --height 512 --log-events --data-dir " +
                              data.str() + " --screenshot " + shot);
        ASSERT_EQ(r.status, 0) << r.output;
        // The reminder logs when it goes, here when the program ends with it open.
        const bool shown = r.output.find("analytics: popup_rate ") != std::string::npos;
        // Compared both ways: the reminder must stay away on starts 1 to 4 and must come on the
        // fifth.
        EXPECT_EQ(shown, start == 5) << r.output;
        {
            auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
            // The count reads 1, 2, 3, 4 and then 0 again once the reminder has shown. The default
            // of -1 tells a key that was never written from one set back to 0.
            EXPECT_EQ(store->GetInt("rateTryCount", -1), start == 5 ? 0 : start);
        }
        auto image = engine::LoadPngFile(shot);
        ASSERT_TRUE(image) << image.error();
        // Left of the middle: the reminder's white card, or a pack tile when it is not there.
        const engine::Rgba p = engine::GetPixel(*image, image->width * 22 / 100, image->height / 2);
        // In a window of 683 by 512 the point is (150, 256), as 683 * 22 / 100 is 150 in whole
        // numbers. All three channels must be above 245, so a tile that is bright in only one or
        // two of them does not pass for the card.
        const bool white = p[0] > 245 && p[1] > 245 && p[2] > 245;
        EXPECT_EQ(white, start == 5);
    }
}

}  // namespace
