#include "cli/help_text.h"

#include <string_view>
#include <vector>

#include "calculation/design_fields.h"
#include "cli/cli_texts.h"
#include "model/bending_model.h"
#include "number/number_text.h"

namespace cli {

namespace {

// The options and their values take the help's first column.
constexpr std::size_t kOptionColumnWidth = 21;
constexpr std::size_t kSecondColumn = kOptionColumnWidth + 2;
constexpr std::size_t kHelpWidth = 79;

// «  --rear R             задняя опора: 1,1 | 2 | 3»
std::string InputLine(const kord::DesignField& field) {
  std::string line = std::string("  ") + field.option + " " + field.valueName;
  line.append(kSecondColumn > line.size() ? kSecondColumn - line.size() : 1, ' ');
  line += field.caption;
  for (std::size_t i = 0; i < field.words.size(); ++i) line += std::string(i == 0 ? ": " : " | ") + field.words[i];
  line += "\n";
  // The modulus' range and default, which the table's caption leaves out.
  if (field.member == kord::DesignMember(&kord::Design::elasticModulus)) line += cli_texts::kHelpElasticModulus;
  return line;
}

// The CSV's columns as the results write them, under the second column,
// broken after a comma.
std::string ColumnLines() {
  std::vector<std::string> columns;
  for (const kord::DesignField& field : kord::kDesignFields) {
    if (field.column) columns.emplace_back(field.column);
  }
  columns.insert(columns.end(), {"diameter", "iterations", "error"});
  const std::string indent(kSecondColumn, ' ');
  std::string lines, line;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string column = columns[i] + (i + 1 < columns.size() ? "," : "");
    if (!line.empty() && kSecondColumn + line.size() + column.size() > kHelpWidth) {
      lines += indent + line + "\n";
      line.clear();
    }
    line += column;
  }
  return lines + indent + line;
}

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size()) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

std::string HelpText() {
  std::string help = cli_texts::kHelpBeforeInputs;
  for (const kord::DesignField& field : kord::kDesignFields) {
    if (field.option) help += InputLine(field);
  }
  help += cli_texts::kHelpAfterInputs;
  // The figures are the program's own, not second copies.
  ReplaceAll(help, "{E}", kord::Design{}.elasticModulus);
  ReplaceAll(help, "{Emin}", kord::FormatNumber(kord::kLeastElasticModulus, '.'));
  ReplaceAll(help, "{Emax}", kord::FormatNumber(kord::kGreatestElasticModulus, '.'));
  ReplaceAll(help, "{columns}", ColumnLines());
  return help;
}

}  // namespace cli
