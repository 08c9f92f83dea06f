// The bearing data file's code page decoded to UTF-8 without Qt: every byte
// is one character of Windows code page 1251, each its own.

#include "io/cp1251_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "io/utf8_text.h"

namespace kord {
namespace {

TEST(Cp1251ToUtf8, DecodesAsWindowsCodePage1251) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"", ""},
      {std::string(" 25,5\0\x7F ", 8), std::string(" 25,5\0\x7F ", 8)},  // ASCII as it is
      {"\xC0\xDF\xE0\xFF", "АЯая"},
      {"\xE0\xE1\xE2 60", "абв 60"},
      {"\xA8\xB8\xAA\xBA\xAF\xBF\xB2\xB3\xA1\xA2\xA5\xB4", "ЁёЄєЇїІіЎўҐґ"},
      {"\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C\x9D\x9E\x9F\xA3\xBC\xBD\xBE", "ЂЃѓЉЊЌЋЏђљњќћџЈјЅѕ"},
      {"\x82\x84\x85\x86\x87\x88\x89\x8B\x91\x92\x93\x94\x95\x96\x97\x99\x9B", "‚„…†‡€‰‹‘’“”•–—™›"},
      {"\xA0\xA4\xA6\xA7\xA9\xAB\xAC\xAD\xAE\xB0\xB1\xB5\xB6\xB7\xB9\xBB", "\u00A0¤¦§©«¬\u00AD®°±µ¶·№»"},
      {"\x98", "\xC2\x98"},  // undefined in the code page: U+0098, as in Windows' table
      {"\xEF\xBB\xBF"
       "25",
       "п»ї25"},  // a UTF-8 byte order mark is three characters of the code page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Cp1251ToUtf8(c.bytes), c.text);
  }
}

TEST(Cp1251ToUtf8, EveryByteIsOneCharacterOfItsOwn) {
  std::set<std::string> characters;
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string character = Cp1251ToUtf8(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(FirstInvalidUtf8(character), std::string::npos);
    // One character: one byte that is no continuation byte.
    EXPECT_EQ(std::count_if(character.begin(), character.end(), [](char b) { return (b & 0xC0) != 0x80; }), 1);
    characters.insert(character);
  }
  EXPECT_EQ(characters.size(), 256u);
}

}  // namespace
}  // namespace kord
