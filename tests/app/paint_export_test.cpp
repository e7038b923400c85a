// Paintings kept as pictures: the written PNG equals the painting as the screen draws it (the
// renderer's readback of the sheet), stamps and strokes included; "keep my paintings" in the
// grown-ups' corner writes them into the pictures folder xdg-user-dir names, never over an
// earlier file, and says so, or says there are none or that the folder cannot be written; the
// command line does the same with --export-paintings.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app_run.h"
#include "autoplay/demo_steps.h"
#include "autoplay/paint_demo.h"
#include "background_run.h"
#include "engine/render/texture.h"
#include "engine/storage/png.h"
#include "engine/storage/preferences_store.h"
#include "engine/storage/resources.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_text.h"
#include "games/paint/game_paint.h"
#include "games/paint/kept_paintings_popup.h"
#include "games/paint/paint_save.h"
#include "games/paint/painting_export.h"
#include "games/paint/texture_painter.h"
#include "paint_steps.h"
#include "run_helpers.h"
#include "shell/pictures_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so comparisons are exact. A file that cannot be opened gives an
// empty vector rather than an error.
std::vector<char> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// With the error_code overload a missing or unreadable folder yields no entries, so callers can
// ask about a folder that was never created. Directory order is unspecified; the sort is what lets
// tests index the result.
std::vector<fs::path> Files(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

void Tool(DemoPlayer& d, const std::string& name) {
    // The lambda copies the name because the step runs after this function has returned, when a
    // temporary such as "BrushButton" passed by the caller is gone.
    d.Tap(name, [name] { return DemoPlayer::FindInScreen("Tools/" + name); }).WaitSeconds(0.4f);
}

// Opens natal's first picture, fills, draws and stamps, remembers the sheet as the renderer
// draws it, and saves.
void PaintAndSave(DemoPlayer& d, engine::Image* shown) {
    // Queues steps without finishing the script: each caller adds its own Finish() after this. The
    // image behind the pointer must outlive the Play() call that runs the steps.
    QueueOpenNatalAndFillThePaper(d, 0.4f);
    Tool(d, "BrushButton");
    DrawPaintStroke(d, {{0.1f, 0.4f}, {0.5f, 0.55f}, {0.9f, 0.4f}}, 30);
    d.WaitSeconds(0.3f);
    Tool(d, "StampButton");
    // The point (300.5, 620.25) lies inside pixel (300, 620), the one the first test reads back
    // from the written file. Move both together.
    d.TapAt("a stamp", [] { return PaintPixelToWorld({300.5f, 620.25f}); }).WaitSeconds(0.4f);
    // Has to come before the save button: saving leads to the PaintOptions screen, and the
    // painting is read from the current GamePaint screen. It also has to follow the stamp, so that
    // the picture includes it.
    d.Then("the sheet as shown", [shown](DemoPlayer&) {
        GamePaint* s = CurrentScreenAs<GamePaint>();
        // Taking the snapshot at the drawing texture's own size avoids scaling, so it can be
        // compared pixel by pixel with the export. If the screen or texture is absent, the image
        // stays as it was, and the caller's size check reports it.
        const auto* tex = s ? s->paintComponent->drawingTexture().get() : nullptr;
        if (!tex) return;
        *shown = s->paintComponent->RenderSnapshot(tex->width(), tex->height());
    });
    Tool(d, "SaveButton");
    // The options screen appearing is the sign that the save step is over; ending the script
    // sooner could stop the app before that.
    d.WaitUntil("saved", [] { return OnScreen("PaintOptions"); });
}

TEST(PaintExport, TheWrittenPictureEqualsTheSheetAsTheScreenDrawsIt) {
    TempDir data("pp-export-shown");
    AppRun app;
    app.dataDir = data.str();
    engine::Image shown;
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        PaintAndSave(d, &shown);
        d.Finish();
    }),
              0);
    ASSERT_TRUE(engine::HasValidSize(shown));

    const engine::Resources content(PLAYPACKS_CONTENT_DIR);
    // Opened after Play() has returned, so the export reads what the finished run left on disk and
    // not the state of a running app.
    auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
    paint::PaintingExport job(content, *store, data.path() / "out", "today");
    // The folder is opened before anything is written, and a failure stops the test here, so
    // WriteAll() is not run without a folder.
    ASSERT_TRUE(job.OpenFolder(nullptr));
    job.WriteAll();
    ASSERT_EQ(job.written().size(), 1u);
    const auto written = engine::LoadPngFile(job.written()[0]);
    ASSERT_TRUE(written);
    // Both sizes are asserted before the loop, because the loop uses one set of coordinates for
    // both images.
    ASSERT_EQ(written->width, shown.width);
    ASSERT_EQ(written->height, shown.height);
    int off = 0, worst = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const engine::Rgba a = engine::GetPixel(*written, x, y),
                               b = engine::GetPixel(shown, x, y);
            // The difference of a pixel is the largest of its red, green and blue differences;
            // alpha is not compared. For (200, 10, 10) against (203, 11, 10) it is 3.
            int d = 0;
            for (int k = 0; k < 3; ++k)
                d = std::max(d, std::abs(int(a[std::size_t(k)]) - int(b[std::size_t(k)])));
            worst = std::max(worst, d);
            // Differences up to 2 count as rounding: 2 adds nothing, 3 adds one to the count. The
            // worst value serves the failure message alone.
            off += d > 2;
        }
    EXPECT_EQ(off, 0) << "pixels differing by more than rounding; the worst by " << worst;
    // The stamp is there: the stamped spot differs from the painting without stamps.
    const engine::Rgba stamped = engine::GetPixel(*written, 300, 620);
    EXPECT_NE(stamped, (engine::Rgba{255, 255, 255, 255}));
}

