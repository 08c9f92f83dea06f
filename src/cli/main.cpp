// kordmavren-calc: the window's calculation from the command line, for
// design studies, grading and other programs.

#include <clocale>
#include <new>
#include <string>
#include <vector>

#include "cli/calculations.h"
#include "cli/cli_texts.h"
#include "cli/design_inputs.h"
#include "cli/number_option.h"
#include "cli/options.h"
#include "cli/result_writer.h"
#include "cli/standard_output.h"
#include "cli/stop_signals.h"
#include "cli/usage_error.h"
#include "number/number_text.h"

namespace {

int Calculate(const cli::Options& options, cli::StandardOutput& out) {
  const cli::DesignInputs inputs = cli::ReadDesignInputs(options);
  for (const std::string& warning : inputs.warnings) cli::PrintMessage(warning);
  const cli::Layout layout = options.sweep     ? cli::Layout::kSweep
                             : options.compare ? cli::Layout::kComparison
                                               : cli::Layout::kOne;
  const std::unique_ptr<cli::ResultWriter> writer = cli::MakeWriter(options.format, layout, out);
  switch (layout) {
    case cli::Layout::kSweep:
      return cli::CalculateSweep(inputs.design, *options.sweep, *writer);
    case cli::Layout::kComparison:
      return cli::CalculateComparison(inputs.design, options, *writer);
    case cli::Layout::kOne:
      break;
  }
  return cli::CalculateOne(inputs.design, options, *writer);
}

int Run(const std::vector<std::string>& arguments) {
  cli::StandardOutput out;
  try {
    const cli::Options options = cli::ParseOptions(arguments);
    if (options.help) {
      out.Write(cli_texts::kHelp);
    } else if (options.version) {
      out.Write(std::string(cli_texts::kProgram) + " " + KORD_VERSION + "\n");
    } else {
      const int status = Calculate(options, out);
      out.Flush();
      return status;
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
