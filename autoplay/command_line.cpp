/*
 * Declares the app's command-line options, checks their values and starts the tools that play the
 * app by themselves. ValidateAppOptions rejects bad values first, which lets the Start functions
 * unwrap parsed numbers without testing them again. StartApp registers the scenes, opens the
 * splash and creates the chosen players in the persistent scene. They are remembered in
 * RunningTools, from which AfterAppFrame takes the run's status after each frame.
 */
#include "autoplay/command_line.h"

#include <charconv>
#include <optional>
#include <string>

#include "autoplay/demo_player.h"
#include "autoplay/demos.h"
#include "autoplay/layout_tour.h"
#include "autoplay/layout_watch.h"
#include "autoplay/monkey_player.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "games/differences/difference_count.h"
#include "games/puzzle/puzzle_rules.h"
#include "scenes/app_scenes.h"
#include "shell/switch_rules.h"

// The names are looked up as plain strings by Has and Get in this file, so renaming an option here
// means renaming it there too. The second field is empty for options read only by their presence,
// such as "taps".
std::vector<engine::OptionSpec> AppOptionSpecs() {
    return {
        {"log-events", "", "also write every analytics event as a log line"},
        {"calm", "", "calm motion for this run: no snow, wiggles or bursts; screens fade"},
        {"switches", "MODE",
         "play by switches for this run: two (Tab or Space steps, Enter chooses) or one (the "
         "focus steps by itself, Enter or Space chooses)"},
        {"demo", "GAME", "play a game from the home screen to its end, as a child would"},
        {"pack", "ID", "with --demo: the pack to play (default natal)"},
        {"picture", "N", "with --demo: the picture to play, from 1"},
        {"layout", "N", "with --demo memory: the board layout, from 1"},
        {"pieces", "N", "with --demo puzzle: choose 4, 6, 12 or 20 pieces on the options screen"},
        {"taps", "", "with --demo puzzle: place every piece by taps, without a drag"},
        {"differences", "N",
         "with --demo differences: ask for 3, 5 or 7 differences on the options screen"},
        {"monkey", "EVENTS", "send that many random inputs (use --seed); fail on errors or stalls"},
        {"check-layout", "",
         "visit every screen and popup at the window's size and report what does not fit"},
        {"contact-sheet", "FILE", "with --check-layout: also write every screen on one PNG page"},
        {"layout-report", "FILE",
         "with --check-layout: also write what was measured on every screen as JSON"},
        {"export-paintings", "DIR",
         "write every saved painting as a PNG into DIR and exit (2 when DIR cannot be written)"},
        {"add-photos", "NAME",
         "make a pack called NAME of 4 to 12 JPEG or PNG photos, print its id and exit (2 when "
         "fewer than 4 are usable)",
         true},
    };
}

