#pragma once
// The command line read into what the user asked for. Every value is
// checked here, so that a wrong one is a usage error before anything is read
// or calculated.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculation/design_fields.h"
#include "number/extended.h"

namespace cli {

enum class Format { kText, kCsv, kJson };

// The stiffnesses of --sweep-stiffness FROM:TO:STEP.
struct StiffnessRange {
  kord::Extended from = 0, step = 0;
  std::int64_t count = 0;  // TO is the last when FROM + (count-1)*STEP reaches it within rounding

  // Value i, as FROM + i*STEP rather than by repeated addition.
  kord::Extended Value(std::int64_t i) const { return from + static_cast<kord::Extended>(i) * step; }
};

inline constexpr std::int64_t kMostSweepValues = 10'000'000;

struct Options {
  bool help = false;
  bool version = false;

  std::optional<std::string> designFile;
  // The design's inputs the options give, over the design file's: number
  // texts with the locale's decimal separator, as the run reads them, and
  // indices in the window's lists. Only the fields of `givenInputs` count.
  kord::Design inputs;
  std::vector<const kord::DesignField*> givenInputs;
  std::optional<std::string> dataFile;

  bool compare = false;
  std::optional<StiffnessRange> sweep;
  // The analysis of the one run, and the accepted diameter it takes over
  // the design file's (a number text as above, checked against the bore
  // once the design is read).
  bool analysis = false;
  std::optional<std::string> acceptedDiameter;
  std::optional<std::string> tabulationFile;
  Format format = Format::kText;

  // Whether an option gave the input Design keeps in `member`.
  bool Gives(const kord::DesignMember& member) const {
    return std::any_of(givenInputs.begin(), givenInputs.end(),
                       [&](const kord::DesignField* field) { return field->member == member; });
  }
};

// The arguments after the program's name. Raises UsageError. --help and
// --version before "--" are answered whatever else the line holds.
Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace cli
