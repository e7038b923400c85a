#pragma once
// Watches the log for error lines while alive: every line still goes on down the sink chain; an
// error line that is not an expected data error is reported to the listener.
//
// Expected data errors are the ones the app writes for bad content or a damaged store, and
// then plays on with a fallback:
//   "LanguageManager: "    a missing or malformed dictionary
//   "Preferences store "   a corrupt or unwritable preferences file, moved aside and rebuilt
//   "Cannot move "         the damaged preferences file could not be moved aside
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.h"

class ErrorLogWatch {
  public:
    using Listener = std::function<void(std::string_view line)>;

    explicit ErrorLogWatch(Listener onUnexpected);
    ErrorLogWatch(const ErrorLogWatch&) = delete;
    ErrorLogWatch& operator=(const ErrorLogWatch&) = delete;

    static bool IsExpectedDataError(std::string_view line);

    int expectedErrors() const { return expected_; }
    int unexpectedErrors() const { return unexpected_; }

  private:
    void Write(engine::LogLevel level, std::string_view text);

    Listener onUnexpected_;
    int expected_ = 0;
    int unexpected_ = 0;
    bool reporting_ = false;      // the listener may log an error of its own
    engine::ScopedLogSink sink_;  // last: it goes first, before what it writes to
};
