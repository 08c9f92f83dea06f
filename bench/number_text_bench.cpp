// ParseNumber and FormatNumber against the C library's own conversions on
// the same numbers.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core_values.h"
#include "number/number_text.h"

namespace {

// What the user types and the bearing data file holds, with the window's
// comma; strtold reads the same numbers with its point.
constexpr std::array<std::string_view, 4> kCommaTexts = {"53", "0,01", "2,5E+2", "123,45678901234567"};
// Same numbers in the same order as kCommaTexts, so that the two timings can be divided; strtold
// would stop at a comma in the C locale.
constexpr std::array<const char*, 4> kPointTexts = {"53", "0.01", "2.5E+2", "123.45678901234567"};

void BM_ParseNumber(benchmark::State& state) {
  // The separator is global, so each benchmark that depends on it sets it itself and works under
  // any filter or order.
  kord::DecimalSeparator = ',';
  for (auto _ : state) {
    for (std::string_view text : kCommaTexts) benchmark::DoNotOptimize(kord::ParseNumber(text));
  }
  // One iteration converts all four texts, so the reported time covers four conversions; the item
  // count gives the rate per number.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCommaTexts.size()));
}
BENCHMARK(BM_ParseNumber);

void BM_strtold(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* text : kPointTexts) benchmark::DoNotOptimize(std::strtold(text, nullptr));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPointTexts.size()));
}
BENCHMARK(BM_strtold);

void BM_FormatNumber(benchmark::State& state) {
  kord::DecimalSeparator = ',';
  // Computed before the loop, so the residual evaluations stay out of the timing.
  const std::vector<kord::Extended> values = kord::bench::TypicalOutputValues();
  for (auto _ : state) {
    for (kord::Extended value : values) benchmark::DoNotOptimize(kord::FormatNumber(value));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumber);

void BM_snprintf(benchmark::State& state) {
  const std::vector<kord::Extended> values = kord::bench::TypicalOutputValues();
  // Ample: 15 digits with sign, point and an exponent such as e-4951 need 23 characters and the
  // terminator.
  char text[64];
  for (auto _ : state) {
    for (kord::Extended value : values) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
      // DoNotOptimize keeps only the returned length alive; this makes the characters written to
      // text count as used too.
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_snprintf);

}  // namespace
