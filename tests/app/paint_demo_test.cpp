// The painting demo run as a parent would start the program: it plays to a saved painting and
// back; the options screen then shows the thumbnail; a save cut off by SIGKILL leaves the old
// save or the new one whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/storage/png.h"
#include "engine/storage/preferences_store.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_save.h"
#include "run_helpers.h"

namespace {

const std::string kSmall = " --width 683 --height 512 --frames 20000";

// Pixels of the upper-left quarter (the first picture's button) close to a color the demo
// paints with (the palette's first, third, fifth and seventh).
int PaintedInFirstPicture(const std::filesystem::path& png) {
    auto image = engine::LoadPngFile(png);
    if (!image) return -1;
    const engine::Image& im = image.value();
    const int colors[4][3] = {{240, 51, 56}, {255, 219, 31}, {41, 179, 245}, {158, 82, 214}};
    int count = 0;
    for (int y = im.height / 2; y < im.height; ++y)
        for (int x = 0; x < im.width / 2; ++x) {
            const engine::Rgba p = engine::GetPixel(im, x, y);
            for (const auto& c : colors)
                if (std::abs(p[0] - c[0]) < 14 && std::abs(p[1] - c[1]) < 14 &&
                    std::abs(p[2] - c[2]) < 14)
                    ++count;
        }
    return count;
}

struct StoredSave {
    std::string painting, stamps, thumb;
};

StoredSave ReadSave(const TempDir& dir) {
    auto store = engine::PreferencesStore::Open(dir.path() / "preferences.db");
    const paint::SaveKeys k = paint::SaveKeysFor("natal", 1);
    return {store->GetString(k.painting), store->GetString(k.stamps), store->GetString(k.thumb)};
}

std::size_t StampCount(const StoredSave& s) {
    auto parsed = StampArrayFromJson(s.stamps);
    return parsed ? parsed->stamps.size() : 0;
}

}  // namespace

TEST(PaintDemo, SavesComesBackAndShowsTheThumbnail) {
    TempDir dir("paint-demo");
    const std::string data = " --data-dir " + dir.str();
    const RunResult before = RunPlaypacks("--demo paint_options --screenshot " + dir.str() +
                                          "/before.png" + data + kSmall);
    ASSERT_EQ(before.status, 0) << before.output;
    EXPECT_EQ(PaintedInFirstPicture(dir.path() / "before.png"), 0);

    const RunResult run =
        RunPlaypacks("--demo paint --pack natal --picture 1 --log-events" + data + kSmall);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("demo: finished"), std::string::npos);
    EXPECT_NE(run.output.find("analytics: game_paint current_pack=\"natal\" current_asset=\"natal "
                              "1\" starting_with_save=\"false\" saved_at_least_once=\"true\""),
              std::string::npos)
        << run.output;

    const RunResult after = RunPlaypacks("--demo paint_options --screenshot " + dir.str() +
                                         "/after.png" + data + kSmall);
    ASSERT_EQ(after.status, 0) << after.output;
    EXPECT_GT(PaintedInFirstPicture(dir.path() / "after.png"), 1000);
}

TEST(PaintDemo, OtherPackAndPicture) {
    TempDir dir("paint-demo-verao");
    const RunResult run =
        RunPlaypacks("--demo paint --pack verao --picture 3 --data-dir " + dir.str() + kSmall);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("demo: finished"), std::string::npos);
}

// Kills the program at a few moments after the save button is tapped on a picture that already
// has a save; every later read finds one whole save.
TEST(PaintDemo, SaveKilledMidwayLeavesOneWholeSave) {
    TempDir dir("paint-demo-kill");
    const std::string data = " --data-dir " + dir.str();
    ASSERT_EQ(RunPlaypacks("--demo paint" + data + kSmall).status, 0);
    const StoredSave old = ReadSave(dir);
    ASSERT_EQ(StampCount(old), 3u);

    for (int delayMs : {0, 40, 400}) {
        const std::string cmd =
            std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec ") +
            PLAYPACKS_BINARY + " --headless --demo paint" + data + kSmall + " 2>&1";
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string text;
        char buffer[4096];
        while (text.find("demo: tap save") == std::string::npos) {
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, std::size_t(n));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(out[0]);
        ASSERT_NE(text.find("demo: tap save"), std::string::npos) << text;

        const StoredSave now = ReadSave(dir);
        const bool isOld =
            now.painting == old.painting && now.stamps == old.stamps && now.thumb == old.thumb;
        // A new save has the old stamps and three more, and its own thumbnail.
        const bool isNew = StampCount(now) == 6 && now.thumb != old.thumb &&
                           paint::DecodeStoredPicture(now.painting).has_value() &&
                           paint::DecodeStoredPicture(now.thumb).has_value();
        EXPECT_TRUE(isOld || isNew) << "killed " << delayMs << " ms after the save tap";
        if (isNew) return;  // later kills would start from the new save
    }
}