namespace {

// Values up to this bound are cast to int, so it must stay within int's range.
constexpr long kMaxIndex = 100;
constexpr long kMaxMonkeyEvents = 100000000;

// A whole number from `min` to `max`; anything else, an overflowing one included, is none.
std::optional<long> WholeNumber(const std::string& text, long min, long max) {
    long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars skips no spaces, accepts no plus sign and stops at the first character that does
    // not fit. The end check therefore refuses "12x", while "" and "+5" fail with an error code.
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
        return std::nullopt;
    return v;
}

// One of the puzzle's piece counts, as offered on its options screen.
std::optional<int> PiecesOption(const std::string& text) {
    // The range check comes first so that the cast to int cannot lose digits. A number in range
    // must still be accepted by PieceCountOf.
    const std::optional<long> n = WholeNumber(text, 1, kMaxIndex);
    if (!n || !puzzle::PieceCountOf(static_cast<int>(*n))) return std::nullopt;
    return static_cast<int>(*n);
}

// One of the differences game's counts, as offered on its options screen.
std::optional<int> DifferencesOption(const std::string& text) {
    const std::optional<long> n = WholeNumber(text, 1, kMaxIndex);
    if (!n || !DifferenceCountOf(static_cast<int>(*n))) return std::nullopt;
    return static_cast<int>(*n);
}

std::string NeedsNumber(const engine::Options& options, const std::string& name, long max) {
    return "--" + name + " needs a whole number from 1 to " + std::to_string(max) + ", not \"" +
           options.Get(name) + "\"";
}

// By value: Demos() builds its list afresh, so a pointer into it would dangle.
std::optional<DemoEntry> FindDemo(const std::string& name) {
    // The list is a temporary that lives as long as the loop, so an entry can be moved out of it
    // without harming anyone else's copy.
    for (DemoEntry& entry : Demos())
        if (entry.name == name) return std::move(entry);
    return std::nullopt;
}

// Queues the named demo (checked by ValidateAppOptions) on a player that outlives the scenes.
void StartDemo(engine::Runtime& runtime, const engine::Options& options) {
    // Starts from the defaults in DemoOptions, and an absent option leaves its field alone. The
    // optionals below are unwrapped unchecked, so the options must have passed ValidateAppOptions.
    DemoOptions demo;
    demo.pack = options.Get("pack", demo.pack);
    if (options.Has("picture"))
        demo.picture = static_cast<int>(*WholeNumber(options.Get("picture"), 1, kMaxIndex));
    if (options.Has("layout"))
        demo.layout = static_cast<int>(*WholeNumber(options.Get("layout"), 1, kMaxIndex));
    if (options.Has("pieces")) demo.pieces = *PiecesOption(options.Get("pieces"));
    demo.taps = options.Has("taps");
    if (options.Has("differences"))
        demo.differences = *DifferencesOption(options.Get("differences"));
    auto& player = runtime.scenes().persistentScene().CreateRoot("Demo").AddBehaviour<DemoPlayer>();
    // The entry FindDemo returns is a temporary that lasts until the end of this statement, long
    // enough for the script call itself but not for anything that would keep a pointer to it.
    FindDemo(options.Get("demo"))->script(player, demo);
}

// What this run plays by itself, if anything; AfterAppFrame reads its status.
struct RunningTools {
    // Handles rather than pointers: AfterAppFrame treats an empty one as a tool that is not
    // running.
    engine::Handle<MonkeyPlayer> monkey;
    engine::Handle<DemoPlayer> demo;
    engine::Handle<LayoutWatch> watch;
};

RunningTools& Running(engine::Runtime& runtime) {
    return runtime.app().Get<RunningTools>();
}

// Starts the monkey before the first scene, so it also watches start-up.
void StartMonkey(engine::Runtime& runtime, const engine::Options& options) {
    const long events = *WholeNumber(options.Get("monkey"), 1, kMaxMonkeyEvents);
    auto& monkey =
        runtime.scenes().persistentScene().CreateRoot("Monkey").AddBehaviour<MonkeyPlayer>();
    // Without a given seed the monkey gets 1, so runs without --seed all begin from the same seed.
    monkey.Begin(events, options.seedGiven ? options.seed : 1);
    Running(runtime).monkey = &monkey;
}

// Plays every game and opens the popups, holding at each new screen to look it over.
void StartLayoutCheck(engine::Runtime& runtime, const engine::Options& options) {
    engine::Scene& persistent = runtime.scenes().persistentScene();
    auto& watch = persistent.CreateRoot("LayoutWatch").AddBehaviour<LayoutWatch>();
    watch.contactSheet = options.Get("contact-sheet");
    watch.report = options.Get("layout-report");
    auto& player = persistent.CreateRoot("Demo").AddBehaviour<DemoPlayer>();
    player.chainDemos = true;
    // The lambda keeps a handle, not a reference, so if the watch goes first the player simply
    // stops holding.
    player.holdWhile = [w = engine::Handle<LayoutWatch>(&watch)] { return w && w->holding(); };
    QueueLayoutTour(player, DemoOptions{});
    Running(runtime).watch = &watch;
    Running(runtime).demo = &player;
}

}  // namespace

