// One object a result, in an array for the comparison and the sweep. The
// diameter is a JSON number written from its text, never through a double,
// so that it has exactly the window's digits.

#include "cli/number_text_with_point.h"
#include "cli/result_writer.h"
#include "io/utf8_text.h"
#include "number/number_text.h"

namespace cli {

namespace {

// A JSON string. A message may quote a file's bytes that are not UTF-8:
// each such byte becomes U+FFFD, as JSON must be UTF-8.
std::string String(std::string_view text) {
  std::string json = "\"";
  while (!text.empty()) {
    const std::size_t bad = kord::FirstInvalidUtf8(text);
    const std::string_view good = text.substr(0, bad);
    for (const char c : good) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        json += '\\';
        json += c;
      } else if (byte < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        json += "\\u00";
        json += kHex[byte >> 4];
        json += kHex[byte & 0xF];
      } else {
        json += c;
      }
    }
    if (bad == std::string_view::npos) break;
    json += "\xEF\xBF\xBD";
    text.remove_prefix(bad + 1);
  }
  return json + "\"";
}

std::string Object(const ResultRow& row) {
  std::string json = "{\"stiffness\": " + String(WithPoint(row.stiffness));
  json += ", \"precision\": " + String(WithPoint(row.precision));
  json += ", \"rear\": " + String(row.rear);
  json += ", \"front\": " + String(row.front);
  json += ", \"bore\": " + String(WithPoint(row.bore));
  json += ", \"method\": " + String(row.method);
  json += ", \"solver\": " + String(row.solver);
  json += ", \"diameter\": " + (row.diameter ? kord::FormatNumber(*row.diameter, '.') : std::string("null"));
  json += ", \"iterations\": " + (row.iterations ? kord::IntToStr(*row.iterations) : std::string("null"));
  json += ", \"error\": " + (row.error ? String(*row.error) : std::string("null"));
  return json + "}";
}

class One : public ResultWriter {
 public:
  explicit One(StandardOutput& out) : out_(out) {}
  void Write(const ResultRow& row) override { out_.Write(Object(row) + "\n"); }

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
