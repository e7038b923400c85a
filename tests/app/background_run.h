#pragma once
// The real program started in the background, its output into a file, so a test can act while
// it runs (start a second copy beside it, kill it at a chosen moment).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class BackgroundRun {
  public:
    // `shell` runs first in the same shell (a ulimit, say).
    BackgroundRun(const std::string& args, std::filesystem::path log, const std::string& shell = "")
        : log_(std::move(log)) {
        const std::string cmd = shell + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec " +
                                PLAYPACKS_BINARY + " --headless " + args;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~BackgroundRun() {
        if (pid_ > 0 && !done_) {
            Kill(SIGKILL);
            Wait();
        }
    }
    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    bool started() const { return pid_ > 0; }
    void Kill(int signal) const { ::kill(pid_, signal); }
    // The exit status; -1 when it ended by a signal.
    int Wait() {
        int raw = 0;
        while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
        }
        done_ = true;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Output() const {
        std::ifstream in(log_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

  private:
    std::filesystem::path log_;
    pid_t pid_ = -1;
    bool done_ = false;
};
