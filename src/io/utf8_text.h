#pragma once
// UTF-8 text as a reader sees it: whether the bytes are UTF-8 at all, and
// the line and the column of a byte, to point at it in a message.

#include <cstddef>
#include <string_view>

namespace kord {

// The offset of the first byte that does not begin a well-formed UTF-8
// character (no overlong forms, no surrogates, nothing above U+10FFFF, no
// sequence cut short), or npos when the whole text is UTF-8.
std::size_t FirstInvalidUtf8(std::string_view text);

// Both from 1. Lines end in LF; the column counts characters, not bytes, so
// that it is the one an editor shows for Cyrillic text too.
struct TextPosition {
  std::size_t line = 1;
  std::size_t column = 1;
};

// Where the byte at `offset` of the UTF-8 `text` is; an offset at or past
// the end is the place just after the last character.
TextPosition PositionInText(std::string_view text, std::size_t offset);

}  // namespace kord
