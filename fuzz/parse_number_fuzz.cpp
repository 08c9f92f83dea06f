// ParseNumber on arbitrary bytes, with both decimal separators. Besides not
// crashing or hanging: a rejected text is reported with the whole text in the
// message, an accepted one is finite, and its value survives FormatNumber and
// ParseNumber with its 15 significant digits intact.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "number/number_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, char separator) {
  std::fprintf(stderr, "%s (separator '%c'): '%.*s'\n", what, separator, static_cast<int>(text.size()), text.data());
  std::abort();
}

// The one text FormatNumber writes for values below the smallest normal one.
// The 15-digit text of a value just above it can read back below it, where
// it prints as "0"; only that sliver may lose its digits.
bool JustAboveSmallestNormal(kord::Extended value) { return std::fabs(value) < LDBL_MIN * (1 + 1e-14L); }

void Check(std::string_view text, char separator) {
  kord::Extended value;
  try {
    value = kord::ParseNumber(text, separator);
  } catch (const kord::EConvertError& e) {
    if (e.Message() != "'" + std::string(text) + "' is not a valid floating point value") {
      Fail("the message does not quote the text", text, separator);
    }
    return;
  }
  if (!std::isfinite(value)) Fail("accepted a value that is not finite", text, separator);

  const std::string formatted = kord::FormatNumber(value, separator);
  kord::Extended reread;
  try {
    reread = kord::ParseNumber(formatted, separator);
  } catch (const kord::EConvertError&) {
    Fail(("its formatted text '" + formatted + "' is rejected").c_str(), text, separator);
  }
  const std::string again = kord::FormatNumber(reread, separator);
  if (again == formatted) return;
  if (again == "0" && std::fabs(reread) < LDBL_MIN && JustAboveSmallestNormal(value)) return;
  Fail(("'" + formatted + "' formats again as '" + again + "'").c_str(), text, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, ',');
  Check(text, '.');
  return 0;
}
