// Two copies of the app on one data folder: the first holds it while it runs; the second shows
// what is saved, says it cannot save, and never writes over the first's saves.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "background_run.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/preferences_store.h"
#include "games/paint/paint_save.h"
#include "run_helpers.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kSmall = " --width 480 --height 360";

TEST(SecondCopy, ReportsReadOnlyAndTheFirstCopysSavesSurvive) {
    TempDir dir("pp-second-copy");
    const std::string data = " --data-dir " + (dir.path() / "data").string();
    ASSERT_EQ(RunPlaypacks("--demo paint" + data + kSmall).status, 0);
    const fs::path file = dir.path() / "data" / "preferences.db";
    const paint::SaveKeys first = paint::SaveKeysFor("natal", 1);
    const std::string painting = engine::PreferencesStore::Open(file)->GetString(first.painting);
    ASSERT_FALSE(painting.empty());

    // The first copy sits at Home for as long as the test needs it.
    BackgroundRun running("--frames 1000000" + data + kSmall, dir.path() / "first.log");
    ASSERT_TRUE(running.started());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (engine::DataFolderLock::Take(dir.path() / "data").state() ==
               engine::DataFolderLock::State::Ours &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(engine::DataFolderLock::Take(dir.path() / "data").state(),
              engine::DataFolderLock::State::OtherCopy)
        << running.Output();

    // The second paints another picture and taps save: the save fails as any failed save does.
    const RunResult second = RunPlaypacks("--demo paint --pack verao --picture 3" + data + kSmall);
    EXPECT_NE(second.status, 0) << "the demo's save cannot succeed";
    EXPECT_NE(second.output.find("is in use: another copy of the app is using"), std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("opened read-only: what is saved shows"), std::string::npos);
    EXPECT_NE(second.output.find("GamePaint: the painting could not be written to storage"),
              std::string::npos)
        << second.output;

    running.Kill(SIGTERM);
    running.Wait();
    auto after = engine::PreferencesStore::Open(file);
    EXPECT_EQ(after->GetString(first.painting), painting) << "the first copy's save survives";
    EXPECT_FALSE(after->HasKey(paint::SaveKeysFor("verao", 3).painting));
}

}  // namespace
