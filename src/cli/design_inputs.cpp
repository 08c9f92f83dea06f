#include "cli/design_inputs.h"

#include <sys/stat.h>

#include "calculation/design_file.h"
#include "calculation/design_file_texts.h"
#include "cli/cli_texts.h"
#include "cli/usage_error.h"
#include "io/bearing_file.h"
#include "io/cp1251_text.h"
#include "io/io_error.h"
#include "number/number_text.h"

namespace cli {

namespace {

namespace texts = kord::design_file_texts;

// The lines as the window shows them: decoded from the file's code page,
// so that a text that is no number is named in its messages as the window
// names it, and every output is UTF-8. The numbers are ASCII either way.
kord::BearingFileLines ReadDataFile(const std::string& path) {
  try {
    kord::BearingFileLines lines = kord::ReadBearingFile(path);
    for (std::string& line : lines) line = kord::Cp1251ToUtf8(line);
    return lines;
  } catch (const kord::EInOutError& e) {
    // The reader refuses anything but a regular file alike: the kind says why.
    struct stat status;
    const bool otherKind = ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
    throw UsageError(
        cli_texts::DataFileNotRead(path, otherKind ? texts::KindReason(status.st_mode) : texts::ReasonOf(e)));
  }
}

bool IsNumber(const std::string& text) {
  try {
    kord::ParseNumber(text);
    return true;
  } catch (const kord::Error&) {
    return false;
  }
}

}  // namespace

DesignInputs ReadDesignInputs(const Options& options) {
  DesignInputs inputs;
  kord::Design& design = inputs.design;
  if (options.designFile) {
    try {
      design = kord::ReadDesignFile(*options.designFile).design;
    } catch (const kord::DesignFileError& e) {
      throw UsageError(e.Message());
    }
    inputs.files.push_back(*options.designFile);
    if (!options.Gives(&kord::Design::bore) && !IsNumber(design.bore)) {
      inputs.warnings.push_back(cli_texts::BoreNotANumber(design.bore));
    }
    // A number of the design that the run will refuse is named by its key
    // first, since the run's own message names no key; the run still gives
    // its row, as scripts expect. One the command line replaces is never
    // read.
    const auto checkNumber = [&](const std::string& text, const std::string& key) {
      if (!text.empty() && !IsNumber(text)) inputs.warnings.push_back(cli_texts::DesignTextNotANumber(key, text));
    };
    if (!options.Gives(&kord::Design::stiffness) && !options.sweep) checkNumber(design.stiffness, "stiffness");
    if (!options.Gives(&kord::Design::precision)) checkNumber(design.precision, "precision");
    if (!options.dataFile) {
      for (std::size_t i = 0; i < design.bearings.size(); ++i) {
        checkNumber(design.bearings[i],
                    "bearings.type" + std::to_string(i / 3 + 1) + "[" + std::to_string(i % 3) + "]");
      }
    }
  }
  if (options.dataFile || !options.designFile) {
    const std::string dataFile = options.dataFile.value_or(kord::kBearingFileName);
    design.bearings = ReadDataFile(dataFile);
    inputs.files.push_back(dataFile);
  }

  for (const kord::DesignField* field : options.givenInputs) kord::CopyField(*field, options.inputs, design);

  if (design.stiffness.empty() && !options.sweep) throw UsageError(cli_texts::kNoStiffnessGiven);
  if (design.precision.empty()) throw UsageError(cli_texts::kNoPrecisionGiven);
  return inputs;
}

}  // namespace cli
