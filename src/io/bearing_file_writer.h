#pragma once
// Saves the nine lines of the bearing data file whole or not at all
// (ReplaceFileWith: a temporary file beside it, renamed over it once
// complete).

#include <string>

#include "io/bearing_file.h"

namespace kord {

// Writes the lines in the file's own format (each ends in CR LF, in the
// order ReadBearingFile reads them), with ReplaceFileWith's rules for
// permissions, links and failures. Raises code 106 ("Invalid numeric
// input") for a line that the format cannot hold (one with a CR, a LF or a
// Ctrl+Z byte), before anything is written.
void WriteBearingFile(const BearingFileLines& lines, const std::string& path = kBearingFileName);

}  // namespace kord
