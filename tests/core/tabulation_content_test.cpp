#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "io/tabulation_file.h"
#include "model/tabulation.h"
#include "number/number_text.h"
#include "support/fixed_selections.h"
#include "support/process_wide_values_guard.h"
#include "support/shipped_bearing_table.h"
#include "support/temp_folder.h"

// The expected files come from tests/tools/tabulation_oracle.py, which
// recomputes every line in emulated extended arithmetic with exact rationals:
// tabulation_expected_<name>.out is the file itself, tabulation_exact_<name>.txt
// the exact diameter and residual of each line in hexadecimal, so that a change
// in the order of operations shows even where 15 digits hide it. Regenerate
// them with `python3 tests/tools/tabulation_oracle.py tests/data`.

namespace kord {
namespace {

using testing::FixedSelections;
using testing::ReadBytes;

// The lines of a file with CR LF ends; fails the test on any other line end.
std::vector<std::string> SplitCrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "last line has no CR LF: " << bytes.substr(start);
      break;
    }
    const std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line break in: " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ' ');) fields.push_back(field);
  return fields;
}

struct ExactPoint {
  int line;
  Extended diameter, residual;
};

std::vector<ExactPoint> ParseExactPoints(const std::string& text) {
  std::vector<ExactPoint> points;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = SplitFields(line);
    if (f.size() != 3) {
      ADD_FAILURE() << "bad line: " << line;
      continue;
    }
    points.push_back({std::stoi(f[0]), std::strtold(f[1].c_str(), nullptr), std::strtold(f[2].c_str(), nullptr)});
  }
  return points;
}

struct TabulationCase {
  const char* name;  // tabulation_expected_<name>.out
  int rear, front, method;
  const char* bore;
  Extended J;
};

void PrintTo(const TabulationCase& c, std::ostream* os) { *os << c.name; }

class TabulationContent : public ::testing::TestWithParam<TabulationCase> {
 protected:
  void SetUp() override {
    testing::LoadShippedBearingTable();
    DecimalSeparator = ',';
    const TabulationCase& c = GetParam();
    selections_.rear = c.rear;
    selections_.front = c.front;
    selections_.method = c.method;
    selections_.bore = c.bore;
  }

  testing::ProcessWideValuesGuard restore_;
  FixedSelections selections_;
  testing::TempFolder dir_;
};

TEST_P(TabulationContent, MatchesOracleByteForByte) {
  const TabulationCase& c = GetParam();
  const std::string path = dir_.File(kTabulationFileName);
  const Tabulation points = WriteTabulationFile(selections_, c.J, path);

  const std::string actual = ReadBytes(path);
  const std::string expected = ReadBytes(std::string(KORD_TEST_DATA_DIR) + "/tabulation_expected_" + c.name + ".out");
  const std::vector<std::string> expectedLines = SplitCrLfLines(expected);
  ASSERT_EQ(expectedLines.size(), 101u);

  const std::vector<std::string> lines = SplitCrLfLines(actual);
  ASSERT_EQ(lines.size(), 101u);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expectedLines[i]) << "line " << i;
  EXPECT_TRUE(actual == expected) << "the files differ outside their lines";
  EXPECT_EQ(lines.front().rfind("0 50 ", 0), 0u) << lines.front();
  EXPECT_EQ(lines.back().rfind("100 350 ", 0), 0u) << lines.back();

  // What the call returns is what it wrote, to the last bit of the oracle.
  const std::vector<ExactPoint> exact =
      ParseExactPoints(ReadBytes(std::string(KORD_TEST_DATA_DIR) + "/tabulation_exact_" + c.name + ".txt"));
  ASSERT_EQ(exact.size(), 101u);
  for (int i = 0; i < kTabulationPoints; ++i) {
    SCOPED_TRACE(lines[static_cast<std::size_t>(i)]);
    const TabulationPoint& p = points[static_cast<std::size_t>(i)];
    EXPECT_EQ(SplitFields(lines[static_cast<std::size_t>(i)]),
              (std::vector<std::string>{IntToStr(i), FormatNumber(p.diameter), FormatNumber(p.residual)}));
    const ExactPoint& e = exact[static_cast<std::size_t>(i)];
    EXPECT_EQ(e.line, i);
    EXPECT_EQ(p.diameter, e.diameter);
    EXPECT_EQ(p.residual, e.residual);
  }
}

INSTANTIATE_TEST_SUITE_P(Selections, TabulationContent,
                         ::testing::Values(TabulationCase{"startup", 2, 3, kLagrange, "0", 50},
                                           TabulationCase{"newton_bore20", 0, 1, kNewton, "20", 89},
                                           TabulationCase{"piecewise", 1, 2, kPiecewiseLinear, "0", 20}),
                         [](const ::testing::TestParamInfo<TabulationCase>& info) { return info.param.name; });

// (i * 0.01) * 300 + 50 rounds six diameters one unit in the last place below
// the whole number 50 + 3i; the others come out whole, and all print whole.
TEST(TabulationDiameter, SixValuesFallOneUlpShortOfWhole) {
  const std::vector<int> low = {53, 54, 59, 60, 66, 67};
  for (int i = 0; i < kTabulationPoints; ++i) {
    SCOPED_TRACE(i);
    const Extended whole = 50 + 3 * i;
    const bool isLow = std::find(low.begin(), low.end(), i) != low.end();
    EXPECT_EQ(TabulationDiameter(i), isLow ? std::nextafter(whole, Extended{0}) : whole);
    EXPECT_EQ(FormatNumber(TabulationDiameter(i), ','), IntToStr(50 + 3 * i));
  }
}

}  // namespace
}  // namespace kord
