#pragma once
// --tabulation: the run's residual table in the tabulation file's format,
// written whole through the safe replace, or not at all.

#include <string>
#include <vector>

#include "model/tabulation.h"

namespace cli {

// Before the run: a target the table must not replace is refused at once
// (UsageError), rather than after a long calculation: a name taken by a
// folder, a FIFO or a device; one of the program's own standard streams
// (the same file as descriptor 0, 1 or 2, or a name the system gives an
// open descriptor, such as /dev/stdout or /proc/self/fd/1), which the
// replace would put the table in place of, taking with it what the stream
// held and the results written to it; and one of the `inputs`, the files
// the design was read from, which the table would replace. Links are
// followed throughout.
void CheckTabulationTarget(const std::string& path, const std::vector<std::string>& inputs);

// Writes the table after the results, so that a failure costs none of
// them: false when the file could not be written, after saying why on
// standard error; an old file is then left as it was.
bool WriteTabulation(const std::string& path, const kord::Tabulation& tabulation);

}  // namespace cli
