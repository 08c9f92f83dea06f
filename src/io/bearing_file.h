#pragma once
// The bearing data file "KordMavren.con": nine lines, the per-bearing radial
// stiffness of types 1 to 3 at 50, 100 and 150 mm. The lines are kept as
// text; they become numbers only when a calculation parses them.

#include <array>
#include <string>

#include "io/file_stamp.h"

namespace kord {

inline constexpr const char* kBearingFileName = "KordMavren.con";

// Line 3*(type-1) + column-1 holds type `type` at diameter 50*column.
using BearingFileLines = std::array<std::string, 9>;

// Reads the first nine lines (missing ones are empty). Raises EInOutError
// when the file cannot be opened or read: when it is not a regular file, when
// it is larger than kDataFileSizeLimit (line_reader.h), and when memory runs
// out for a line (ENOMEM).
BearingFileLines ReadBearingFile(const std::string& path = kBearingFileName);

// The lines with the stamp of the file as it was opened, so that a save can
// tell whether another program has changed the file since.
struct StampedBearingFile {
  BearingFileLines lines;
  FileStamp stamp;
};

// ReadBearingFile with the file's stamp.
StampedBearingFile ReadStampedBearingFile(const std::string& path = kBearingFileName);

}  // namespace kord
