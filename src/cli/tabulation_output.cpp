#include "cli/tabulation_output.h"

#include <sys/stat.h>

#include "calculation/design_file_texts.h"
#include "cli/cli_texts.h"
#include "cli/usage_error.h"
#include "io/io_error.h"
#include "io/replace_file.h"
#include "io/tabulation_file.h"

namespace cli {

namespace texts = kord::design_file_texts;

void CheckTabulationTarget(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    throw UsageError(cli_texts::TabulationNotWritten(path, texts::KindReason(status.st_mode)));
  }
}

void WriteTabulation(const std::string& path, const kord::Tabulation& tabulation) {
  try {
    kord::ReplaceFileWith(path, kord::TabulationFileText(tabulation));
  } catch (const kord::EInOutError& e) {
    throw UsageError(cli_texts::TabulationNotWritten(path, texts::ReasonOf(e)));
  }
}

}  // namespace cli
