/*
 * Copies the text one valid stretch at a time, escaping inside each stretch, and goes on one byte
 * past each invalid byte until nothing is left.
 */
#include "cli/json_text.h"

#include "io/utf8_text.h"

namespace cli {

std::string JsonString(std::string_view text) {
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

}  // namespace cli
