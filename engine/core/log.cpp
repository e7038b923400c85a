/*
 * Sends each log line to the newest registered sink, or to standard error when none is registered.
 * ScopedLogSink adds an entry to a shared list when constructed and takes it out when destroyed,
 * and its Forward passes a line on from that entry's position. LogCapture builds on this to keep
 * lines in memory.
 */
#include "engine/core/log.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view text) {
    static const char* const kTags[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kTags[static_cast<int>(level)],
                 static_cast<int>(text.size()), text.data());
}

struct SinkEntry {
    const ScopedLogSink* owner;
    std::shared_ptr<const LogSink> sink;
};

// Oldest first. A sink is copied out before it is called, so one that adds or ends sinks while
// it runs does not pull its own function from under itself.
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}

// To the sink at position count - 1, the standard error stream when count is 0.
void Deliver(std::size_t count, LogLevel level, std::string_view text) {
    const std::vector<SinkEntry>& sinks = Sinks();
    if (count == 0 || count > sinks.size()) {
        WriteToStderr(level, text);
        return;
    }
    const std::shared_ptr<const LogSink> sink = sinks[count - 1].sink;
    // An empty function swallows the line; it is not passed to the sink below.
    if (*sink) (*sink)(level, text);
}

}  // namespace

void LogAt(LogLevel level, std::string_view text) {
    Deliver(Sinks().size(), level, text);
}
void LogInfo(std::string_view text) {
    LogAt(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    LogAt(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    LogAt(LogLevel::Error, text);
}

ScopedLogSink::ScopedLogSink(LogSink sink) {
    Sinks().push_back({this, std::make_shared<const LogSink>(std::move(sink))});
}

ScopedLogSink::~ScopedLogSink() {
    std::erase_if(Sinks(), [this](const SinkEntry& e) { return e.owner == this; });
}

void ScopedLogSink::Forward(LogLevel level, std::string_view text) const {
    const std::vector<SinkEntry>& sinks = Sinks();
    // The index i serves as the count, so the line goes to entry i - 1: from the third sink (i =
    // 2) to the second, from the oldest (i = 0) to standard error.
    for (std::size_t i = 0; i < sinks.size(); ++i)
        if (sinks[i].owner == this) return Deliver(i, level, text);
    WriteToStderr(level, text);
}

std::string LogExcerpt(std::string_view text, std::size_t max_chars) {
    std::string out;
    std::size_t chars = 0, i = 0;
    for (; i < text.size() && chars < max_chars; ++chars) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the UTF-8 length. With max_chars 1, the three bytes of "éa" give len
        // 2, so é is kept whole and "... (3 bytes in all)" follows.
        std::size_t len = lead < 0x80    ? 1
                          : lead >= 0xF0 ? 4
                          : lead >= 0xE0 ? 3
                          : lead >= 0xC0 ? 2
                                         : 1;
        // When the text ends inside a sequence, its lead byte becomes a single '?' and reading
        // resumes at the next byte.
        if (i + len > text.size()) len = 1;
        if (len == 1 && (lead < 0x20 || lead == 0x7F || lead >= 0x80))
            out += '?';
        else
            out.append(text.substr(i, len));
        i += len;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes in all)";
    return out;
}

void DevelopmentBreak() {
#ifndef NDEBUG
    // Only useful under a debugger; without one SIGTRAP would kill the process.
    if (std::getenv("PLAYPACKS_BREAK_ON_ERROR")) std::raise(SIGTRAP);
#endif
}

// The text is copied because the view may not outlast the call. lines_ is declared before sink_,
// so it exists before a line can arrive and goes only after the sink is removed.
LogCapture::LogCapture()
    : sink_([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      }) {}

LogCapture::~LogCapture() = default;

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
