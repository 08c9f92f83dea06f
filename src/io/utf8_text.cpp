#include "io/utf8_text.h"

namespace kord {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t FirstInvalidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      ++at;
      continue;
    }
    // The length a lead byte announces, and the range its second byte must
    // be in to rule out overlong forms, surrogates and code points above
    // U+10FFFF (the table of well-formed sequences in the Unicode standard).
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return at;
    }
    if (text.size() - at < length) return at;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) return at;
    for (std::size_t next = 2; next < length; ++next) {
      if (!IsContinuation(static_cast<unsigned char>(text[at + next]))) return at;
    }
    at += length;
  }
  return std::string_view::npos;
}

TextPosition PositionInText(std::string_view text, std::size_t offset) {
  TextPosition position;
  const std::size_t end = offset < text.size() ? offset : text.size();
  for (std::size_t at = 0; at < end; ++at) {
    if (text[at] == '\n') {
      ++position.line;
      position.column = 1;
    } else if (!IsContinuation(static_cast<unsigned char>(text[at]))) {
      ++position.column;
    }
  }
  return position;
}

}  // namespace kord
