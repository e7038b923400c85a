/*
 * Checks how GlDriverWarmup picks a driver file and how long it keeps a library loaded. The search
 * tests depend on LIBGL_DRIVERS_PATH, which is shared by the whole process, so DriversPath puts
 * the old value back after each case. The loading tests name a library directly and call Wait
 * before they look at the result.
 */
#include "engine/platform/gl_driver_warmup.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets LIBGL_DRIVERS_PATH for its life, then puts back what was there.
class DriversPath {
  public:
    explicit DriversPath(const std::string& value) {
        // The value is copied because setenv may invalidate the pointer from getenv. old_ stays
        // without a value if the variable was unset, so the destructor can tell that from one set
        // to an empty string.
        if (const char* old = std::getenv("LIBGL_DRIVERS_PATH")) old_ = old;
        setenv("LIBGL_DRIVERS_PATH", value.c_str(), 1);
    }
    ~DriversPath() {
        if (old_)
            setenv("LIBGL_DRIVERS_PATH", old_->c_str(), 1);
        else
            unsetenv("LIBGL_DRIVERS_PATH");
    }

  private:
    std::optional<std::string> old_;
};

TEST(GlDriverWarmup, FindsTheDriverInTheFirstFolderOfTheDriversPathThatHasIt) {
    const fs::path root = fs::temp_directory_path() / ("pp-drivers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "empty");
    fs::create_directories(root / "first");
    fs::create_directories(root / "second");
    std::ofstream(root / "first" / "swrast_dri.so") << "x";
    std::ofstream(root / "second" / "swrast_dri.so") << "x";
    const std::string empty = (root / "empty").string(), first = (root / "first").string(),
                      second = (root / "second").string();
    struct Case {
        std::string path;
        fs::path found;
    };
    // In the first case both "second" and "first" hold the file, and "second" wins because it is
    // listed earlier. An empty path as the expected result means no driver was found.
    const Case cases[] = {
        {empty + ":" + second + ":" + first, root / "second" / "swrast_dri.so"},
        {":" + first, root / "first" / "swrast_dri.so"},
        {empty, {}},
        {"", {}},
        {(root / "first" / "swrast_dri.so").string(), {}},  // a file, not a folder
    };
    for (const Case& c : cases) {
        DriversPath path(c.path);
        EXPECT_EQ(GlDriverWarmup::DefaultGlDriver(), c.found) << c.path;
    }
    fs::remove_all(root);
}

TEST(GlDriverWarmup, WithoutADriversPathItLooksBesideTheGlesLibrary) {
    // The fallback can be seen only while the variable is unset, so the test steps aside if the
    // environment sets it.
    if (std::getenv("LIBGL_DRIVERS_PATH")) GTEST_SKIP() << "LIBGL_DRIVERS_PATH is set";
    const fs::path found = GlDriverWarmup::DefaultGlDriver();
    if (found.empty()) GTEST_SKIP() << "no Mesa driver beside the GLES library";
    EXPECT_EQ(found.filename(), "swrast_dri.so");
    EXPECT_EQ(found.parent_path().filename(), "dri");
    EXPECT_TRUE(fs::is_regular_file(found));
}

TEST(GlDriverWarmup, LoadsALibraryAndLetsItGoWhenNothingElseHoldsIt) {
    // A library of coreutils' that neither this program nor the GL driver links, so only the
    // warm-up holds it.
    const char* library = "libgmp.so.10";
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is already present. That
    // handle still counts as a reference, so it has to be closed.
    if (void* before = dlopen(library, RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(before);
        GTEST_SKIP() << library << " is already loaded";
    }
    {
        // The inner block ends the warm-up's life before the last check.
        GlDriverWarmup warmup(library);
        ASSERT_TRUE(warmup.Wait()) << library;
        void* loaded = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_NE(loaded, nullptr) << "loaded while the warm-up lives";
        // Without this close the test's own reference would keep the library loaded, and the check
        // after the block would fail.
        if (loaded) dlclose(loaded);
    }
    EXPECT_EQ(dlopen(library, RTLD_NOW | RTLD_NOLOAD), nullptr) << "unloaded once it goes";
}

TEST(GlDriverWarmup, ANameThatCannotLoadOrNoneChangesNothing) {
    for (const char* library : {"", "/nonexistent/swrast_dri.so"}) {
        GlDriverWarmup warmup(library);
        EXPECT_FALSE(warmup.Wait()) << library;
        // A second Wait after a failed load must return the same answer again.
        EXPECT_FALSE(warmup.Wait()) << library << ", asked again";
    }
}

}  // namespace
}  // namespace engine
