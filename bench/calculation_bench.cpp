// The calculation without the window: one evaluation of the stiffness
// residual, the tabulation file, the bisection, the two together as the Run
// command does them, and the comparison of every support arrangement.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "calculation/run_design.h"
#include "core_values.h"
#include "io/output_file.h"
#include "io/tabulation_file.h"
#include "model/arrangement_comparison.h"
#include "model/bearing_table.h"
#include "model/solvers.h"
#include "model/spindle_equation.h"
#include "model/tabulation.h"
#include "number/number_text.h"
#include "plain_residual.h"
#include "support/temp_folder.h"

namespace {

using kord::bench::kPrecision;
using kord::bench::kRequiredStiffness;

// Diameters a solver visits, cycled so that no evaluation repeats the last.
constexpr std::array<kord::Extended, 8> kDiameters = {50, 150, 100, 75, 87.5L, 81.25L, 84.375L, 85.9375L};

void BM_StiffnessResidual(benchmark::State& state) {
  const kord::testing::FixedSelections selections = kord::bench::StartupSelections();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kord::StiffnessResidual(selections, kDiameters[i++ % kDiameters.size()], kRequiredStiffness));
  }
}
BENCHMARK(BM_StiffnessResidual);

void BM_PlainResidual(benchmark::State& state) {
  kord::bench::StartupSelections();
  // Both supports hold type 3, as at start-up; hidden from the optimiser so
  // that it still interpolates twice, as it must for different types.
  const kord::TBearingPoints* front = &kord::BearingTable[2];
  const kord::TBearingPoints* rear = &kord::BearingTable[2];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(front);
    benchmark::DoNotOptimize(rear);
    benchmark::DoNotOptimize(
        kord::bench::PlainResidual(*front, *rear, kDiameters[i++ % kDiameters.size()], kRequiredStiffness));
  }
}
BENCHMARK(BM_PlainResidual);

// The 101 lines of the tabulation file, computed and formatted, but kept in
// memory: WriteTabulationFile minus the file.
std::string TabulationText(const kord::CalcSelections& selections) {
  std::string text;
  for (int i = 0; i < kord::kTabulationPoints; ++i) {
    const kord::TabulationPoint point = kord::TabulationPointAt(selections, kRequiredStiffness, i);
    text += kord::IntToStr(i) + ' ' + kord::FormatNumber(point.diameter) + ' ' + kord::FormatNumber(point.residual) +
            "\r\n";
  }
  return text;
}

void BM_TabulationLines(benchmark::State& state) {
  const kord::testing::FixedSelections selections = kord::bench::StartupSelections();
  for (auto _ : state) benchmark::DoNotOptimize(TabulationText(selections));
}
BENCHMARK(BM_TabulationLines)->Unit(benchmark::kMicrosecond);

// The file alone: create or replace it, write the finished text, close it.
void BM_TabulationFileOnly(benchmark::State& state) {
  const kord::testing::TempFolder folder;
  const std::string path = folder.File(kord::kTabulationFileName);
  const std::string text = TabulationText(kord::bench::StartupSelections());
  for (auto _ : state) {
    kord::OutputFile file(path);
    file.Write(text);
    file.Close();
  }
}
BENCHMARK(BM_TabulationFileOnly)->Unit(benchmark::kMicrosecond);

void BM_WriteTabulationFile(benchmark::State& state) {
  const kord::testing::TempFolder folder;
  const std::string path = folder.File(kord::kTabulationFileName);
  const kord::testing::FixedSelections selections = kord::bench::StartupSelections();
  for (auto _ : state) benchmark::DoNotOptimize(kord::WriteTabulationFile(selections, kRequiredStiffness, path));
}
BENCHMARK(BM_WriteTabulationFile)->Unit(benchmark::kMicrosecond);

// The same table written with stdio, the way a C program would.
void BM_StdioTabulation(benchmark::State& state) {
  const kord::testing::TempFolder folder;
  const std::string path = folder.File(kord::kTabulationFileName);
  const kord::testing::FixedSelections selections = kord::bench::StartupSelections();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
      state.SkipWithError("fopen failed");
      break;
    }
    for (int i = 0; i < kord::kTabulationPoints; ++i) {
      const kord::TabulationPoint point = kord::TabulationPointAt(selections, kRequiredStiffness, i);
      std::fprintf(file, "%d %.15Lg %.15Lg\r\n", i, point.diameter, point.residual);
    }
    std::fclose(file);
  }
}
BENCHMARK(BM_StdioTabulation)->Unit(benchmark::kMicrosecond);

void BM_SolveBisection(benchmark::State& state) {
  const kord::testing::FixedSelections selections = kord::bench::StartupSelections();
  kord::SilentProgress progress;
  kord::StopRequested = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kord::SolveBisection(selections, progress, kRequiredStiffness, kPrecision));
  }
}
BENCHMARK(BM_SolveBisection)->Unit(benchmark::kMicrosecond);

// The comparison page's calculation after a run: all 12 support pairs by a
// bisection each, with the shipped data.
void BM_CompareArrangements(benchmark::State& state) {
  const kord::testing::FixedSelections selections = kord::bench::StartupSelections();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kord::CompareArrangements(selections, kRequiredStiffness, kPrecision));
  }
}
BENCHMARK(BM_CompareArrangements)->Unit(benchmark::kMicrosecond);

// What the Run command does before and during a bisection, minus the window.
// The share of the tabulation file is taken within the same iterations, so
// that the file system's moods hit both parts alike.
void BM_WholeCalculation(benchmark::State& state) {
  const kord::testing::TempFolder folder;
  const std::string path = folder.File(kord::kTabulationFileName);
  const kord::testing::FixedSelections selections = kord::bench::StartupSelections();
  kord::SilentProgress progress;
  kord::StopRequested = 0;
  std::chrono::steady_clock::duration tabulation{}, bisection{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(kord::WriteTabulationFile(selections, kRequiredStiffness, path));
    const auto written = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(kord::SolveBisection(selections, progress, kRequiredStiffness, kPrecision));
    bisection += std::chrono::steady_clock::now() - written;
    tabulation += written - start;
  }
  state.counters["tabulation_share"] =
      std::chrono::duration<double>(tabulation) / std::chrono::duration<double>(tabulation + bisection);
}
BENCHMARK(BM_WholeCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace
