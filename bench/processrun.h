#pragma once

// Whole processes for the process benchmarks: started with posix_spawn (no event
// loop, no shell), standard output to a file, timed from the spawn to the reaped
// exit, and a program compared with another run in turn with it, so that a
// machine whose speed drifts affects both alike.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace orv::bench {

struct TProcessRun {
  double milliseconds = 0;
  double cpuMilliseconds = 0; // user and system time of the child: less drift on a busy machine
  double peakRssMb = 0;       // the child's own peak resident memory
  bool ok = false;            // started and exited with code 0
};

/// Runs `argv` (argv[0] is the program's path) with standard output to `outFile`
/// and standard error to /dev/null.
[[nodiscard]] TProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& outFile);

/// The path of the Qt Core one-line printer (the process floor) beside the benchmarks.
[[nodiscard]] std::string FloorProgram();

/// One iteration per pair of runs of the floor and `argv`, in turns first; the
/// iteration's time is that of `argv`. Reports the medians of both, their ratio
/// ("x_floor") and the peak resident memory of the measured program.
void RunAgainstFloor(benchmark::State& state, const std::vector<std::string>& argv,
                     const std::string& outFile);

} // namespace orv::bench
