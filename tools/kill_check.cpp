// The crash-safety check: starts the program saving a painting over and over, kills it with
// SIGKILL at a random moment, and then reads its store. The store must open whole, without being
// moved aside, and the painting must be either the save found after the previous kill or a later
// one, all three keys from the same save. Most runs save with the tick (--demo paint_save_loop);
// the others paint and never tap the tick (--demo paint_pause_loop), so only the pause after
// the strokes keeps each round: a run killed after its second round's strokes must have kept
// the first.
//
//   playpacks_kill_check --binary PATH [--kills N] [--workers W] [--seed S] [--verbose]
//
// Workers run their own chains of kills in their own data folders, side by side. Exit status 0
// when every kill passed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "autoplay/paint_demo.h"
#include "engine/core/math.h"
#include "engine/storage/preferences_store.h"
#include "games/paint/game_paint.h"
#include "games/paint/game_paint_canvas.h"
#include "games/paint/paint_save.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kSaveLine = "demo: tap save";
const std::string kPaintedCue = std::string("demo: ") + kPaintedLine;
const char* const kPack = "natal";
constexpr int kPicture = 1;

std::mutex printLock;

void Say(const std::string& line) {
    std::lock_guard<std::mutex> lock(printLock);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

struct StoredSave {
    std::string painting, stamps, thumb;
    bool operator==(const StoredSave&) const = default;
    bool empty() const { return painting.empty() && stamps.empty() && thumb.empty(); }
};

// The palette color index found most in the image, and how many pixels had each color
// (within tolerance; 0 asks for exact matches).
struct ColorCount {
    int dominant = -1;
    std::array<int, kSaveLoopColors> counts{};
    int total = 0;
};

ColorCount CountColors(const engine::Image& image, int tolerance) {
    const std::vector<engine::Color> palette = GamePaint::DefaultColors();
    ColorCount c;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Rgba p = engine::GetPixel(image, x, y);
            ++c.total;
            for (int i = 0; i < kSaveLoopColors; ++i) {
                const engine::Color32 q = engine::ToColor32(palette[std::size_t(i)]);
                if (std::abs(p[0] - q.r) <= tolerance && std::abs(p[1] - q.g) <= tolerance &&
                    std::abs(p[2] - q.b) <= tolerance)
                    ++c.counts[std::size_t(i)];
            }
        }
    const auto best = std::max_element(c.counts.begin(), c.counts.end());
    if (*best * 10 > c.total) c.dominant = int(best - c.counts.begin());
    return c;
}

// Empty when the save is whole: it decodes and its three keys come from one round of the loop.
std::string CheckWhole(const StoredSave& s, int* color) {
    if (s.painting.empty() || s.stamps.empty() || s.thumb.empty()) return "a key is missing";
    std::string why;
    const auto painting = paint::DecodeStoredPicture(s.painting, &why);
    if (!painting) return "the painting does not decode: " + why;
    const auto thumb = paint::DecodeStoredPicture(s.thumb, &why);
    if (!thumb) return "the thumbnail does not decode: " + why;
    const auto stamps = StampArrayFromJson(s.stamps);
    if (!stamps) return "the stamps are not JSON";

    // The loop fills one region on a cleared picture, so exactly one palette color is painted.
    const ColorCount p = CountColors(*painting, 0);
    if (p.dominant < 0) return "the painting has no filled background";
    for (int i = 0; i < kSaveLoopColors; ++i)
        if (i != p.dominant && p.counts[std::size_t(i)] > 0)
            return "the painting has two fill colours";
    // The round's stroke in the same colour crosses the picture: along its middle every pixel
    // is that colour or an outline, never unpainted white.
    const engine::Color32 ink =
        engine::ToColor32(GamePaint::DefaultColors()[std::size_t(p.dominant)]);
    const int row = int(kSaveLoopStrokeRow * float(painting->height));
    const int from = int((kSaveLoopStrokeFrom + 0.03f) * float(painting->width));
    const int to = int((kSaveLoopStrokeTo - 0.03f) * float(painting->width));
    for (int x = from; x <= to; ++x) {
        const engine::Rgba q = engine::GetPixel(*painting, x, row);
        const bool painted = q[0] == ink.r && q[1] == ink.g && q[2] == ink.b;
        const bool outline = q[0] == 0 && q[1] == 0 && q[2] == 0;
        if (!painted && !outline)
            return "the painting lacks its stroke at pixel " + std::to_string(x) + ", " +
                   std::to_string(row);
    }
    const int n = int(stamps->stamps.size());
    if (n != SaveLoopStamps(p.dominant))
        return "painting of colour " + std::to_string(p.dominant) + " with " + std::to_string(n) +
               " stamps";
    const ColorCount t = CountColors(*thumb, 14);
    if (t.dominant != p.dominant)
        return "thumbnail of colour " + std::to_string(t.dominant) + " with painting of colour " +
               std::to_string(p.dominant);
    *color = p.dominant;
    return "";
}

