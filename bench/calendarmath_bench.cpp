#include "engine/calendarmath.h"

#include <benchmark/benchmark.h>

namespace {

// Decoding a serial is on the hot path of every per-day rule test.
void BM_DecodeEveryDayOfACentury(benchmark::State& state)
{
  const int from = static_cast<int>(orv::EncodeDate(2000, 1, 1));
  const int to = static_cast<int>(orv::EncodeDate(2099, 12, 31));
  for (auto _ : state) {
    int sum = 0;
    for (int d = from; d <= to; ++d)
      sum += orv::DecodeDate(d).day + orv::IsoWeekday(d);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (to - from + 1));
}
BENCHMARK(BM_DecodeEveryDayOfACentury);

void BM_EasterBothChurches(benchmark::State& state)
{
  for (auto _ : state)
    for (int y = 1; y <= 9999; ++y) {
      benchmark::DoNotOptimize(orv::OrthodoxEaster(y));
      benchmark::DoNotOptimize(orv::CatholicEaster(y));
    }
}
BENCHMARK(BM_EasterBothChurches);

} // namespace
