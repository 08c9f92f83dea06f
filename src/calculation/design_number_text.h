#pragma once
// A design's number texts are kept as they were typed, with the decimal
// separator of the computer they were typed on. A design file mailed to a
// colleague must calculate the same under any regional settings, so on
// reading a number written with a point or a comma takes this computer's
// separator.

#include <optional>
#include <string>
#include <string_view>

namespace kord {

// `text` with `separator` in place of the point or comma it was written
// with. A blank text (an input not filled in yet) comes back as it is;
// nothing comes back for a text that is no number with either.
std::optional<std::string> WithDecimalSeparator(std::string_view text, char separator);

}  // namespace kord
