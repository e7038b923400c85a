#pragma once
// Hears SIGHUP (the terminal or the session that started the app went away) so the app can
// quit as it does on SIGTERM, keeping the child's work, instead of dying on the spot. SDL
// already turns SIGINT and SIGTERM into a quit event; it leaves SIGHUP alone.
#include <csignal>

namespace engine {

class HangupWatch {
  public:
    HangupWatch();
    ~HangupWatch();
    HangupWatch(const HangupWatch&) = delete;
    HangupWatch& operator=(const HangupWatch&) = delete;

    // True once after each SIGHUP.
    bool Received();

  private:
    struct sigaction previous_ {};
    bool installed_ = false;
};

}  // namespace engine