// Empty when the database file passes SQLite's own check.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    std::string result;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result == "ok" ? "" : "integrity_check says: " + result;
}

bool HasQuarantined(const fs::path& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

struct Options {
    std::string binary;
    int kills = 300;
    int workers = 4;
    unsigned seed = 1;
    bool verbose = false;  // a line per kill
};

struct Tally {
    std::atomic<int> passed{0}, failed{0}, sameSave{0}, newSave{0}, noSaveYet{0};
};

// How one run is cut off: after the n-th save tap (or round painted) plus a delay, after a
// delay from start, or as soon as the write-ahead log grows after the n-th cue (the commit under
// way).
struct KillPlan {
    int afterSaves = 0;  // 0: count from start
    int delayMs = 0;
    bool onWrite = false;
    bool byPause = false;  // rounds kept by the pause after the strokes, never by the tick
};

KillPlan PlanKill(std::mt19937& rng) {
    // The save lands 300 to 600 ms after its tap on a software renderer; most kills fall
    // around then, the rest anywhere.
    const int pick = std::uniform_int_distribution<int>(0, 19)(rng);
    const int saves = std::uniform_int_distribution<int>(1, 2)(rng);
    if (pick < 5) return {saves, std::uniform_int_distribution<int>(0, 2)(rng), true};
    if (pick < 12) return {saves, std::uniform_int_distribution<int>(0, 900)(rng), false};
    // The pause keeps a round some seconds of play after its strokes: a frame or two of a
    // software renderer's second, or several.
    if (pick < 15) return {saves, std::uniform_int_distribution<int>(0, 3000)(rng), false, true};
    if (pick < 17) return {saves, std::uniform_int_distribution<int>(0, 2)(rng), true, true};
    return {0, std::uniform_int_distribution<int>(0, 7000)(rng), false};
}

std::string Describe(const KillPlan& plan) {
    const std::string ms = std::to_string(plan.delayMs) + " ms after ";
    const std::string tap =
        (plan.byPause ? "round painted " : "save tap ") + std::to_string(plan.afterSaves);
    if (plan.onWrite) return ms + "the log grew after " + tap;
    return plan.afterSaves ? ms + tap : ms + "start";
}

std::uintmax_t FileSize(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t n = fs::file_size(file, ec);
    return ec ? 0 : n;
}

// Starts the program with its output on a pipe; the pid, or -1.
pid_t Start(const Options& o, const KillPlan& plan, const fs::path& dir, int* out) {
    const char* demo = plan.byPause ? "paint_pause_loop" : "paint_save_loop";
    std::vector<std::string> args = {o.binary,   "--headless", "--demo",     demo,        "--pack",
                                     kPack,      "--width",    "683",        "--height",  "512",
                                     "--frames", "1000000",    "--data-dir", dir.string()};
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0 &&
            std::string(*e).rfind("SDL_AUDIODRIVER=", 0) != 0)
            env.push_back(*e);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    *out = fds[0];
    return pid;
}

// Reads the program's output until the plan says kill; false (with the output) when the
// program ended on its own or never reached the save.
bool RunUntilKill(const KillPlan& plan, int fd, const fs::path& wal, std::string& text) {
    const auto start = Clock::now();
    std::optional<Clock::time_point> killAt;
    std::optional<std::uintmax_t> walAtTap;  // while waiting for the log to grow
    if (plan.afterSaves == 0) killAt = start + std::chrono::milliseconds(plan.delayMs);
    const std::string cue = plan.byPause ? kPaintedCue : std::string(kSaveLine);
    int saves = 0;
    std::size_t scanned = 0;
    char buffer[4096];
    while (true) {
        const auto now = Clock::now();
        if (killAt && now >= *killAt) return true;
        if (walAtTap && FileSize(wal) != *walAtTap) {
            std::this_thread::sleep_for(std::chrono::milliseconds(plan.delayMs));
            return true;
        }
        if (now - start > std::chrono::seconds(60)) {
            text += "\n(no save within 60 s)";
            return false;
        }
        long long wait = 100;
        if (killAt)
            wait = std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - now).count();
        if (walAtTap) wait = 0;  // polls the log's size as often as it can
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, int(std::max<long long>(wait, 0))) <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            text += "\n(the program ended before the kill)";
            return false;
        }
        text.append(buffer, std::size_t(n));
        for (std::size_t at; (at = text.find(cue, scanned)) != std::string::npos;) {
            scanned = at + 1;
            if (killAt || walAtTap || ++saves != plan.afterSaves) continue;
            if (plan.onWrite)
                walAtTap = FileSize(wal);
            else
                killAt = Clock::now() + std::chrono::milliseconds(plan.delayMs);
        }
        // Keep the tail only: a long run writes a lot.
        if (text.size() > (1u << 20)) {
            const std::size_t cut = text.size() - (1u << 16);
            text.erase(0, cut);
            scanned = scanned > cut ? scanned - cut : 0;
        }
    }
}

