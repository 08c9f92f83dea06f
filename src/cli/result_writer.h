#pragma once
// The three output formats. A writer is told of every result as it comes,
// so that a long sweep is written while it runs rather than kept.

#include <memory>

#include "analysis/design_analysis.h"
#include "calculation/comparison_rows.h"
#include "cli/options.h"
#include "cli/result_row.h"
#include "cli/standard_output.h"

namespace cli {

// What the results are: one calculation, the comparison of the support
// arrangements, or a sweep over stiffnesses.
enum class Layout { kOne, kComparison, kSweep };

class ResultWriter {
 public:
  virtual ~ResultWriter() = default;
  virtual void Write(const ResultRow& row) = 0;
  // Instead of Write: the one run's result with the analysis made from it.
  virtual void WriteWithAnalysis(const ResultRow& row, const kord::DesignAnalysis&) { Write(row); }
  // Instead of Write: a pair of the comparison, with the row the «Сравнение»
  // page shows for it.
  virtual void WritePair(const ResultRow& row, const kord::ComparisonRow&) { Write(row); }
  // After the last result (there may be none).
  virtual void Finish() {}
};

std::unique_ptr<ResultWriter> TextWriter(Layout layout, StandardOutput& out);
std::unique_ptr<ResultWriter> CsvWriter(StandardOutput& out);
std::unique_ptr<ResultWriter> JsonWriter(Layout layout, StandardOutput& out);

std::unique_ptr<ResultWriter> MakeWriter(Format format, Layout layout, StandardOutput& out);

}  // namespace cli
