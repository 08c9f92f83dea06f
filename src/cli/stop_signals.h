#pragma once
// Ctrl+C and SIGTERM stop a calculation as the window's Stop button does: a
// run of the simple iteration need not end by itself. A second signal ends
// the program at once, for a stop the run could not see.

namespace cli {

// Sets StopRequested, and remembers the request for a run that resets it
// when it starts.
void StopOnSignals();

bool StopSignalled();

}  // namespace cli
