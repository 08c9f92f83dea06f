// RFC 4180: CR LF line ends, a header row, a field with a comma, a quote or
// a line end in quotes with its quotes doubled; numbers with a point.

#include "cli/number_text_with_point.h"
#include "cli/result_writer.h"
#include "number/number_text.h"

namespace cli {

namespace {

std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

class Csv : public ResultWriter {
 public:
  explicit Csv(StandardOutput& out) : out_(out) {
    out_.Write("stiffness,precision,rear,front,bore,method,solver,diameter,iterations,error\r\n");
  }
  void Write(const ResultRow& row) override {
    std::string line;
    for (const std::string& text : {WithPoint(row.stiffness), WithPoint(row.precision), row.rear, row.front,
                                    WithPoint(row.bore), row.method, row.solver}) {
      line += Field(text) + ",";
    }
    line += (row.diameter ? kord::FormatNumber(*row.diameter, '.') : "") + ",";
    line += (row.iterations ? kord::IntToStr(*row.iterations) : "") + ",";
    line += Field(row.error.value_or("")) + "\r\n";
    out_.Write(line);
  }

 private:
  StandardOutput& out_;
};

}  // namespace

std::unique_ptr<ResultWriter> CsvWriter(StandardOutput& out) { return std::make_unique<Csv>(out); }

}  // namespace cli