// A pictures folder of the test's own, named the way xdg-user-dir reads it.
class PicturesFolder {
  public:
    // Changes the environment of the whole process, which programs started from the test inherit.
    // Build it before asking for the pictures folder and keep it alive for as long as the answer
    // matters.
    explicit PicturesFolder(const fs::path& root)
        : config_(root / "config"), pictures_(root / "Pictures") {
        fs::create_directories(config_);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can look it up.
        std::ofstream(config_ / "user-dirs.dirs")
            << "XDG_PICTURES_DIR=\"" << pictures_.string() << "\"\n";
        // The old value is copied into a string before setenv, since the pointer from getenv may
        // no longer be valid afterwards.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    ~PicturesFolder() {
        // An empty optional means the variable was not set at all, so it is removed again instead
        // of being left behind as an empty value, keeping later tests unaffected.
        if (old_)
            ::setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    const fs::path& pictures() const { return pictures_; }

  private:
    fs::path config_, pictures_;
    std::optional<std::string> old_;
};

struct Kept {
    // Starts as Working, which the wait below treats as not done, so an entry nobody filled in
    // cannot pass for a finished result.
    KeptPaintingsPopup::Outcome outcome = KeptPaintingsPopup::Outcome::Working;
    std::string message;
};

// From Home through the gate to the grown-ups' corner, then "keep my paintings" until it is done.
void KeepThroughTheCorner(DemoPlayer& d, std::vector<Kept>& seen, int times) {
    AppRun::OpenGrownUpsCorner(d);
    for (int i = 0; i < times; ++i) {
        // Thirty languages fill the corner's page: scroll to its end, where the button is.
        d.Then("scroll to the end",
               [](DemoPlayer&) {
                   // If the page or its scroll view is not found, this step does nothing, and the
                   // tap that follows has to find the button by itself.
                   if (engine::SceneObject* view = DemoPlayer::FindAnywhere("PageView"))
                       if (auto* scroll = view->GetBehaviour<engine::ScrollView>())
                           scroll->SetNormalizedPosition(0);
               })
            .WaitSeconds(0.1f)
            .Tap("keep my paintings", [] { return DemoPlayer::FindAnywhere("KeepPaintings"); })
            .WaitUntil("kept",
                       [] {
                           // The cast gives null while some other popup is on top, so the wait
                           // goes on until the kept-paintings popup is both showing and finished.
                           const auto* p =
                               dynamic_cast<const KeptPaintingsPopup*>(AppRun::TopPopup());
                           return p && p->outcome() != KeptPaintingsPopup::Outcome::Working;
                       })
            .Then("read",
                  [&seen](DemoPlayer&) {
                      // Must stay directly after the wait, which is what establishes that the top
                      // popup is of this type, and before the tap on Ok, which closes it. One
                      // entry is added for each round, in order.
                      const auto* p = dynamic_cast<const KeptPaintingsPopup*>(AppRun::TopPopup());
                      seen.push_back({p->outcome(), p->message ? p->message->text() : ""});
                  })
            .WaitForInput()
            .Tap("ok", [] { return DemoPlayer::FindAnywhere("Ok"); })
            .WaitUntil("back in the corner", [] { return AppRun::Shown("GrownUpsPopup"); })
            .WaitForInput();
    }
    // Queued once, after the last round. Callers pass the number of rounds instead of adding steps
    // of their own afterwards.
    d.Finish();
}

TEST(PaintExport, TheGrownUpsCornerKeepsThePaintingsInThePicturesFolderAndSaysWhere) {
    TempDir data("pp-export-corner");
    PicturesFolder folder(data.path());
    // Checked first, so that a wrong folder lookup stops the test before any app run could write
    // into the real pictures folder.
    ASSERT_EQ(UserPicturesFolder(), folder.pictures()) << "the folder xdg-user-dir names";
    const fs::path out = folder.pictures() / "playpacks";
    AppRun app;
    // The app's data lives beside the pictures folder, not in it. Each Play() below uses the same
    // data directory, so a painting saved in one run is there for the next.
    app.dataDir = (data.path() / "data").string();
    // The messages are compared word for word, so the language is fixed.
    app.extraArgs = {"--lang", "en"};

    std::vector<Kept> none;
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) { KeepThroughTheCorner(d, none, 1); }),
              0);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].outcome, KeptPaintingsPopup::Outcome::None);
    EXPECT_EQ(none[0].message, "There are no saved paintings yet.");
    // Holds both for an empty folder and for one that was not created.
    EXPECT_TRUE(Files(out).empty());

    engine::Image shown;
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) {
        PaintAndSave(d, &shown);
        d.Finish();
    }),
              0);
    std::vector<Kept> kept;
    // Two rounds in one run export the same single painting twice, so each message counts 1 while
    // the folder ends up with two files.
    ASSERT_EQ(app.Play([&](DemoPlayer& d, engine::Runtime&) { KeepThroughTheCorner(d, kept, 2); }),
              0);
    ASSERT_EQ(kept.size(), 2u);
    const std::vector<fs::path> files = Files(out);
    ASSERT_EQ(files.size(), 2u) << "the second time writes beside the first";
    const std::string date = paint::TodayForFileNames();
    // The numbered copy comes first in the sorted list although it was written second: after the
    // date, '-' (45) sorts before '.' (46).
    EXPECT_EQ(files[0].filename(), "natal-1-" + date + "-2.png");
    EXPECT_EQ(files[1].filename(), "natal-1-" + date + ".png");
    EXPECT_EQ(Bytes(files[0]), Bytes(files[1]));
    for (const Kept& k : kept) {
        EXPECT_EQ(k.outcome, KeptPaintingsPopup::Outcome::Written);
        EXPECT_EQ(k.message, "Paintings kept: 1, in " + out.string());
    }

    // A pictures folder that is a file cannot take them; the corner says so.
    fs::remove_all(out);
    std::ofstream(out) << "not a folder";
    std::vector<Kept> failed;
    ASSERT_EQ(
        app.Play([&](DemoPlayer& d, engine::Runtime&) { KeepThroughTheCorner(d, failed, 1); }), 0);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].outcome, KeptPaintingsPopup::Outcome::Failed);
    EXPECT_EQ(failed[0].message, "The paintings could not be written to " + out.string() + ".");
}

