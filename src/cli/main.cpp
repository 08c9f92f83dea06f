// kordmavren-calc: the window's calculation from the command line, for
// design studies, grading and other programs.

#include <clocale>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/calculations.h"
#include "cli/cli_texts.h"
#include "cli/design_inputs.h"
#include "cli/help_text.h"
#include "cli/number_option.h"
#include "cli/options.h"
#include "cli/result_writer.h"
#include "cli/standard_output.h"
#include "cli/stop_signals.h"
#include "cli/tabulation_output.h"
#include "cli/usage_error.h"
#include "number/number_text.h"
#include "program_version.h"

namespace {

int Calculate(const cli::Options& options, cli::StandardOutput& out) {
  const cli::DesignInputs inputs = cli::ReadDesignInputs(options);
  if (options.tabulationFile) cli::CheckTabulationTarget(*options.tabulationFile, inputs.files);
  for (const std::string& warning : inputs.warnings) cli::PrintMessage(warning);
  const cli::Layout layout = options.sweep     ? cli::Layout::kSweep
                             : options.compare ? cli::Layout::kComparison
                                               : cli::Layout::kOne;
  const std::unique_ptr<cli::ResultWriter> writer = cli::MakeWriter(options.format, layout, out);
  cli::Calculated calculated;
  switch (layout) {
    case cli::Layout::kSweep:
      calculated.status = cli::CalculateSweep(inputs.design, *options.sweep, *writer);
      break;
    case cli::Layout::kComparison:
      calculated = cli::CalculateComparison(inputs.design, options, *writer);
      break;
    case cli::Layout::kOne:
      calculated = cli::CalculateOne(inputs.design, options, *writer);
      break;
  }
  // The results first, then the table: a table that cannot be written (a
  // full disk, a missing folder) costs none of them, only the status. The
  // table is written also when the results could not be.
  std::optional<cli::OutputError> notOutput;
  try {
    out.Flush();
  } catch (const cli::OutputError& e) {
    notOutput = e;
  }
  const bool tabulated =
      !calculated.tabulation || cli::WriteTabulation(*options.tabulationFile, *calculated.tabulation);
  if (notOutput) throw *notOutput;
  return tabulated ? calculated.status : cli::kUsageErrorStatus;
}

int Run(const std::vector<std::string>& arguments) {
  cli::StandardOutput out;
  try {
    const cli::Options options = cli::ParseOptions(arguments);
    if (options.help) {
      out.Write(cli::HelpText());
    } else if (options.version) {
      out.Write(std::string(cli_texts::kProgram) + " " + kord::kProgramVersion + "\n");
    } else {
      return Calculate(options, out);
    }
    out.Flush();
    return 0;
  } catch (const cli::UsageError& e) {
    cli::PrintMessage(std::string(e.what()) + "\n" + cli_texts::kSeeHelp);
    return cli::kUsageErrorStatus;
  } catch (const cli::OutputError& e) {
    cli::PrintMessage(e.what());
    return cli::kUsageErrorStatus;
  } catch (const std::bad_alloc&) {
    cli::PrintMessage(cli_texts::kOutOfMemory);
    return cli::kNotFoundStatus;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  cli::StopOnSignals();
  // Numbers are typed and shown with the user's decimal separator, as the
  // window does; the calculation reads and writes them in DecimalSeparator.
  std::setlocale(LC_ALL, "");
  kord::DecimalSeparator = cli::LocaleDecimalSeparator();
  return Run(std::vector<std::string>(argv + 1, argv + argc));
}
