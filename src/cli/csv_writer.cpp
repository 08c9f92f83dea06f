// RFC 4180: CR LF line ends, a header row, a field with a comma, a quote or
// a line end in quotes with its quotes doubled; numbers with a point.

#include "analysis/analysis_rows.h"
#include "calculation/design_fields.h"
#include "cli/result_writer.h"
#include "io/csv_field.h"
#include "number/number_text.h"

namespace cli {

namespace {

using kord::CsvField;

class Csv : public ResultWriter {
 public:
  explicit Csv(StandardOutput& out) : out_(out) {}
  void Write(const ResultRow& row) override {
    Header();
    std::string line;
    for (const auto& [column, text] : InputColumns(row)) line += CsvField(text) + ",";
    line += (row.diameter ? kord::FormatNumber(*row.diameter, '.') : "") + ",";
    line += (row.iterations ? kord::IntToStr(*row.iterations) : "") + ",";
    line += CsvField(row.error.value_or("")) + "\r\n";
    out_.Write(line);
  }
  // The analysis' table is a table of its own, with the found diameter in it.
  void WriteWithAnalysis(const ResultRow&, const kord::DesignAnalysis& analysis) override {
    out_.Write(kord::AnalysisCsvText(analysis));
    written_ = true;
  }
  // A sweep stopped before its first value still has its header.
  void Finish() override { Header(); }

 private:
  // Written with the first row, since a table of the analysis has a header
  // of its own.
  void Header() {
    if (written_) return;
    std::string header;
    for (const kord::DesignField& field : kord::kDesignFields) {
      if (field.column) header += std::string(field.column) + ",";
    }
    out_.Write(header + "diameter,iterations,error\r\n");
    written_ = true;
  }

  StandardOutput& out_;
  bool written_ = false;
};

}  // namespace

std::unique_ptr<ResultWriter> CsvWriter(StandardOutput& out) { return std::make_unique<Csv>(out); }

}  // namespace cli
