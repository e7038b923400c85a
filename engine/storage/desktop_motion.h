#pragma once
// Whether the Linux desktop asks apps for reduced motion, read from where GTK keeps its own
// settings: a settings.ini whose [Settings] group says gtk-enable-animations is false. (GNOME's
// own switch lives in dconf's binary database, which only a D-Bus or dconf client reads.)
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The value of gtk-enable-animations in a GTK settings.ini text; nullopt when it is not set
// there. GTK takes true/false, yes/no, on/off and 1/0 in any case.
std::optional<bool> GtkAnimationsEnabled(std::string_view settingsIni);
// The settings.ini files GTK 3 and 4 read for a user, most important first: under
// $XDG_CONFIG_HOME (else ~/.config), then under each of $XDG_CONFIG_DIRS (else /etc/xdg).
std::vector<std::filesystem::path> GtkSettingsFiles(const char* xdgConfigHome, const char* home,
                                                    const char* xdgConfigDirs);
// True when the first of those files that sets gtk-enable-animations sets it false.
bool DesktopAsksReducedMotion(const std::vector<std::filesystem::path>& settingsFiles);

}  // namespace engine
