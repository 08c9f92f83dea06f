#pragma once
// Opens the plots library (plots.h) on first use and keeps it open.

#include "ui/common/plots.h"

// The library's entry points. The first call opens it: from the program's
// own process when it is linked in (the tests and tools), else from its
// installed place relative to the program's folder. Raises kord::Error,
// in the window's words, when it is missing, broken or of another version.
const PlotsLibrary& Plots();

// True once the library has been opened.
bool PlotsLoaded();