std::string Tail(const std::string& text) {
    return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
}

void Worker(const Options& o, int id, int kills, const fs::path& dir, Tally& tally) {
    std::mt19937 rng(o.seed * 7919u + unsigned(id));
    StoredSave previous;
    int previousColor = -1;
    const fs::path file = dir / "preferences.db";
    for (int k = 1; k <= kills; ++k) {
        const KillPlan plan = PlanKill(rng);
        const std::string name = "worker " + std::to_string(id) + " kill " + std::to_string(k) +
                                 " (" + Describe(plan) + ")";
        int fd = -1;
        const pid_t pid = Start(o, plan, dir, &fd);
        if (pid < 0) {
            Say(name + ": FAILED: cannot start " + o.binary);
            ++tally.failed;
            return;
        }
        std::string text;
        const bool reached = RunUntilKill(plan, fd, dir / "preferences.db-wal", text);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fd);
        if (!reached) {
            Say(name + ": FAILED: " + Tail(text));
            ++tally.failed;
            continue;
        }

        std::string fault;
        if (HasQuarantined(dir)) fault = "a store was moved aside before the check";
        if (fault.empty() && fs::exists(file)) fault = IntegrityCheck(file);
        StoredSave now;
        if (fault.empty()) {
            auto store = engine::PreferencesStore::Open(file);
            const paint::SaveKeys keys = paint::SaveKeysFor(kPack, kPicture);
            now = {store->GetString(keys.painting), store->GetString(keys.stamps),
                   store->GetString(keys.thumb)};
            if (!store->persistent()) fault = "the store opened in memory only";
        }
        if (fault.empty() && HasQuarantined(dir)) fault = "the store was moved aside as corrupt";
        int color = -1;
        if (fault.empty()) {
            if (now == previous && plan.byPause && plan.afterSaves >= 2) {
                // The first round's pause ended before the second round's strokes began.
                fault = "the pause after a round's strokes did not keep it";
            } else if (now == previous) {
                now.empty() ? ++tally.noSaveYet : ++tally.sameSave;
            } else if (now.empty()) {
                fault = "the previous save is gone";
            } else {
                fault = CheckWhole(now, &color);
                if (fault.empty() && color == previousColor)
                    fault = "a new save of the same colour as the previous one";
                if (fault.empty()) ++tally.newSave;
            }
        }
        if (!fault.empty()) {
            Say(name + ": FAILED: " + fault + " (data kept in " + dir.string() + ")");
            ++tally.failed;
            return;  // later kills would start from a broken store
        }
        if (o.verbose)
            Say(name + ": " +
                (now == previous ? (now.empty() ? "no save yet" : "previous save")
                                 : "new save, colour " + std::to_string(color)));
        if (now != previous) previousColor = color;
        previous = std::move(now);
        ++tally.passed;
    }
}

bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 1 || v > 1000000) return false;
    out = int(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        int n = 0;
        if (a == "--binary" && v) {
            o.binary = v;
        } else if (a == "--kills" && v && ParseInt(v, n)) {
            o.kills = n;
        } else if (a == "--workers" && v && ParseInt(v, n)) {
            o.workers = n;
        } else if (a == "--seed" && v && ParseInt(v, n)) {
            o.seed = unsigned(n);
        } else if (a == "--verbose") {
            o.verbose = true;
            continue;
        } else {
            std::fprintf(
                stderr,
                "usage: %s --binary PLAYPACKS [--kills N] [--workers W] [--seed S] [--verbose]\n",
                argv[0]);
            return 2;
        }
        ++i;
    }
    if (o.binary.empty()) {
        std::fprintf(stderr, "--binary is required\n");
        return 2;
    }
    o.workers = std::min(o.workers, o.kills);

    const fs::path root = fs::temp_directory_path() / ("pp-kill-" + std::to_string(getpid()));
    Tally tally;
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int w = 0; w < o.workers; ++w) {
        const int kills = o.kills / o.workers + (w < o.kills % o.workers ? 1 : 0);
        const fs::path dir = root / ("worker-" + std::to_string(w));
        fs::create_directories(dir);
        threads.emplace_back(Worker, std::cref(o), w, kills, dir, std::ref(tally));
    }
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    const int passed = tally.passed, failed = tally.failed;
    std::printf(
        "kill test: %d of %d kills passed (%d found a new save, %d the previous one, %d before "
        "the first save), %d failed, %.0f s, seed %u\n",
        passed, o.kills, int(tally.newSave), int(tally.sameSave), int(tally.noSaveYet), failed,
        seconds, o.seed);
    const bool ok = failed == 0 && passed == o.kills;
    if (ok) {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    return ok ? 0 : 1;
}
