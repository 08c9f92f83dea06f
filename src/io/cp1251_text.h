#pragma once
// The bearing data file is single-byte text in Windows code page 1251 (the
// window shows and saves it so): its lines as UTF-8, for the command line's
// messages and results, which are UTF-8 whatever the file holds.

#include <string>
#include <string_view>

namespace kord {

// Every byte is a character: ASCII stays as it is, and the byte 0x98, the
// one the code page leaves undefined, stands for itself, U+0098, as in
// Windows' own table and the window's decoder (ui/cp1251_text.h).
std::string Cp1251ToUtf8(std::string_view bytes);

}  // namespace kord
