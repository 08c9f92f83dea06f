#pragma once
// The answer to --help.

#include <string>

namespace cli {

// The help, with a line for each input of a design the options give.
std::string HelpText();

}  // namespace cli
