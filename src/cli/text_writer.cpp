// Russian, in the locale's decimal separator, as the window shows results.

#include <algorithm>
#include <array>
#include <vector>

#include "calculation/design_fields.h"
#include "cli/analysis_output.h"
#include "cli/cli_texts.h"
#include "cli/result_writer.h"
#include "cli/text_columns.h"
#include "model/bending_model.h"
#include "number/number_text.h"

namespace cli {

namespace {

// The line that says the modulus' bending is in force, with E as the
// analysis shows it; none under the method's, whose text stays as it was.
std::string BendingLine(const kord::Design& inputs) {
  if (inputs.bending != kord::kModulusBending) return "";
  // The options and the design file have refused any other E already.
  const std::string& text = inputs.elasticModulus;
  const std::string E = kord::ElasticModulusRefusal(text) ? text : kord::FormatNumber(kord::ParseNumber(text));
  return cli_texts::ModulusBending(E) + "\n";
}

class OneResult : public ResultWriter {
 public:
  explicit OneResult(StandardOutput& out) : out_(out) {}
  // A run without a diameter says why on standard error alone.
  void Write(const ResultRow& row) override {
    if (!row.diameter) return;
    out_.Write(std::string(cli_texts::kDiameterCaption) + ": " + kord::FormatNumber(*row.diameter) + "\n");
    out_.Write(std::string(cli_texts::kIterationsCaption) + ": " + kord::IntToStr(row.iterations.value_or(0)) + "\n");
    out_.Write(BendingLine(row.inputs));
  }
  void WriteWithAnalysis(const ResultRow& row, const kord::DesignAnalysis& analysis) override {
    Write(row);
    out_.Write("\n");  // written apart: "\n" + text trips GCC 12's -Wrestrict (GCC bug 105329)
    out_.Write(AnalysisText(analysis));
  }

 private:
  StandardOutput& out_;
};

// A table like the «Сравнение» page's, in its words: its columns, aligned;
// a pair without a diameter has its reason across the diameter and the count.
class Comparison : public ResultWriter {
 public:
  explicit Comparison(StandardOutput& out) : out_(out) {}
  // Every pair comes with its words (WritePair).
  void Write(const ResultRow&) override {}
  void WritePair(const ResultRow& row, const kord::ComparisonRow& words) override {
    if (rows_.empty()) {
      conditions_ = kord::ComparisonConditions(row.inputs.stiffness, row.inputs.precision);
      bending_ = BendingLine(row.inputs);
    }
    rows_.push_back(words);
  }
  void Finish() override {
    if (rows_.empty()) return;
    const std::vector<std::string> titles = kord::ComparisonColumnTitles();
    std::vector<std::array<std::string, 4>> cells = {{titles[0], titles[1], titles[2], titles[3]}};
    for (const kord::ComparisonRow& row : rows_) {
      if (row.pair.solved) {
        cells.push_back({row.rear, row.front, row.diameter, row.iterations});
      } else {
        cells.push_back({row.rear, row.front, row.reason, ""});
      }
    }
    std::array<std::size_t, 3> widths{};
    for (std::size_t line = 0; line < cells.size(); ++line) {
      const bool spanned = line > 0 && !rows_[line - 1].pair.solved;
      for (std::size_t column = 0; column < widths.size(); ++column) {
        if (column == 2 && spanned) continue;
        widths[column] = std::max(widths[column], Width(cells[line][column]));
      }
    }
    out_.Write(conditions_ + " " + kord::ComparisonNote() + "\n" + bending_);
    for (const auto& line : cells) {
      std::string text = Padded(line[0], widths[0]) + "  " + Padded(line[1], widths[1]) + "  ";
      text += line[3].empty() ? line[2] : Padded(line[2], widths[2]) + "  " + line[3];
      out_.Write(text + "\n");
    }
  }

 private:
  StandardOutput& out_;
  std::string conditions_, bending_;
  std::vector<kord::ComparisonRow> rows_;
};

class Sweep : public ResultWriter {
 public:
  explicit Sweep(StandardOutput& out) : out_(out) {}
  void Write(const ResultRow& row) override {
    out_.Write((row.diameter ? cli_texts::SweepFound(row.inputs.stiffness, kord::FormatNumber(*row.diameter),
                                                     kord::IntToStr(*row.iterations))
                             : cli_texts::SweepNotFound(row.inputs.stiffness, row.error.value_or(""))) +
               "\n");
  }

 private:
  StandardOutput& out_;
};

}  // namespace

std::unique_ptr<ResultWriter> TextWriter(Layout layout, StandardOutput& out) {
  switch (layout) {
    case Layout::kComparison:
      return std::make_unique<Comparison>(out);
    case Layout::kSweep:
      return std::make_unique<Sweep>(out);
    case Layout::kOne:
      break;
  }
  return std::make_unique<OneResult>(out);
}

}  // namespace cli
