#include "autoplay/crash_note.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A signal handler can reach nothing else: the state of the one live note lives here.
std::atomic<bool> noteLive{false};
std::atomic<long> noteEvent{0};
long noteEvents = 0;
std::uint64_t noteSeed = 0;

// Appends the decimal digits of v (async-signal-safe).
char* PutNumber(char* out, unsigned long long v) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v);
    while (n) *out++ = digits[--n];
    return out;
}

char* PutText(char* out, const char* text) {
    while (*text) *out++ = *text++;
    return out;
}

void WriteNote() {
    if (!noteLive.load()) return;
    char line[160];
    char* p = PutText(line, "monkey: died at event ");
    p = PutNumber(p, static_cast<unsigned long long>(noteEvent.load()));
    p = PutText(p, " of ");
    p = PutNumber(p, static_cast<unsigned long long>(noteEvents));
    p = PutText(p, " (seed ");
    p = PutNumber(p, noteSeed);
    p = PutText(p, ")\n");
    ssize_t ignored = ::write(STDERR_FILENO, line, static_cast<std::size_t>(p - line));
    (void)ignored;
}

#if !defined(__SANITIZE_ADDRESS__)
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void OnSignal(int sig) {
    WriteNote();
    // Die of the same signal, so the parent sees the real cause.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

}  // namespace

CrashNote::CrashNote(std::uint64_t seed, long events) {
    noteSeed = seed;
    noteEvents = events;
    noteEvent = 0;
    noteLive = true;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers own the crash signals; they call this once their report is written.
    __sanitizer_set_death_callback(WriteNote);
#else
    for (int sig : kSignals) std::signal(sig, OnSignal);
#endif
}

CrashNote::~CrashNote() {
    noteLive = false;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#else
    for (int sig : kSignals) std::signal(sig, SIG_DFL);
#endif
}

void CrashNote::SetEvent(long event) {
    noteEvent = event;
}
