#pragma once
// --tabulation: the run's residual table in the tabulation file's format,
// written whole through the safe replace, or not at all.

#include <string>

#include "model/tabulation.h"

namespace cli {

// Before the run: a name taken by a folder, a FIFO or a device is refused
// at once (UsageError), rather than after a long calculation.
void CheckTabulationTarget(const std::string& path);

// Raises UsageError when the file cannot be written; an old file is then
// left as it was.
void WriteTabulation(const std::string& path, const kord::Tabulation& tabulation);

}  // namespace cli
