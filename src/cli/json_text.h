#pragma once
// Text as a JSON string.

#include <string>
#include <string_view>

namespace cli {

// A message may quote a file's bytes that are not UTF-8: each such byte
// becomes U+FFFD, as JSON must be UTF-8.
std::string JsonString(std::string_view text);

}  // namespace cli