// Returns the first problem found as a message, or an empty string when the options are
// acceptable. Values are checked even where they have no effect, such as --picture without --demo.
// The pack's name is not checked here.
std::string ValidateAppOptions(const engine::Options& options) {
    if (options.Has("demo") && !FindDemo(options.Get("demo"))) {
        std::string known;
        for (const DemoEntry& entry : Demos()) known += " " + entry.name;
        return "unknown demo \"" + options.Get("demo") +
               "\"; known:" + (known.empty() ? " none" : known);
    }
    for (const char* name : {"picture", "layout"})
        if (options.Has(name) && !WholeNumber(options.Get(name), 1, kMaxIndex))
            return NeedsNumber(options, name, kMaxIndex);
    if (options.Has("pieces") && !PiecesOption(options.Get("pieces"))) {
        std::string counts;
        // The counts come from the puzzle's own table, so this message follows when the table
        // changes.
        for (puzzle::PieceCount c : puzzle::kPieceCounts)
            counts += (counts.empty() ? "" : ", ") + std::to_string(puzzle::PiecesIn(c));
        return "--pieces needs one of " + counts + ", not \"" + options.Get("pieces") + "\"";
    }
    if (options.Has("differences") && !DifferencesOption(options.Get("differences")))
        return "--differences needs one of 3, 5, 7, not \"" + options.Get("differences") + "\"";
    if (options.Has("switches") && !SwitchModeFromName(options.Get("switches")))
        return "--switches needs one or two, not \"" + options.Get("switches") + "\"";
    if (options.Has("monkey") && !WholeNumber(options.Get("monkey"), 1, kMaxMonkeyEvents))
        return NeedsNumber(options, "monkey", kMaxMonkeyEvents);
    return "";
}

bool StartApp(engine::Runtime& runtime, const engine::Options& options) {
    // Options that reach here directly (tests) are checked as the command line's are.
    if (const std::string bad = ValidateAppOptions(options); !bad.empty()) {
        engine::LogError(bad);
        return false;
    }
    RegisterAppScenes(runtime, options);
    if (options.Has("monkey")) StartMonkey(runtime, options);
    if (!OpenSplash(runtime)) return false;
    if (options.Has("check-layout")) {
        // The layout check makes its own player called "Demo" and fills the only demo slot in
        // RunningTools, so --demo would compete for both. With a monkey running, AfterAppFrame
        // would return the monkey's status and never reach the watch.
        if (options.Has("demo") || options.Has("monkey")) {
            engine::LogError(
                "--check-layout plays its own way through the app: no --demo or --monkey");
            return false;
        }
        StartLayoutCheck(runtime, options);
        return true;
    }
    if (options.Has("demo")) {
        StartDemo(runtime, options);
        // Finds the player by the root name StartDemo gave it. The result is used without a null
        // check, so the two names must stay the same.
        Running(runtime).demo =
            runtime.scenes().persistentScene().FindRoot("Demo")->GetBehaviour<DemoPlayer>();
    }
    return true;
}

// The monkey's status comes first, then the layout watch, then the demo. With none of them running
// the result is 0.
int AfterAppFrame(engine::Runtime& runtime) {
    const RunningTools& running = Running(runtime);
    if (const MonkeyPlayer* monkey = running.monkey.get()) return monkey->status();
    const DemoPlayer* demo = running.demo.get();
    // The watch finishes only after its tour has ended with status 0. While the tour is still
    // running, or once it has a nonzero status, the demo's own status is returned below instead.
    if (const LayoutWatch* watch = running.watch.get();
        watch && demo && demo->status() == 0 && demo->finished())
        return watch->Finish();
    if (demo) return demo->status();
    return 0;
}
