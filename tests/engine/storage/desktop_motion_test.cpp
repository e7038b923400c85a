/*
 * Checks how a wish for reduced motion is found in GTK settings files. The tests go from the
 * parser for one file's text, to the ordered list of candidate files, to the decision made over
 * such a list. The parser has three answers, on, off or nothing said, and the decision relies on
 * the third: a file that says nothing passes the question on to the next in the list.
 */
#include "engine/storage/desktop_motion.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace engine {
namespace {

TEST(DesktopMotion, ReadsGtkEnableAnimationsFromTheSettingsGroupOnly) {
    const struct {
        const char* ini;
        // nullopt means the text gave no usable answer. It has to stay distinct from true, or a
        // user's file without the key would hide what a system file says.
        std::optional<bool> enabled;
    } cases[] = {
        {"[Settings]\ngtk-enable-animations=false\n", false},
        {"[Settings]\n  gtk-enable-animations = 0  \n", false},
        {"[Settings]\ngtk-enable-animations=FALSE\r\n", false},
        {"[Settings]\ngtk-enable-animations=true\n", true},
        {"[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations=no\n", false},
        // The last line wins; other groups, comments and nonsense values do not count.
        {"[Settings]\ngtk-enable-animations=false\ngtk-enable-animations=1\n", true},
        {"[Other]\ngtk-enable-animations=false\n", std::nullopt},
        {"[Settings]\n# gtk-enable-animations=false\n", std::nullopt},
        {"[Settings]\ngtk-enable-animations=maybe\n", std::nullopt},
        {"gtk-enable-animations=false\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GtkAnimationsEnabled(c.ini), c.enabled) << c.ini;
}

TEST(DesktopMotion, TheUsersOwnFileComesFirstThenTheSystemOnes) {
    // With no config folder given, .config under the home folder stands in for it. In each folder
    // gtk-4.0 comes before gtk-3.0, and the colon-separated system folders keep their order.
    const auto files = GtkSettingsFiles(nullptr, "/home/kid", "/etc/a:/etc/b");
    const std::vector<std::filesystem::path> expected = {"/home/kid/.config/gtk-4.0/settings.ini",
                                                         "/home/kid/.config/gtk-3.0/settings.ini",
                                                         "/etc/a/gtk-4.0/settings.ini",
                                                         "/etc/a/gtk-3.0/settings.ini",
                                                         "/etc/b/gtk-4.0/settings.ini",
                                                         "/etc/b/gtk-3.0/settings.ini"};
    EXPECT_EQ(files, expected);
    EXPECT_EQ(GtkSettingsFiles("/x", "/home/kid", nullptr).front(), "/x/gtk-4.0/settings.ini");
    // Empty strings count as unset, so the system list falls back to /etc/xdg.
    EXPECT_EQ(GtkSettingsFiles("", nullptr, "").back(), "/etc/xdg/gtk-3.0/settings.ini");

    testing::TempDir dir;
    const auto user = dir / "user/gtk-3.0/settings.ini";
    const auto system = dir / "system/gtk-3.0/settings.ini";
    EXPECT_FALSE(DesktopAsksReducedMotion({user, system})) << "no file: full motion";
    // The user's file does not exist yet, so a missing file must be skipped, not taken as an
    // answer.
    testing::WriteFile(system, "[Settings]\ngtk-enable-animations=false\n");
    EXPECT_TRUE(DesktopAsksReducedMotion({user, system}));
    // A user who says nothing about it leaves the system's choice; one who turns it on wins.
    testing::WriteFile(user, "[Settings]\ngtk-theme-name=Adwaita\n");
    EXPECT_TRUE(DesktopAsksReducedMotion({user, system}));
    testing::WriteFile(user, "[Settings]\ngtk-enable-animations=true\n");
    EXPECT_FALSE(DesktopAsksReducedMotion({user, system}));
}

}  // namespace
}  // namespace engine
