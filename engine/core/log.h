#pragma once
// The engine's log: info, warning and error lines to one process-wide sink.
// Tests swap the sink with a LogCapture to read what was written.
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

// Installs a sink and returns the previous one; an empty sink restores stderr output.
LogSink SetLogSink(LogSink sink);

// A development break request: stops in a debugger in debug builds, nothing in release.
void DevelopmentBreak();

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line while alive and restores the previous sink when it goes.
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
    LogSink previous_;
};

}  // namespace engine
