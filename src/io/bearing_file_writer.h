#pragma once
// Saves the nine lines of the bearing data file whole or not at all
// (ReplaceFileWith: a temporary file beside it, named over it once
// complete).

#include <optional>
#include <string>

#include "io/bearing_file.h"
#include "io/file_stamp.h"

namespace kord {

// Writes the lines in the file's own format (each ends in CR LF, in the
// order ReadBearingFile reads them), with ReplaceFileWith's rules for
// permissions, links and failures, and returns the stamp of the file
// written. Raises code 106 ("Invalid numeric input") for a line that the
// format cannot hold (one with a CR, a LF or a Ctrl+Z byte), and
// DataFileTooLarge() for lines that would make a file larger than the
// reader takes, before anything is written.
FileStamp WriteBearingFile(const BearingFileLines& lines, const std::string& path = kBearingFileName);

// WriteBearingFile only while the file is still the one `expected`
// describes (ReplaceFileIfUnchanged): nothing, with the file left as it is,
// when another program has changed, replaced or removed it.
std::optional<FileStamp> WriteBearingFileIfUnchanged(const BearingFileLines& lines, const FileStamp& expected,
                                                     const std::string& path = kBearingFileName);

}  // namespace kord
