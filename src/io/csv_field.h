#pragma once
// RFC 4180's quoting: a field with a comma, a quote or a line end goes in
// quotes, with its quotes doubled; any other field stays as it is.

#include <string>

namespace kord {

inline std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace kord
