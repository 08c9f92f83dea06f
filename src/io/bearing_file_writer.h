#pragma once
// Saves the nine lines of the bearing data file so that a failure at any
// step leaves the old file whole: the lines go to a temporary file in the
// same folder, which is flushed to the disk and then renamed over the old
// one.

#include <string>

#include "io/bearing_file.h"

namespace kord {

// Writes the lines in the file's own format (each ends in CR LF, in the
// order ReadBearingFile reads them). The new file keeps the old file's
// permissions (0666 less the umask when there was none); when `path` is a
// symbolic link, the file it points to is replaced, not the link.
//
// Raises EInOutError with the system's errno when any step fails, after
// removing the temporary file; the old file is then unchanged. Raises code
// 106 ("Invalid numeric input") for a line that the format cannot hold (one
// with a CR, a LF or a Ctrl+Z byte), before anything is written, and code 5
// when the name belongs to something other than a regular file or to a
// read-only one.
void WriteBearingFile(const BearingFileLines& lines, const std::string& path = kBearingFileName);

}  // namespace kord
