#include "processrun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orv::bench {

namespace {

double Median(std::vector<double> values)
{
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

TProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& outFile)
{
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  TProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
      const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
      run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    }
  }
  run.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

std::string FloorProgram()
{
  return ORVANTA_BIN_DIR "/orvanta-floor";
}

void RunAgainstFloor(benchmark::State& state, const std::vector<std::string>& argv,
                     const std::string& outFile)
{
  const std::vector<std::string> floor{FloorProgram()};
  std::vector<double> floorTimes, times, floorCpu, cpu;
  double peakRssMb = 0;
  bool floorFirst = true;
  for (auto _ : state) {
    // The order swaps each time: the second of two runs started back to back is
    // slowed by the first one's exit.
    TProcessRun f, r;
    if (floorFirst) {
      f = RunProcess(floor, outFile + ".floor");
      r = RunProcess(argv, outFile);
    } else {
      r = RunProcess(argv, outFile);
      f = RunProcess(floor, outFile + ".floor");
    }
    floorFirst = !floorFirst;
    if (!f.ok || !r.ok) {
      state.SkipWithError(!f.ok ? "the floor program failed" : "the measured program failed");
      break;
    }
    floorTimes.push_back(f.milliseconds);
    times.push_back(r.milliseconds);
    floorCpu.push_back(f.cpuMilliseconds);
    cpu.push_back(r.cpuMilliseconds);
    peakRssMb = std::max(peakRssMb, r.peakRssMb);
    state.SetIterationTime(r.milliseconds / 1000.0);
  }
  const double floorMedian = Median(floorTimes), median = Median(times);
  state.counters["median_ms"] = median;
  state.counters["floor_median_ms"] = floorMedian;
  state.counters["x_floor"] = floorMedian > 0 ? median / floorMedian : 0;
  const double floorCpuMedian = Median(floorCpu), cpuMedian = Median(cpu);
  state.counters["cpu_median_ms"] = cpuMedian;
  state.counters["x_floor_cpu"] = floorCpuMedian > 0 ? cpuMedian / floorCpuMedian : 0;
  state.counters["peak_rss_MB"] = peakRssMb;
}

} // namespace orv::bench
