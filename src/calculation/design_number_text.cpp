#include "calculation/design_number_text.h"

#include "number/number_scan.h"
#include "number/number_text.h"

namespace kord {
namespace {

// Written right with `separator`, the range aside: a number too large for
// the program is still a number, refused when the run reads it.
bool IsNumberWith(std::string_view text, char separator) {
  return ScanNumber(text, separator).has_value() || IsBeyondRange(text, separator);
}

}  // namespace

std::optional<std::string> WithDecimalSeparator(std::string_view text, char separator) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return std::string(text);
  if (IsNumberWith(text, separator)) return std::string(text);
  for (const char written : {'.', ','}) {
    if (written == separator || !IsNumberWith(text, written)) continue;
    std::string local(text);
    // The syntax takes at most one separator.
    const std::size_t at = local.find(written);
    if (at != std::string::npos) local[at] = separator;
    return local;
  }
  return std::nullopt;
}

}  // namespace kord
