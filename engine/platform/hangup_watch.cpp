#include "engine/platform/hangup_watch.h"

namespace engine {
namespace {

// A signal handler can reach nothing but process-wide state.
volatile std::sig_atomic_t hungUp = 0;

void OnHangup(int) {
    hungUp = 1;
}

}  // namespace

HangupWatch::HangupWatch() {
    struct sigaction action {};
    action.sa_handler = OnHangup;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    installed_ = sigaction(SIGHUP, &action, &previous_) == 0;
}

HangupWatch::~HangupWatch() {
    if (installed_) sigaction(SIGHUP, &previous_, nullptr);
}

bool HangupWatch::Received() {
    if (!hungUp) return false;
    hungUp = 0;
    return true;
}

}  // namespace engine
