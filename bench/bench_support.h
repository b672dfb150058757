// What the benchmarks of the window layer share: the one application object
// of the process on the offscreen platform, and program folders filled with
// small finished studies.
#pragma once

#include "studyfile/study_pictures.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Starts the window layer unless it runs already; it then stays for the
// whole benchmark program.
void StartWindowLayerOnce();

// Installs `study` as the open study and opens the study window of a run of
// it named "Bench", from a window layer and a run with nothing left over.
void OpenRun(Study study);

// The bytes of a finished study with a varied head (type, counts, password,
// description) followed by `bodyBytes` bytes of a body that the list never reads.
std::vector<std::uint8_t> StudyFileBytes(int i, int bodyBytes);

// A fresh temporary program folder ending in "/" whose "Data" holds `studies`
// study files; "" when it cannot be made. The caller removes it.
std::string MakeProgramFolder(int studies, int bodyBytes);

// CPU time spent by the whole process, summed over every thread (those that
// have ended included), beside the wall clock. The program reads on threads of
// its own, which a benchmark's own thread does not see: what a piece of work
// costs the machine is the process's CPU time.
struct Spent {
    double cpuSeconds = 0;
    double wallSeconds = 0;
};
class ProcessStopwatch {
public:
    ProcessStopwatch() : start_(Now()) {}
    // The time since the stopwatch was made, or last restarted.
    Spent Elapsed() const;
    void Restart() { start_ = Now(); }

private:
    static Spent Now();
    Spent start_;
};

// The middle value (the upper of the two middle ones of an even count); 0
// for none.
double Median(std::vector<double> values);

// Seconds per iteration of each case of a family, kept so that a later case
// can report its time as a ratio to an earlier one of the same run.
class SameRunRatios {
public:
    // Records `seconds` for `arg` and returns it divided by the time of `base`
    // (0 when `base` has not run yet).
    double Record(std::int64_t arg, double seconds, std::int64_t base);

private:
    std::map<std::int64_t, double> seconds_;
};

}  // namespace bench
