/*
 * Finds the user's pictures folder by running xdg-user-dir and falling back on $HOME.
 * UserPicturesFolder runs the tool and waits for it to end, PicturesFolderFromToolOutput turns its
 * raw output into a path, and ChoosePicturesFolder weighs that path against the home folder. The
 * last two work on their arguments alone, without processes or the disk. A failure on the way
 * becomes an empty optional, and nothing here creates the folder or checks that it exists.
 */
#include "shell/pictures_folder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

extern char** environ;

namespace {

// The tool's standard output, run directly (no shell, fixed arguments); none when it cannot be
// started or fails. A browser has no programs to run.
std::optional<std::string> RunXdgUserDir() {
#ifdef __EMSCRIPTEN__
    return std::nullopt;
#else
    // Enough for any path; a longer answer is not one.
    constexpr std::size_t kMaxOutput = 8192;
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child, in the order added: its output goes into the pipe and its
    // error messages are dropped.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    char tool[] = "xdg-user-dir";
    char which[] = "PICTURES";
    char* argv[] = {tool, which, nullptr};
    pid_t pid = 0;
    // Returns an error number instead of setting errno; `pid` counts only when it is 0.
    const int spawned = posix_spawnp(&pid, tool, &actions, nullptr, argv, environ);
    // The parent's write end has to be closed before reading, since read reports the end only when
    // no writer is left.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[1024];
        for (;;) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            // Output past the limit is still read and thrown away, or the tool could block on a
            // full pipe and never exit.
            if (out.size() < kMaxOutput) out.append(buffer, std::size_t(n));
        }
    }
    ::close(fds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    // Collects the child so that it does not stay a zombie; a signal only restarts the wait.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Output that reached the limit may have been cut short, so it is refused as a whole.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.size() >= kMaxOutput)
        return std::nullopt;
    return out;
#endif
}

}  // namespace

std::optional<std::filesystem::path> PicturesFolderFromToolOutput(std::string_view output) {
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.remove_suffix(1);
    // A line break still inside means several lines, and a null byte would cut the path short in
    // system calls.
    if (output.empty() || output.find('\n') != std::string_view::npos ||
        output.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::filesystem::path path(output);
    if (!path.is_absolute()) return std::nullopt;
    return path.lexically_normal();
}

std::optional<std::filesystem::path> ChoosePicturesFolder(
    const std::optional<std::filesystem::path>& answer,
    const std::optional<std::filesystem::path>& home) {
    // "/home/kid/" and "/home/kid" are one folder.
    const auto same = [](const std::filesystem::path& a, const std::filesystem::path& b) {
        // Appending an empty part gives both paths a trailing slash, which normalizing alone would
        // leave as a difference.
        return (a / "").lexically_normal() == (b / "").lexically_normal();
    };
    if (answer && !(home && same(*answer, *home))) return answer;
    if (home) return *home / "Pictures";
    return std::nullopt;
}

std::optional<std::filesystem::path> UserPicturesFolder() {
    std::optional<std::filesystem::path> answer;
    if (const auto out = RunXdgUserDir()) {
        answer = PicturesFolderFromToolOutput(*out);
        if (!answer)
            engine::LogWarning(
                "xdg-user-dir did not answer with an absolute path; ~/Pictures is used.");
    }
    std::optional<std::filesystem::path> home;
    // A relative $HOME is treated as missing.
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') home = std::filesystem::path(h);
    auto folder = ChoosePicturesFolder(answer, home);
    if (!folder)
        engine::LogWarning("No pictures folder: xdg-user-dir gave none and $HOME is not set.");
    return folder;
}
