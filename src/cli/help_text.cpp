#include "cli/help_text.h"

#include "analysis/design_analysis.h"
#include "calculation/design_fields.h"
#include "cli/cli_texts.h"
#include "number/number_text.h"

namespace cli {

namespace {

// The options and their values take the help's first column.
constexpr std::size_t kOptionColumnWidth = 21;

// «  --rear R             задняя опора: 1,1 | 2 | 3»
std::string InputLine(const kord::DesignField& field) {
  std::string line = std::string("  ") + field.option + " " + field.valueName;
  line.append(kOptionColumnWidth + 2 > line.size() ? kOptionColumnWidth + 2 - line.size() : 1, ' ');
  line += field.caption;
  for (std::size_t i = 0; i < field.words.size(); ++i) line += std::string(i == 0 ? ": " : " | ") + field.words[i];
  return line + "\n";
}

}  // namespace

std::string HelpText() {
  std::string help = cli_texts::kHelpBeforeInputs;
  for (const kord::DesignField& field : kord::kDesignFields) {
    if (field.option) help += InputLine(field);
  }
  help += cli_texts::kHelpAfterInputs;
  // The analysis' default modulus is the analysis' own, not a second copy.
  const std::string modulus = "{E}";
  help.replace(help.find(modulus), modulus.size(), kord::FormatNumber(kord::kSteelElasticModulus, '.'));
  return help;
}

}  // namespace cli
