// Whether bytes are UTF-8, and where a byte is for a message that points at it.

#include "io/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kord {
namespace {

// Two tables of cases run through FirstInvalidUtf8 and PositionInText, one row at a time. The
// first expects the byte offset where invalid UTF-8 begins, the second turns a byte offset into a
// line and column. Expectations don't stop a loop, so one failing row leaves the rest still
// checked.
TEST(FirstInvalidUtf8, FindsTheFirstByteThatBeginsNoCharacter) {
  struct Case {
    const char* what;
    // A std::string carries its own length, which the NUL row needs: a bare literal would end at
    // the NUL.
    std::string text;
    std::size_t invalidAt;  // npos: all UTF-8
  };
  constexpr std::size_t kAll = std::string::npos;
  // A broken sequence is reported at its lead byte, not where it breaks: E2 82 before "a" gives 0,
  // not 2.
  const Case cases[] = {
      {"empty", "", kAll},
      {"ASCII with a NUL", std::string("a\0b", 3), kAll},
      {"Cyrillic, the euro sign and an emoji", "жёсткость € \xF0\x9F\x94\xA9", kAll},
      {"the largest code point U+10FFFF", "\xF4\x8F\xBF\xBF", kAll},
      {"the last code point before the surrogates", "\xED\x9F\xBF", kAll},
      {"a Windows-1251 letter", "ab\xE6", 2},
      {"a lone continuation byte", "a\x80", 1},
      {"an overlong slash", "\xC0\xAF", 0},
      {"an overlong of three bytes", "x\xE0\x80\xAF", 1},
      {"an overlong of four bytes", "\xF0\x80\x80\xAF", 0},
      {"a surrogate", "ok\xED\xA0\x80", 2},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
      {"a lead byte that no character has", "\xF5\x80\x80\x80", 0},
      {"0xFF", "\xFF", 0},
      {"a character cut short at the end", "ж\xD0", 2},
      {"a character cut short by ASCII",
       "\xE2\x82"
       "a",
       0},
      {"a four-byte character missing its last byte",
       "\xF0\x9F\x94"
       "a",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FirstInvalidUtf8(c.text), c.invalidAt);
  }
}

TEST(PositionInText, CountsLinesAndCharacters) {
  struct Case {
    const char* what;
    std::string text;
    // The offset counts bytes from 0; line and column count from 1.
    std::size_t offset, line, column;
  };
  // In the Cyrillic row 22 bytes precede x, but nine letters take two each, so 13 characters put
  // it in column 14.
  const Case cases[] = {
      {"the first byte", "abc", 0, 1, 1},
      {"within the first line", "abc", 2, 1, 3},
      {"just after the end", "abc", 3, 1, 4},
      {"far past the end", "ab\n", 100, 2, 1},
      {"the line end itself", "ab\ncd", 2, 1, 3},
      {"after a line end", "ab\ncd", 4, 2, 2},
      {"after CR LF", "ab\r\ncd", 4, 2, 1},
      {"after Cyrillic: one column per letter", "\"жёсткость\": x", 22, 1, 14},
      {"after an emoji", "\xF0\x9F\x94\xA9x", 4, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Offsets past the end go in unclamped: 100 in "ab\n" must act like 3.
    const TextPosition at = PositionInText(c.text, c.offset);
    EXPECT_EQ(at.line, c.line);
    EXPECT_EQ(at.column, c.column);
  }
}

}  // namespace
}  // namespace kord