TEST(PicturesFolderAnswer, OnlyOneAbsolutePathIsTaken) {
    EXPECT_EQ(PicturesFolderFromToolOutput("/home/kid/Pictures\n"), fs::path("/home/kid/Pictures"));
    // Paths compare element by element, so this checks that the "." is dropped while the trailing
    // slash stays.
    EXPECT_EQ(PicturesFolderFromToolOutput("/home/kid/./Bilder/\n"), fs::path("/home/kid/Bilder/"));
    // Refused are answers with no path, relative ones, two lines at once, and a "~" that no shell
    // has expanded.
    for (const char* bad : {"", "\n", "Pictures\n", "../etc\n", "/a\n/b\n", "~/Pictures\n"})
        EXPECT_EQ(PicturesFolderFromToolOutput(bad), std::nullopt) << bad;
}

TEST(PicturesFolderAnswer, TheHomeFolderItselfMeansPicturesInsideIt) {
    using P = std::optional<fs::path>;
    const P home = fs::path("/home/kid");
    // Each row holds the tool's answer, the home folder and the expected choice. An answer equal
    // to home, also when spelled with a trailing "/" or "/./", becomes home's Pictures; without a
    // home the answer stands as it is, and with neither there is no folder.
    const std::tuple<P, P, P> cases[] = {
        {fs::path("/home/kid/Bilder"), home, fs::path("/home/kid/Bilder")},
        {fs::path("/home/kid"), home, fs::path("/home/kid/Pictures")},
        {fs::path("/home/kid/"), home, fs::path("/home/kid/Pictures")},
        {fs::path("/home/kid/./"), home, fs::path("/home/kid/Pictures")},
        {std::nullopt, home, fs::path("/home/kid/Pictures")},
        {fs::path("/srv/pictures"), std::nullopt, fs::path("/srv/pictures")},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& [answer, from, chosen] : cases)
        EXPECT_EQ(ChoosePicturesFolder(answer, from), chosen) << answer.value_or("none");

    // Without user-dirs.dirs the tool answers $HOME itself.
    TempDir root("pp-pictures-home");
    PicturesFolder folder(root.path());
    // The configuration folder stays in force but is now empty, so the tool cannot fall back on
    // the real user's settings.
    fs::remove(root.path() / "config" / "user-dirs.dirs");
    // Copied before setenv replaces the value that getenv points to.
    const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", root.str().c_str(), 1);
    EXPECT_EQ(UserPicturesFolder(), root.path() / "Pictures");
    ::setenv("HOME", old_home.c_str(), 1);
}

