/*
 * Picks the writer by format: CSV is given no layout, and any value but CSV and JSON gets text.
 */
#include "cli/result_writer.h"

namespace cli {

std::unique_ptr<ResultWriter> MakeWriter(Format format, Layout layout, StandardOutput& out) {
  switch (format) {
    case Format::kCsv:
      return CsvWriter(out);
    case Format::kJson:
      return JsonWriter(layout, out);
    case Format::kText:
      break;
  }
  return TextWriter(layout, out);
}

}  // namespace cli
