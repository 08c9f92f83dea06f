#pragma once
// Columns of plain text lined up with spaces. Widths count characters, not
// bytes: the columns hold Cyrillic.

#include <algorithm>
#include <string>

namespace cli {

inline std::size_t Width(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

inline std::string Padded(const std::string& text, std::size_t width) {
  return text + std::string(width - std::min(width, Width(text)), ' ');
}

}  // namespace cli
