#pragma once
// The two solvers for StiffnessResidual(D, J) = 0. Both report every
// iteration, let the window process events, and return 0 once StopRequested
// is 1. A diameter they find that is not larger than the bore raises
// EDiameterWithinBore instead of being returned.

#include <csignal>
#include <cstdint>

#include "model/bisection.h"
#include "model/calc_selections.h"
#include "model/solver_errors.h"
#include "model/solver_progress.h"
#include "number/extended.h"

namespace kord {

// The solvers by their index in the window's list.
enum Solver : int { kBisection = 0, kSimpleIteration = 1 };

// 1 = stop; any other value = go on. Reset by every run of the calculation
// command, set by its Stop role, and by the command line's handler of SIGINT
// and SIGTERM: hence the type a signal handler may write.
extern volatile std::sig_atomic_t StopRequested;

// Bisection on [50, 150] until the bracket is narrower than Eps, or can get
// no narrower (its ends are neighbouring extended values). Raises
// ENoRootInBracket when the residual has the same sign at both ends (the
// check is left out when evaluating an end raises).
Extended SolveBisection(const CalcSelections& selections, SolverProgress& progress, Extended J, Extended Eps);

// The same bisection, step for step, with nothing around it: no reports, no
// events, no look at StopRequested. The number of halvings it took goes to
// *iterations. For calculations made after a run, out of the user's sight.
Extended SolveBisectionQuietly(const CalcSelections& selections, Extended J, Extended Eps, std::int64_t* iterations);

// x = x + 10 F(x) from 60 until a step is smaller than Eps; no iteration limit.
Extended SolveSimpleIteration(const CalcSelections& selections, SolverProgress& progress, Extended J, Extended Eps);

// The solver of index `solver` (any other index: none, and 0 for no
// diameter). With a progress it reports every step as the two above do;
// without one it reports nothing, for many calculations in a row where
// formatting each step's report would cost more than the step, and still
// obeys StopRequested after every step. Either way the number of steps
// taken, which is the count the reports show, goes to *iterations (also
// when the solver raises).
Extended SolveEquation(int solver, const CalcSelections& selections, SolverProgress* progress, Extended J, Extended Eps,
                       std::int64_t* iterations);

}  // namespace kord
