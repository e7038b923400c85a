#pragma once
// The engine's log: info, warning and error lines to one process-wide sink.
// Tests read what was written with a LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogAt(LogLevel level, std::string_view text);

// A sink for as long as it lives: the newest one alive gets every line, the standard error
// stream when there is none. Sinks may go in any order (a test's capture may end before a
// watcher that the runtime tears down later); each is simply taken out of the chain.
class ScopedLogSink {
  public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

    // Hands a line on to the sink below this one, as the chain is now.
    void Forward(LogLevel level, std::string_view text) const;
};

// Outside text (a script's line, a stored value) as a log line may quote it: at most
// `max_chars` characters (code points, never cut inside one), then "..." and the whole size, so
// a huge value cannot flood the log. Line breaks and other control bytes show as '?'.
std::string LogExcerpt(std::string_view text, std::size_t max_chars = 200);

// A development break request: stops in a debugger in debug builds, nothing in release.
void DevelopmentBreak();

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line while alive.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<LogLine> lines_;
    ScopedLogSink sink_;
};

}  // namespace engine
