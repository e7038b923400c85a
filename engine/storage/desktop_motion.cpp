/*
 * Finds out from GTK's settings files whether the desktop has animations switched off.
 * GtkSettingsFiles lists the candidates, the user's folder before the system ones, and
 * DesktopAsksReducedMotion reads them in that order until GtkAnimationsEnabled gets a usable
 * answer from one. With no answer at all, motion stays on.
 */
#include "engine/storage/desktop_motion.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

std::string Trimmed(std::string_view text) {
    // isspace is undefined for negative values, which a plain char may hold for non-ASCII bytes,
    // hence the cast.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// None for any other spelling, so the caller can tell an unusable value from a false one.
std::optional<bool> Truth(const std::string& value) {
    const std::string v = Lower(value);
    if (v == "true" || v == "yes" || v == "on" || v == "1") return true;
    if (v == "false" || v == "no" || v == "off" || v == "0") return false;
    return std::nullopt;
}

}  // namespace

std::optional<bool> GtkAnimationsEnabled(std::string_view settingsIni) {
    std::istringstream in{std::string(settingsIni)};
    bool inSettings = false;
    std::optional<bool> found;
    for (std::string raw; std::getline(in, raw);) {
        const std::string line = Trimmed(raw);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[') {
            // The comparison is exact, and any other header ends the section until "[Settings]"
            // comes again.
            inSettings = line == "[Settings]";
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!inSettings || eq == std::string::npos) continue;
        // "gtk-enable-animations = 0" splits into the key and "0", both trimmed, and gives false;
        // a later "= maybe" leaves that false standing.
        if (Trimmed(std::string_view(line).substr(0, eq)) != "gtk-enable-animations") continue;
        // The last line that says it wins, as in GLib's key files.
        if (const auto value = Truth(Trimmed(std::string_view(line).substr(eq + 1)))) found = value;
    }
    return found;
}

std::vector<std::filesystem::path> GtkSettingsFiles(const char* xdgConfigHome, const char* home,
                                                    const char* xdgConfigDirs) {
    std::vector<std::filesystem::path> dirs;
    // A variable set to an empty string counts as unset.
    if (xdgConfigHome && *xdgConfigHome)
        dirs.emplace_back(xdgConfigHome);
    else if (home && *home)
        dirs.push_back(std::filesystem::path(home) / ".config");
    std::string system = xdgConfigDirs && *xdgConfigDirs ? xdgConfigDirs : "/etc/xdg";
    std::istringstream parts(system);
    // "/a::/b" yields an empty middle part; kept, it would become a path relative to the working
    // directory.
    for (std::string dir; std::getline(parts, dir, ':');)
        if (!dir.empty()) dirs.emplace_back(dir);
    std::vector<std::filesystem::path> files;
    for (const auto& dir : dirs)
        for (const char* gtk : {"gtk-4.0", "gtk-3.0"}) files.push_back(dir / gtk / "settings.ini");
    return files;
}

bool DesktopAsksReducedMotion(const std::vector<std::filesystem::path>& settingsFiles) {
    for (const auto& file : settingsFiles) {
        std::ifstream in(file);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        // The setting says enabled while the result says reduced, hence the negation: "0" returns
        // true. A file without a usable value passes the question to the next.
        if (const auto enabled = GtkAnimationsEnabled(text.str())) return !*enabled;
    }
    return false;
}

}  // namespace engine