TEST(PaintExport, TheCommandLineWritesEveryPaintingAndRefusesABadFolder) {
    TempDir data("pp-export-cli");
    const std::string dd = " --data-dir " + (data.path() / "data").string();
    const fs::path out = data.path() / "out";
    RunResult r = RunPlaypacks("--export-paintings " + out.string() + dd);
    // Having nothing to export is not a failure: the status is 0, and the output says why no file
    // appeared.
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("no saved paintings"), std::string::npos) << r.output;

    r = RunPlaypacks("--demo paint" + dd);
    ASSERT_EQ(r.status, 0) << r.output;
    r = RunPlaypacks("--export-paintings " + out.string() + dd);
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<fs::path> files = Files(out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(r.output.find("wrote " + files[0].string()), std::string::npos) << r.output;
    const auto image = engine::LoadPngFile(files[0]);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1024);
    // Kept in memory before the second export, to show afterwards that the first file was not
    // rewritten.
    const std::vector<char> first = Bytes(files[0]);
    r = RunPlaypacks("--export-paintings " + out.string() + dd);
    EXPECT_EQ(r.status, 0) << r.output;
    files = Files(out);
    ASSERT_EQ(files.size(), 2u);
    // Index 1 is the older file, because the copy with the number sorts before it.
    EXPECT_EQ(Bytes(files[1]), first) << "the first file is untouched";

    std::ofstream(data.path() / "a-file") << "x";
    r = RunPlaypacks("--export-paintings " + (data.path() / "a-file").string() + dd);
    // A target that cannot be used as a folder ends with status 2, apart from the status 1
    // expected below for trouble with the store or its paintings.
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("nothing written"), std::string::npos) << r.output;
}

