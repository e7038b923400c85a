#pragma once
// Makes a dying process say where a monkey run was: on a crash signal or a sanitizer report
// it writes "monkey: died at event N of M (seed S)" to stderr before the process ends.
// One note at a time; it stops watching when it goes.
#include <cstdint>

class CrashNote {
  public:
    CrashNote(std::uint64_t seed, long events);
    ~CrashNote();
    CrashNote(const CrashNote&) = delete;
    CrashNote& operator=(const CrashNote&) = delete;

    void SetEvent(long event);
};
