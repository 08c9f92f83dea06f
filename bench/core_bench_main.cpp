// The core benchmarks and their targets.

#include "target_report.h"

// The names in the rows must match the registered benchmarks letter for letter, so renaming a BM_
// function means changing it here too. These benchmarks set no arguments, fixed iteration count or
// manual time, so their names carry no suffix such as /iterations:50.
int main(int argc, char** argv) {
  using kord::bench::Measure;
  using kord::bench::Target;
  const Measure whole{"BM_WholeCalculation", ""};
  // A row with a second Measure limits a ratio: if BM_snprintf took 400 ns, 0.5 would allow
  // BM_FormatNumber 200 ns. Without one the limit applies to the value itself, so 1e6 ns is 1 ms
  // although those benchmarks display microseconds. The trailing false makes the limit a minimum,
  // here a tabulation share of at least 0.5.
  return kord::bench::RunWithTargets(
      argc, argv,
      {
          Target{"ParseNumber / strtold, same 4 texts", {"BM_ParseNumber", ""}, Measure{"BM_strtold", ""}, 1.0},
          Target{"FormatNumber / snprintf(\"%.15Lg\"), same 14 values",
                 {"BM_FormatNumber", ""},
                 Measure{"BM_snprintf", ""},
                 0.5},
          Target{"StiffnessResidual, ns per evaluation", {"BM_StiffnessResidual", ""}, std::nullopt, 100.0},
          Target{"StiffnessResidual / plain long double formula",
                 {"BM_StiffnessResidual", ""},
                 Measure{"BM_PlainResidual", ""},
                 std::nullopt},
          Target{"whole calculation, ns", whole, std::nullopt, std::nullopt},
          Target{"share of the tabulation file in the whole calculation",
                 {"BM_WholeCalculation", "tabulation_share"},
                 std::nullopt,
                 0.5,
                 false},
          Target{"file alone / WriteTabulationFile (the rest: lines)",
                 {"BM_TabulationFileOnly", ""},
                 Measure{"BM_WriteTabulationFile", ""},
                 std::nullopt},
          Target{"SolveBisection / whole calculation", {"BM_SolveBisection", ""}, whole, std::nullopt},
          Target{"CompareArrangements, all 12 pairs, ns (at most 1 ms)",
                 {"BM_CompareArrangements", ""},
                 std::nullopt,
                 1e6},
          Target{"AnalyseDesign, the whole analysis of one run, ns (at most 1 ms)",
                 {"BM_AnalyseDesign", ""},
                 std::nullopt,
                 1e6},
          Target{"WriteTabulationFile / the same table with stdio",
                 {"BM_WriteTabulationFile", ""},
                 Measure{"BM_StdioTabulation", ""},
                 std::nullopt},
      });
}
