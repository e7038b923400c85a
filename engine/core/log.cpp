#include "engine/core/log.h"

#include <csignal>
#include <cstdlib>
#include <cstdio>

namespace engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view text) {
    static const char* const kTags[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)],
                 static_cast<int>(text.size()), text.data());
}

LogSink& Sink() {
    static LogSink sink = WriteToStderr;
    return sink;
}

}  // namespace

void LogAt(LogLevel level, std::string_view text) { Sink()(level, text); }
void LogInfo(std::string_view text) { LogAt(LogLevel::Info, text); }
void LogWarning(std::string_view text) { LogAt(LogLevel::Warning, text); }
void LogError(std::string_view text) { LogAt(LogLevel::Error, text); }

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    Sink() = sink ? std::move(sink) : LogSink(WriteToStderr);
    return previous;
}

void DevelopmentBreak() {
#ifndef NDEBUG
    // Only useful under a debugger; without one SIGTRAP would kill the process.
    if (std::getenv("PLAYPACKS_BREAK_ON_ERROR")) std::raise(SIGTRAP);
#endif
}

LogCapture::LogCapture() {
    previous_ = SetLogSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_) n += line.level == level;
    return n;
}

}  // namespace engine