// A store the export finds as it is, and what the export must say and leave.
struct DamagedStore {
    const char* name;
    // Creates whatever stands at the store's path, before the program starts.
    std::function<void(const fs::path& file)> make;
    // The expected exit status; the next field is a piece of text the output must contain, not the
    // whole message.
    int status;
    const char* says;
};

std::string FileText(const fs::path& p) {
    const std::vector<char> bytes = Bytes(p);
    return {bytes.begin(), bytes.end()};
}

// A red painting of the size of natal's colouring pages.
void SaveRed(const fs::path& file, const std::string& pack, const std::string& stamps) {
    auto store = engine::PreferencesStore::Open(file);
    engine::Image red = engine::MakeImage(1024, 1024);
    for (int y = 0; y < red.height; ++y)
        for (int x = 0; x < red.width; ++x) engine::SetPixel(red, x, y, {220, 0, 0, 255});
    // Always picture 1 of the given pack. The pack need not exist, which is how the missing-pack
    // case is made.
    const paint::SaveKeys keys = paint::SaveKeysFor(pack, 1);
    store->SetString(keys.painting, paint::EncodeStoredPicture(red));
    store->SetString(keys.stamps, stamps);
}

TEST(PaintExport, TheCommandLineTellsTheTruthAboutEveryStoreAndLeavesItByteForByte) {
    // Both positions are valid JSON numbers far off the sheet. -3e38 still fits a float, whose
    // limit is about 3.4e38, but doubling it would overflow to infinity; the export must still
    // write the painting.
    const std::string absurd =
        R"({"stamps":[{"name":"stamp_star","pos":{"x":1e10,"y":0},"order":1},)"
        R"({"name":"stamp_star","pos":{"x":0,"y":-3e38},"order":2}]})";
    const DamagedStore cases[] = {
        {"far-off stamps", [&](const fs::path& f) { SaveRed(f, "natal", absurd); }, 0,
         "wrote 1 of 1 paintings into"},
        {"a missing pack", [](const fs::path& f) { SaveRed(f, "gone", R"({"stamps":[]})"); }, 1,
         "1 without their outlines or some stamps"},
        {"an unreadable store",
         [](const fs::path& f) { std::ofstream(f) << std::string(4096, 'x'); }, 1,
         "preferences.db cannot be read"},
        {"a FIFO", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }, 1,
         "preferences.db is a FIFO, not a store file"},
        {"a store locked past the wait",
         [](const fs::path& f) { SaveRed(f, "natal", R"({"stamps":[]})"); }, 1,
         "preferences.db is still locked by another program after 10.0 s"},
    };
    for (const DamagedStore& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data("pp-export-damaged");
        const fs::path file = data.path() / "preferences.db";
        c.make(file);
        // A FIFO must not be read here: opening one for reading blocks until a writer comes, and
        // the test would hang.
        const bool fifo = fs::is_fifo(file);
        // Read before the lock is taken, and it has to stay so: SQLite's usual Unix locks are
        // POSIX record locks, which a process loses when it closes any descriptor of the file, so
        // reading it here later would release the lock.
        const std::string before = fifo ? "" : FileText(file);
        // Another program keeping the file to itself shuts even readers out.
        sqlite3* holder = nullptr;
        // The case is recognized by the word "locked" in its name; renaming it without that word
        // would run it with no lock. Its store is otherwise an ordinary one.
        if (std::string(c.name).find("locked") != std::string::npos) {
            sqlite3_open(file.c_str(), &holder);
            // In WAL mode BEGIN EXCLUSIVE alone still lets readers in, so the locking mode is set
            // first, before the connection touches the file.
            sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                         nullptr, nullptr);
        }
        const RunResult r = RunPlaypacks("--export-paintings " + (data.path() / "out").string() +
                                         " --data-dir " + data.str());
        // Held until the program has ended, so its wait must run out. Closing rolls back the open
        // transaction, and closing a null handle does nothing in the other cases.
        sqlite3_close(holder);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        // None of these stores may be reported as empty, since that would tell a parent there was
        // nothing to lose.
        EXPECT_EQ(r.output.find("no saved paintings"), std::string::npos) << r.output;
        if (!fifo) {
            EXPECT_EQ(FileText(file), before) << "the store is only read";
        }
        // The export must not set the store aside under another name either, not even the
        // unreadable one.
        EXPECT_FALSE(fs::exists(data.path() / "preferences.db.corrupt-1"));
    }
}

