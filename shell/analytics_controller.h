#pragma once
// The app's single analytics sink. Screens build their events exactly as designed; the sink
// accepts each one and discards it: nothing is sent, stored or shown.
//
// With logEvents on (the program's --log-events option) each event is also written as one
// info log line, so runs can be checked from outside:
//
//   analytics: <event name>[ <name>="<value>"]...
//
// parameters in their order, separated by single spaces. Inside a value a backslash is written
// \\, a double quote \" and a line break \n, so a value may hold spaces and quotes and the line
// still parses. Example: analytics: game_puzzle current_pack="natal" current_asset="natal 3"
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

struct AnalyticsParam {
    AnalyticsParam(std::string name, std::string value)
        : name(std::move(name)), value(std::move(value)) {}
    std::string name;
    std::string value;
};

class AnalyticsController {
  public:
    // The running app's sink.
    static AnalyticsController& Of(engine::Runtime& runtime);

    // Also write each event to the log; off unless the program turns it on.
    bool logEvents = false;

    // Called once at start-up; there is nothing to set up.
    void Init() {}
    void LogEvent(const std::string& eventName, const std::vector<AnalyticsParam>& p) const;
    void LogEvent(const std::string& eventName, bool timed,
                  const std::vector<AnalyticsParam>& p) const;
};

// The log line of one event, in the format above.
std::string FormatAnalyticsEvent(const std::string& eventName,
                                 const std::vector<AnalyticsParam>& p);
