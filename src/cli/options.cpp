/*
 * Turns the argument list into Options, raising UsageError at the first thing it cannot accept.
 * One table tells for each option whether it takes a value and which callback stores it; the
 * inputs of a design join it from kDesignFields, and the loop over the arguments treats both sorts
 * alike. Options that exclude or need one another are compared after the loop, so their order on
 * the command line does not matter.
 */
#include "cli/options.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <type_traits>
#include <variant>

#include "calculation/design_file.h"
#include "calculation/design_file_texts.h"
#include "cli/analysis_options.h"
#include "cli/cli_texts.h"
#include "cli/number_option.h"
#include "cli/usage_error.h"
#include "number/number_text.h"

namespace cli {

namespace {

// The index of a word is cast to Format, so the words must stand in the order of that enum.
constexpr const char* kFormatWords[] = {"text", "csv", "json"};

template <typename Names>
int ListIndex(const std::string& option, const std::string& value, const Names& names) {
  const auto found = std::find(std::begin(names), std::end(names), value);
  if (found == std::end(names))
    throw UsageError(cli_texts::NotInList(option, value, kord::design_file_texts::QuotedList(names)));
  return static_cast<int>(std::distance(std::begin(names), found));
}

// The sweep writes each value as FormatNumber does, with 15 significant
// digits, and runs what it wrote: two values written alike would be two
// identical rows. The values rise, so only neighbours can be; a step of ten
// units of the 15th digit of the largest value keeps every pair apart, and
// only a smaller one needs the values looked at.
void RefuseValuesAlike(const StiffnessRange& range, const std::string& stepText) {
  // The values rise, so the greatest magnitude is at one of the two ends, also when the range
  // crosses zero.
  const kord::Extended largest = std::max(std::fabs(range.from), std::fabs(range.Value(range.count - 1)));
  // With a largest value of 1000 the limit is 1e-10: a step of 0.1 returns here without formatting
  // a single value.
  if (range.step > largest * 1e-13L) return;
  std::string previous = kord::FormatNumber(range.Value(0));
  for (std::int64_t i = 1; i < range.count; ++i) {
    std::string value = kord::FormatNumber(range.Value(i));
    if (value == previous) throw UsageError(cli_texts::ValuesAlike(stepText, value));
    previous = std::move(value);
  }
}

StiffnessRange ParseRange(const std::string& value) {
  const std::size_t first = value.find(':');
  const std::size_t second = first == std::string::npos ? first : value.find(':', first + 1);
  // Without a first colon `second` is npos as well, so one test refuses both no colon and a single
  // one; the other search refuses a third.
  if (second == std::string::npos || value.find(':', second + 1) != std::string::npos) {
    throw UsageError(cli_texts::NotARange(value));
  }
  const std::string fromText = value.substr(0, first);
  const std::string toText = value.substr(first + 1, second - first - 1);
  const kord::Extended from = NumberOptionValue("--sweep-stiffness", fromText);
  const kord::Extended to = NumberOptionValue("--sweep-stiffness", toText);
  const std::string stepText = value.substr(second + 1);
  const kord::Extended step = NumberOptionValue("--sweep-stiffness", stepText);
  // Zero has to be refused before the division below; the negated comparison would refuse a NaN
  // too.
  if (!(step > 0)) throw UsageError(cli_texts::kStepNotPositive);
  // Equal ends pass and give a sweep of one value.
  if (from > to) throw UsageError(cli_texts::FromAfterTo(fromText, toText));
  // The last index, taking TO when rounding left it a hair beyond reach.
  const kord::Extended last = std::floor((to - from) / step + 1e-9L);
  // Tested before the cast below, since a tiny step can give a quotient that no 64-bit integer
  // holds.
  if (!(last < kMostSweepValues)) throw UsageError(cli_texts::kTooManyValues);
  // The count includes both ends: 1:2:0.25 has 4 as its last index and so 5 values.
  const StiffnessRange range{from, step, static_cast<std::int64_t>(last) + 1};
  RefuseValuesAlike(range, stepText);
  return range;
}

// An input of the design: a number text, or an entry of its list by its word.
void TakeInput(Options& options, const kord::DesignField& field, const std::string& option, const std::string& value) {
  // The type of the member picks the branch at compile time: a string member keeps the checked
  // number text, an int member the position of the word in field.words. A refused value throws
  // before anything is stored.
  std::visit(
      [&](auto member) {
        using Value = std::remove_reference_t<decltype(options.inputs.*member)>;
        if constexpr (std::is_same_v<Value, std::string>) {
          // E has a range of its own, checked as the run would.
          options.inputs.*member = member == &kord::Design::elasticModulus ? ElasticModulusOption(option, value)
                                                                           : NumberOption(option, value);
        } else if constexpr (std::is_same_v<Value, int>) {
          options.inputs.*member = ListIndex(option, value, field.words);
        }
      },
      field.member);
  // A repeated option has already overwritten its value above, so the last one counts; its field
  // is added only when not yet given.
  if (!options.Gives(field.member)) options.givenInputs.push_back(&field);
}

// What each option does with its value; a flag is called with none.
using ValueTaker = std::function<void(Options&, const std::string& option, const std::string& value)>;
struct OptionKind {
  bool takesValue;
  ValueTaker take;
};

// Built once, at the first call, and shared by later ones.
const std::map<std::string, OptionKind>& KnownOptions() {
  static const std::map<std::string, OptionKind> known = [] {
    std::map<std::string, OptionKind> options = {
        {"--data", {true, [](Options& o, auto&, auto& v) { o.dataFile = v; }}},
        {"--compare", {false, [](Options& o, auto&, auto&) { o.compare = true; }}},
        {"--sweep-stiffness", {true, [](Options& o, auto&, auto& v) { o.sweep = ParseRange(v); }}},
        {"--analysis", {false, [](Options& o, auto&, auto&) { o.analysis = true; }}},
        {"--accepted-diameter",
         {true, [](Options& o, auto& n, auto& v) { o.acceptedDiameter = AcceptedDiameterOption(n, v); }}},
        {"--tabulation", {true, [](Options& o, auto&, auto& v) { o.tabulationFile = v; }}},
        {"--format",
         {true, [](Options& o, auto& n, auto& v) { o.format = static_cast<Format>(ListIndex(n, v, kFormatWords)); }}},
        {"--help", {false, [](Options& o, auto&, auto&) { o.help = true; }}},
        {"--version", {false, [](Options& o, auto&, auto&) { o.version = true; }}},
    };
    for (const kord::DesignField& field : kord::kDesignFields) {
      if (!field.option) continue;
      // The callback holds a reference to the table's own entry, not to a copy, so kDesignFields
      // must outlive this map. A name already in the map keeps its first entry, as emplace does
      // not replace.
      options.emplace(field.option,
                      OptionKind{true, [&field](Options& o, auto& n, auto& v) { TakeInput(o, field, n, v); }});
    }
    return options;
  }();
  return known;
}

void RefuseTogether(bool both, const char* first, const char* second) {
  if (both) throw UsageError(cli_texts::NotTogether(first, second));
}

void RefuseWithoutAnalysis(const Options& options, bool given, const char* option) {
  if (given && !options.analysis) throw UsageError(cli_texts::OnlyWithAnalysis(option));
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  // Whole words before the first "--" are searched, even one standing as another option's value:
  // `--data --help` shows the help. Returning early means that mistakes elsewhere in the arguments
  // are not reported.
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  if (std::find(arguments.begin(), end, "--help") != end) {
    options.help = true;
    return options;
  }
  if (std::find(arguments.begin(), end, "--version") != end) {
    options.version = true;
    return options;
  }

  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-" and an empty word are taken as the design file's name, as is every word after
    // "--".
    if (optionsEnded || !word.starts_with("-") || word == "-") {
      if (options.designFile) throw UsageError(cli_texts::ExtraArgument(word));
      options.designFile = word;
      continue;
    }
    const std::size_t equals = word.find('=');
    // Cut at the first "=", so a value may hold more of them: --data=a=b gives "a=b". Without one,
    // npos makes the whole word the name.
    const std::string name = word.substr(0, equals);
    const auto known = KnownOptions().find(name);
    if (known == KnownOptions().end() || !name.starts_with("--")) throw UsageError(cli_texts::UnknownOption(name));
    const OptionKind& kind = known->second;
    std::string value;
    if (equals != std::string::npos) {
      if (!kind.takesValue) throw UsageError(cli_texts::ValueNotTaken(name));
      value = word.substr(equals + 1);
    } else if (kind.takesValue) {
      if (i + 1 == arguments.size()) throw UsageError(cli_texts::ValueMissing(name));
      // The next word is taken whatever it begins with, so a range such as -5:5:1 can follow its
      // option. Advancing i keeps the loop from reading it again as an argument.
      value = arguments[++i];
    }
    kind.take(options, name, value);
  }
  const bool sweep = options.sweep.has_value();
  RefuseTogether(options.Gives(&kord::Design::stiffness) && sweep, "--stiffness", "--sweep-stiffness");
  RefuseTogether(options.compare && sweep, "--compare", "--sweep-stiffness");
  RefuseTogether(options.tabulationFile.has_value() && sweep, "--tabulation", "--sweep-stiffness");
  // The analysis is of one run: a sweep has many, and the comparison's
  // pairs are runs of other designs.
  RefuseTogether(options.analysis && sweep, "--analysis", "--sweep-stiffness");
  RefuseTogether(options.analysis && options.compare, "--analysis", "--compare");
  RefuseWithoutAnalysis(options, options.acceptedDiameter.has_value(), "--accepted-diameter");
  return options;
}

}  // namespace cli
