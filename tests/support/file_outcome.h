#pragma once
// How a file operation ended, as one line a table of cases can expect:
// what it returned, or the I/O error with its code and message.

#include <string>

#include "io/io_error.h"

namespace kord::testing {

template <typename Operation>
std::string FileOutcome(Operation&& operation) {
  try {
    return operation();
  } catch (const EInOutError& e) {
    return "EInOutError " + std::to_string(e.ErrorCode()) + ": " + e.Message();
  }
}

}  // namespace kord::testing
