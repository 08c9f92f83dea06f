// One object a result, in an array for the comparison and the sweep. The
// diameter is a JSON number written from its text, never through a double,
// so that it has exactly the window's digits. With --analysis the one
// object also holds the analysis of its run.

#include <string>
#include <string_view>

#include "cli/analysis_output.h"
#include "cli/json_text.h"
#include "cli/result_writer.h"
#include "number/number_text.h"

namespace cli {

namespace {

// The fields of a result, without the braces.
std::string Fields(const ResultRow& row) {
  std::string json;
  for (const auto& [column, text] : InputColumns(row)) json += JsonString(column) + ": " + JsonString(text) + ", ";
  json += "\"diameter\": " + (row.diameter ? kord::FormatNumber(*row.diameter, '.') : std::string("null"));
  json += ", \"iterations\": " + (row.iterations ? kord::IntToStr(*row.iterations) : std::string("null"));
  json += ", \"error\": " + (row.error ? JsonString(*row.error) : std::string("null"));
  return json;
}

// The fields in braces, appended after the brace rather than "{" + fields:
// GCC 12 warns of overlapping copies in that insertion at the front, wrongly
// (-Wrestrict, GCC bug 105329).
std::string ObjectOf(std::string_view fields) {
  std::string object = "{";
  object += fields;
  object += '}';
  return object;
}

std::string Object(const ResultRow& row) { return ObjectOf(Fields(row)); }

class One : public ResultWriter {
 public:
  explicit One(StandardOutput& out) : out_(out) {}
  void Write(const ResultRow& row) override { out_.Write(Object(row) + "\n"); }
  void WriteWithAnalysis(const ResultRow& row, const kord::DesignAnalysis& analysis) override {
    out_.Write(ObjectOf(Fields(row) + ", " + AnalysisJsonFields(analysis)) + "\n");
  }

 private:
  StandardOutput& out_;
};

class Array : public ResultWriter {
 public:
  explicit Array(StandardOutput& out) : out_(out) {}
  void Write(const ResultRow& row) override {
    out_.Write((first_ ? "[\n" : ",\n") + Object(row));
    first_ = false;
  }
  void Finish() override { out_.Write(first_ ? "[]\n" : "\n]\n"); }

 private:
  StandardOutput& out_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<ResultWriter> JsonWriter(Layout layout, StandardOutput& out) {
  if (layout == Layout::kOne) return std::make_unique<One>(out);
  return std::make_unique<Array>(out);
}

}  // namespace cli
