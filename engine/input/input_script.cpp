/*
 * Reads a text of timed input lines into a list of events sorted by frame. LoadInputScript reads
 * the file and hands its text to ParseInputScript, which runs one LineParser per line; all of them
 * append to the same event list. Words splits a line, the small Parse helpers convert single
 * words, and the first bad line stops the parse with an error that carries its number. Nothing is
 * played here: the result is plain data.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

// Leaves room for the release frames a tap or key adds.
constexpr std::int64_t kMaxFrame =
    std::numeric_limits<std::int64_t>::max() - std::max(kTapFrames, kKeyFrames);

// The returned words are views into the line and live only as long as its text. A carriage return
// counts as a blank, so lines ending in CR LF parse like the others.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        // Trailing blanks leave j equal to i at the end of the line; no empty word is added for
        // them.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be the number: "12px" stops at the p and fails, as does "3.5" read into an
// int. A value too large for T fails too, and from_chars takes no leading plus sign.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc{} && p == end;
}

// "50%" gives 50 with percent set, and a lone "%" fails because nothing is left to read.
// Percentages end at 100, but pixels have no upper limit here since the screen size is not known
// while parsing.
bool ParseCoord(std::string_view s, ScriptCoord& out) {
    out.percent = !s.empty() && s.back() == '%';
    if (out.percent) s.remove_suffix(1);
    // "inf" reads as a number too, but is no place on any screen.
    return ParseNumber(s, out.value) && std::isfinite(out.value) && out.value >= 0 &&
           (!out.percent || out.value <= 100);
}

// "mouse" and "-1" give the same id.
bool ParsePointerId(std::string_view s, int& out) {
    if (s == "mouse") {
        out = -1;
        return true;
    }
    return ParseNumber(s, out) && out >= -1;
}

// Parses one line. Parse appends events only once the whole line has been checked, and on failure
// returns false with the reason in error.
struct LineParser {
    int line;
    std::vector<ScriptEvent>& out;
    std::string error;

    // Returns false so that a caller can set the message and leave in one statement.
    bool Fail(const std::string& why) {
        error = "line " + std::to_string(line) + ": " + why;
        return false;
    }

    ScriptEvent Make(std::int64_t frame, ScriptAction action) const {
        ScriptEvent e;
        e.frame = frame;
        e.action = action;
        e.line = line;
        return e;
    }

    // "[ID] X Y": id optional when allowed (then finger 0).
    bool PointerArgs(const std::vector<std::string_view>& a, bool idOptional, ScriptEvent& e) {
        // Three words mean the first is an id. With two words, allowed only when idOptional is
        // set, e keeps its default pointerId of 0.
        std::size_t i = 0;
        if (a.size() == 3) {
            if (!ParsePointerId(a[0], e.pointerId))
                return Fail("bad pointer id '" + LogExcerpt(a[0]) + "' (mouse, or 0 and up)");
            i = 1;
        } else if (!(idOptional && a.size() == 2)) {
            return Fail(idOptional ? "expected [pointer] x y" : "expected pointer x y");
        }
        if (!ParseCoord(a[i], e.x) || !ParseCoord(a[i + 1], e.y))
            return Fail("bad position '" +
                        LogExcerpt(std::string(a[i]) + " " + std::string(a[i + 1])) +
                        "' (pixels, or a percentage such as 50%)");
        return true;
    }

    bool Parse(std::string_view text) {
        // Everything from the first # is dropped. With no # in the line, find gives npos and
        // substr keeps it all, and a line left without words succeeds and adds nothing.
        const std::vector<std::string_view> w = Words(text.substr(0, text.find('#')));
        if (w.empty()) return true;
        std::int64_t frame = 0;
        if (w.size() < 3 || w[0] != "at") return Fail("expected 'at FRAME ACTION ...'");
        // The upper bound protects the additions further down: a tap at the largest 64-bit frame
        // would overflow when kTapFrames is added for its release.
        if (!ParseNumber(w[1], frame) || frame < 0 || frame > kMaxFrame)
            return Fail("bad frame '" + LogExcerpt(w[1]) + "' (a whole number, 0 and up)");
        const std::string_view verb = w[2];
        // Safe to skip three words, because shorter lines were turned away above.
        const std::vector<std::string_view> args(w.begin() + 3, w.end());

        if (verb == "down" || verb == "move" || verb == "up") {
            ScriptEvent e = Make(frame, verb == "down"   ? ScriptAction::PointerDown
                                        : verb == "move" ? ScriptAction::PointerMove
                                                         : ScriptAction::PointerUp);
            if (!PointerArgs(args, false, e)) return false;
            out.push_back(e);
            return true;
        }
        if (verb == "tap") {
            ScriptEvent e = Make(frame, ScriptAction::PointerDown);
            if (!PointerArgs(args, true, e)) return false;
            out.push_back(e);
            // The same event is reused for the release, so it keeps the position, pointer and line
            // number. "at 10 tap 50% 50%" gives finger 0 a down at frame 10 and an up at frame 13.
            e.frame += kTapFrames;
            e.action = ScriptAction::PointerUp;
            out.push_back(e);
            return true;
        }
        if (verb == "wheel") {
            ScriptEvent e = Make(frame, ScriptAction::Wheel);
            if (args.size() != 3) return Fail("expected 'wheel X Y STEPS'");
            if (!ParseCoord(args[0], e.x) || !ParseCoord(args[1], e.y))
                return Fail("bad position '" +
                            LogExcerpt(std::string(args[0]) + " " + std::string(args[1])) +
                            "' (pixels, or a percentage such as 50%)");
            // strtof needs a terminated string, which a view into the line is not, hence the copy.
            const std::string steps(args[2]);
            char* end = nullptr;
            e.wheelSteps = std::strtof(steps.c_str(), &end);
            // When nothing can be read, end stays at the first character, so the test for the
            // terminator catches that as well as trailing text such as "1x". A number too large
            // for a float comes back infinite and is refused by isfinite.
            if (steps.empty() || *end != '\0' || !std::isfinite(e.wheelSteps) ||
                std::fabs(e.wheelSteps) > 100)
                return Fail("bad wheel steps '" + LogExcerpt(steps) +
                            "' (a number such as 1, -2 or 0.5)");
            e.pointerId = -1;  // the mouse
            out.push_back(e);
            return true;
        }
        if (verb == "cancel") {
            ScriptEvent e = Make(frame, ScriptAction::PointerCancel);
            if (args.size() != 1 || !ParsePointerId(args[0], e.pointerId))
                return Fail("expected 'cancel POINTER'");
            out.push_back(e);
            return true;
        }
        if (verb == "key" || verb == "keydown" || verb == "keyup") {
            if (args.size() != 1)
                return Fail("expected one key name after '" + LogExcerpt(verb) + "'");
            const std::optional<Key> key = KeyFromName(args[0]);
            if (!key) return Fail("unknown key '" + LogExcerpt(args[0]) + "'");
            // "key" and "keydown" both start with a KeyDown. Only "key" adds its own release, one
            // frame later; after "keydown" the script needs a "keyup" line to let go.
            ScriptEvent e =
                Make(frame, verb == "keyup" ? ScriptAction::KeyUp : ScriptAction::KeyDown);
            e.key = *key;
            out.push_back(e);
            if (verb == "key") {
                e.frame += kKeyFrames;
                e.action = ScriptAction::KeyUp;
                out.push_back(e);
            }
            return true;
        }
        if (verb == "resize") {
            ScriptEvent e = Make(frame, ScriptAction::Resize);
            // Both sides must be whole numbers from 1 to kMaxScriptWindowSide, so a resize event
            // never carries an empty window.
            if (args.size() != 2 || !ParseNumber(args[0], e.width) ||
                !ParseNumber(args[1], e.height) || e.width < 1 || e.height < 1 ||
                e.width > kMaxScriptWindowSide || e.height > kMaxScriptWindowSide)
                return Fail("expected 'resize WIDTH HEIGHT' (whole pixels, 1 to " +
                            std::to_string(kMaxScriptWindowSide) + ")");
            out.push_back(e);
            return true;
        }
        return Fail("unknown action '" + LogExcerpt(verb) + "'");
    }
};

}  // namespace

Result<InputScript> ParseInputScript(std::string_view text) {
    InputScript script;
    int line = 0;
    // The line == 0 test lets an empty text pass through once as a blank line, giving a script
    // without events. A newline at the very end leaves the text empty and ends the loop without
    // another line.
    while (!text.empty() || line == 0) {
        ++line;
        const std::size_t nl = text.find('\n');
        LineParser p{line, script.events, {}};
        if (!p.Parse(text.substr(0, nl))) return Result<InputScript>::Fail(p.error);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    // Needed even when the lines are in order, since a tap or key adds a later release at once: a
    // tap at 0 followed by a key at 1 yields frames 0, 3, 1, 2. The sort must be stable: when a
    // tap at 10 is followed by a line for frame 13, its release has to stay ahead of that line's
    // event.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

Result<InputScript> LoadInputScript(const std::filesystem::path& file) {
    auto bytes = ReadFileBounded(file, kMaxInputScriptBytes);
    if (!bytes)
        return Result<InputScript>::Fail("cannot read input script " + file.string() + ": " +
                                         bytes.error());
    // A view into bytes, which must outlive the parsing. The script may outlive both, as its
    // events hold plain values and no views.
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Left in place, the mark would stick to the first word, and an "at" on the first line would
    // not be recognised. ParseInputScript itself does not skip it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark
    Result<InputScript> r = ParseInputScript(text);
    // Puts the file name in front, so the message names both file and line.
    if (!r) return Result<InputScript>::Fail(file.string() + ": " + r.error());
    return r;
}

}  // namespace engine
