// RFC 4180: CR LF line ends, a header row, a field with a comma, a quote or
// a line end in quotes with its quotes doubled; numbers with a point.

#include "cli/number_text_with_point.h"
#include "cli/result_writer.h"
#include "io/csv_field.h"
#include "number/number_text.h"

namespace cli {

namespace {

using kord::CsvField;

class Csv : public ResultWriter {
 public:
  explicit Csv(StandardOutput& out) : out_(out) {
    out_.Write("stiffness,precision,rear,front,bore,method,solver,diameter,iterations,error\r\n");
  }
  void Write(const ResultRow& row) override {
    std::string line;
    for (const std::string& text : {WithPoint(row.stiffness), WithPoint(row.precision), row.rear, row.front,
                                    WithPoint(row.bore), row.method, row.solver}) {
      line += CsvField(text) + ",";
    }
    line += (row.diameter ? kord::FormatNumber(*row.diameter, '.') : "") + ",";
    line += (row.iterations ? kord::IntToStr(*row.iterations) : "") + ",";
    line += CsvField(row.error.value_or("")) + "\r\n";
    out_.Write(line);
  }

 private:
  StandardOutput& out_;
};

}  // namespace

std::unique_ptr<ResultWriter> CsvWriter(StandardOutput& out) { return std::make_unique<Csv>(out); }

}  // namespace cli
