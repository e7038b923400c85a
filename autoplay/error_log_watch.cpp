/*
 * Sorts the error lines that pass through a log sink into expected and unexpected by how they
 * begin, counts both, and hands the unexpected ones to a listener after forwarding them.
 */
#include "autoplay/error_log_watch.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> kExpectedPrefixes = {
    "LanguageManager: ",
    "Preferences store ",
    "Cannot move ",
};

}  // namespace

ErrorLogWatch::ErrorLogWatch(Listener onUnexpected)
    : onUnexpected_(std::move(onUnexpected)),
      sink_([this](engine::LogLevel level, std::string_view text) { Write(level, text); }) {}

bool ErrorLogWatch::IsExpectedDataError(std::string_view line) {
    for (std::string_view prefix : kExpectedPrefixes)
        if (line.substr(0, prefix.size()) == prefix) return true;
    return false;
}

void ErrorLogWatch::Write(engine::LogLevel level, std::string_view text) {
    sink_.Forward(level, text);
    // An error logged from inside the listener is forwarded but neither counted nor reported;
    // otherwise the listener could set itself off without end.
    if (level != engine::LogLevel::Error || reporting_) return;
    if (IsExpectedDataError(text)) {
        ++expected_;
        return;
    }
    ++unexpected_;
    if (!onUnexpected_) return;
    reporting_ = true;
    onUnexpected_(text);
    reporting_ = false;
}
