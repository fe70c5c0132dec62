#pragma once
// The two value sets under which the simulated device holds other values
// than the shell, for method runs alone, derived from the method runs under
// the base and derived sets:
// - the shell's values: those of the set under which the runs send the most
//   read commands (counted once per method and command), so that the most
//   read commands are reached;
// - the variables: each one a body reads (a value asked of the runtime, or
//   the source of a copy) in its run under that set, which a read command
//   sent in that run brings from the device;
// - each one's other value: the first value the derived sets give it that
//   differs from the shell's and changes the calls of a run when the device
//   alone holds it (a comparison the body makes after its read comes out
//   the other way), else the first that differs (it shows in the values the
//   run changed), else the shell's value plus or minus one;
// - "device changed": the device holds the other values, the shell not (the
//   device changed since the shell read it); "shell edited": the shell holds
//   them, the device not (edited, not written yet).
#include <vector>

#include "golden/GoldenRequests.h"

namespace coverage {

// `sets`: the base set and the derived sets, numbered; the two sets come
// numbered from `next`.
std::vector<golden::ValueSet> deviceSets(const std::vector<golden::ValueSet>& sets, int next,
                                         golden::GoldenRequests& requests);

}  // namespace coverage