// Killed while it writes, the export leaves only whole pictures under their final names.
TEST(PaintExport, AKillDuringTheWriteLeavesNoShortFileUnderAFinalName) {
    TempDir data("pp-export-kill");
    {
        auto store = engine::PreferencesStore::Open(data.path() / "preferences.db");
        // Noise compresses badly: large files, written slowly enough to be killed midway.
        engine::Image noise = engine::MakeImage(1024, 1024);
        // A fixed seed gives the same noise on every run. The unsigned arithmetic wraps at 32 bits
        // and the top byte is taken, as the low bits of such a generator repeat soon; the first
        // value is 1015568748, giving byte 60.
        std::uint32_t seed = 1;
        for (std::uint8_t& b : noise.rgba)
            b = std::uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
        for (int i = 0; i < 4; ++i) noise.rgba[std::size_t(i) * 4 + 3] = 255;
        // Encoded once and stored under twelve pictures, so the export has many large files to
        // write and there is still work left when a kill arrives.
        const std::string text = paint::EncodeStoredPicture(noise);
        for (int picture = 1; picture <= 12; ++picture)
            store->SetString(paint::SaveKeysFor("natal", picture).painting, text);
    }
    const fs::path out = data.path() / "out";
    const std::string args = "--export-paintings " + out.string() + " --data-dir " + data.str();
    {
        // Files may not grow past 256 KiB: the kernel kills the program in its first write.
        BackgroundRun limited(args, data.path() / "export.log", "ulimit -f 512;");
        // This run gets no further than its first file, so a name without a leading dot would mean
        // that unfinished data had been given a final name.
        ASSERT_TRUE(limited.started());
        EXPECT_EQ(limited.Wait(), -1) << limited.Output();
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(out, ec))
            EXPECT_EQ(e.path().filename().string().front(), '.')
                << e.path() << " carries a final name but was cut short";
    }
    // Counts sightings, not separate files: the folder is kept between the kills, so a picture
    // from an early run is loaded and counted again after each later one.
    std::size_t finals = 0;
    // Each kill lands while a later painting is being written: after the first is out.
    for (int delayMs : {0, 20, 60, 120, 250}) {
        BackgroundRun run(args, data.path() / "export.log");
        ASSERT_TRUE(run.started());
        // Bounds the wait for the first written picture, so a program that never reports one
        // cannot hang the test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (run.Output().find("Export: wrote") == std::string::npos &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        run.Kill(SIGKILL);
        // The process must be gone before the folder is read; otherwise files could still change
        // during the check.
        run.Wait();
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(out, ec)) {
            const std::string name = e.path().filename();
            if (name.front() == '.') continue;  // a temporary never is a final name
            ++finals;
            // Loading decodes the picture, so a file cut short under a final name shows up here.
            EXPECT_TRUE(engine::LoadPngFile(e.path())) << name << " killed after " << delayMs;
        }
    }
    // Without this the test would also pass if the loop had found no finished picture to check.
    EXPECT_GT(finals, 0u) << "some were written before the kills";
}

}  // namespace
