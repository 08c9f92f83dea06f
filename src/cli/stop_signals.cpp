/*
 * Turns SIGINT and SIGTERM into flags for ordinary code to read.
 */
#include "cli/stop_signals.h"

#include <csignal>

#include "model/solvers.h"

namespace cli {

namespace {

volatile std::sig_atomic_t signalled = 0;

void RequestStop(int) {
  signalled = 1;
  kord::StopRequested = 1;
}

}  // namespace

void StopOnSignals() {
  struct sigaction action = {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND restores the default action for the signal just caught; SA_RESTART resumes system
  // calls that can be restarted.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool StopSignalled() { return signalled == 1; }

}  // namespace cli
