/*
 * Takes analytics events and, when logEvents is on, writes each as one log line. Both LogEvent
 * overloads end in the one with the `timed` flag, which tests the switch before formatting, so no
 * line is built while logging is off.
 */
#include "shell/analytics_controller.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

AnalyticsController& AnalyticsController::Of(engine::Runtime& runtime) {
    return runtime.app().Get<AnalyticsController>();
}

namespace {

std::string Escaped(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // Backslashes are escaped as well, so that a typed \n stays distinct from a line break:
        // the value a"b becomes a\"b, and a\n becomes a\\n.
        if (c == '\\' || c == '"') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::string FormatAnalyticsEvent(const std::string& eventName,
                                 const std::vector<AnalyticsParam>& p) {
    std::string line = "analytics: " + eventName;
    // Only values are escaped; event and parameter names are written as they come.
    for (const AnalyticsParam& param : p)
        line += " " + param.name + "=\"" + Escaped(param.value) + "\"";
    return line;
}

void AnalyticsController::LogEvent(const std::string& eventName,
                                   const std::vector<AnalyticsParam>& p) const {
    LogEvent(eventName, false, p);
}

void AnalyticsController::LogEvent(const std::string& eventName, bool /*timed*/,
                                   const std::vector<AnalyticsParam>& p) const {
    // The sink forwards nothing; the log line is a debugging aid only.
    if (logEvents) engine::LogInfo(FormatAnalyticsEvent(eventName, p));
}
