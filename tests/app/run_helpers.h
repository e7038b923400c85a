#pragma once
// Runs the real program headless and collects its output.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs never touch the user's own data: without --data-dir they get a fresh folder of their own
// (so no earlier run's counters, such as the rate reminder's, leak in). Without a size they use
// a small window, which software rendering draws quickly.
inline RunResult RunProgram(const std::string& binary, const std::string& args) {
    static int runs = 0;
    std::string extra;
    std::filesystem::path scratch;
    if (args.find("--data-dir") == std::string::npos) {
        scratch = std::filesystem::temp_directory_path() /
                  ("pp-run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::filesystem::remove_all(scratch);
        extra += " --data-dir " + scratch.string();
    }
    if (args.find("--width") == std::string::npos) extra += " --width 480 --height 360";
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                            binary + " --headless " + args + extra + " 2>&1";
    RunResult r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (!scratch.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }
    return r;
}

inline RunResult RunPlaypacks(const std::string& args) {
    return RunProgram(PLAYPACKS_BINARY, args);
}

// A fresh folder under the system's temp dir, removed with the object.
class TempDir {
  public:
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};
