// The design file keeps a whole design: every field, every text byte for
// byte, so that a design opened again calculates exactly as it did before it
// was saved.

#include "calculation/design_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "number/number_text.h"
#include "support/process_wide_values_guard.h"
#include "support/temp_folder.h"

namespace kord {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Converts to the type of any field: a brace list of n of these initialises
// an aggregate that has at least n fields.
struct AnyField {
  template <typename T>
  operator T() const;
};

// The number of fields of an aggregate, counted by the compiler.
template <typename Aggregate, typename... Fields>
constexpr std::size_t FieldCount() {
  if constexpr (requires { Aggregate{Fields{}..., AnyField{}}; }) {
    return FieldCount<Aggregate, Fields..., AnyField>();
  } else {
    return sizeof...(Fields);
  }
}

// A design whose every text is different, so that two texts swapped on the
// way show.
DesignDocument SampleDocument() {
  DesignDocument document;
  document.design.stiffness = "100";
  document.design.precision = "0,001";
  document.design.bore = "20";
  document.design.bearings = {"25", "45", "60", "61", "110", "150", "100", "220", "330"};
  document.result = DesignResult{"83,7312", "37"};
  return document;
}

DesignDocument RoundTrip(const DesignDocument& document) {
  return ParseDesignFileText(DesignFileText(document), "test.kordmavren");
}

// One change of every field of the document. A field added to Design or to
// DesignResult needs its change here, and a place in the file.
struct FieldChange {
  const char* field;
  void (*change)(DesignDocument&);
};
constexpr FieldChange kFieldChanges[] = {
    {"stiffness", [](DesignDocument& d) { d.design.stiffness = "123,5"; }},
    {"precision", [](DesignDocument& d) { d.design.precision = "1E-7"; }},
    {"rear", [](DesignDocument& d) { d.design.rear = 0; }},
    {"front", [](DesignDocument& d) { d.design.front = 1; }},
    {"bore", [](DesignDocument& d) { d.design.bore = "40"; }},
    {"method", [](DesignDocument& d) { d.design.method = kPiecewiseLinear; }},
    {"solver", [](DesignDocument& d) { d.design.solver = kSimpleIteration; }},
    {"bearings", [](DesignDocument& d) { d.design.bearings[7] = "221"; }},
    {"bending", [](DesignDocument& d) { d.design.bending = kModulusBending; }},
    {"elasticModulus", [](DesignDocument& d) { d.design.elasticModulus = "70000"; }},
    {"acceptedDiameter", [](DesignDocument& d) { d.design.acceptedDiameter = "105"; }},
    {"result.diameter", [](DesignDocument& d) { d.result->diameter = "90"; }},
    {"result.iterations", [](DesignDocument& d) { d.result->iterations = "38"; }},
};

TEST(DesignFile, EveryFieldIsSavedAndRead) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';  // the sample's
  EXPECT_EQ(std::size(kFieldChanges), FieldCount<Design>() + FieldCount<DesignResult>())
      << "a field of Design or DesignResult has no change in kFieldChanges: is it saved?";
  EXPECT_EQ(FieldCount<DesignDocument>(), 2u) << "the document has a part that the field changes do not cover";

  const DesignDocument sample = SampleDocument();
  ASSERT_EQ(RoundTrip(sample), sample);
  const std::string sampleText = DesignFileText(sample);
  DesignDocument allChanged = sample;
  for (const FieldChange& c : kFieldChanges) {
    SCOPED_TRACE(c.field);
    DesignDocument changed = sample;
    c.change(changed);
    ASSERT_NE(changed, sample) << "the change changes nothing";
    EXPECT_NE(DesignFileText(changed), sampleText);
    EXPECT_EQ(RoundTrip(changed), changed);
    c.change(allChanged);
  }
  EXPECT_EQ(RoundTrip(allChanged), allChanged);

  DesignDocument withoutResult = sample;
  withoutResult.result.reset();
  EXPECT_EQ(RoundTrip(withoutResult), withoutResult);
}

// What the window may hold in a text field or a bearing cell, in every text
// of the design in turn: the file gives back the same bytes. A bearing cell
// and a result field may hold more than an input field keeps.
TEST(DesignFile, TypedTextsAreKeptByteForByte) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';  // the sample's
  std::vector<std::string> awkward = {
      "\"quoted\"",
      "back\\slash \\u0041 \\n",
      "two\nlines",
      "CR LF\r\n",
      "a\ttab",
      "жёсткость, даН/мкм",
      "\xF0\x9F\x94\xA9 bolt",
      "",
      "   ",
      "\x01\x1b[31m\x7f",
      "/* not a comment */ // nor this",
      "\xE2\x80\xA8 line separator",
  };
  using Slot = std::string& (*)(DesignDocument&);
  const std::vector<Slot> fields = {
      [](DesignDocument& d) -> std::string& { return d.design.stiffness; },
      [](DesignDocument& d) -> std::string& { return d.design.precision; },
      [](DesignDocument& d) -> std::string& { return d.design.bore; },
  };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE(i);
    for (const std::string& text : awkward) {
      DesignDocument document = SampleDocument();
      fields[i](document) = text;
      EXPECT_EQ(RoundTrip(document), document) << text.substr(0, 40);
    }
  }
  awkward.push_back(std::string(200000, '9'));
  const std::vector<Slot> slots = {
      [](DesignDocument& d) -> std::string& { return d.result->diameter; },
      [](DesignDocument& d) -> std::string& { return d.result->iterations; },
  };
  const DesignDocument sample = SampleDocument();
  for (std::size_t i = 0; i < sample.design.bearings.size(); ++i) {
    SCOPED_TRACE(i);
    for (const std::string& text : awkward) {
      DesignDocument document = sample;
      document.design.bearings[i] = text;
      EXPECT_EQ(RoundTrip(document), document) << text.substr(0, 40);
    }
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(i);
    for (const std::string& text : awkward) {
      DesignDocument document = sample;
      slots[i](document) = text;
      EXPECT_EQ(RoundTrip(document), document) << text.substr(0, 40);
    }
  }
}

// Every entry of every list is saved as its text and read back; an index
// outside its list, or a text that is not UTF-8, is the caller's mistake.
TEST(DesignFile, ListsAreSavedAsTheirTexts) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';  // the sample's
  struct List {
    const char* key;
    std::vector<const char*> texts;  // by index
    void (*choose)(Design&, int);
  };
  const List lists[] = {
      {"rear", {kRearArrangementNames.begin(), kRearArrangementNames.end()}, [](Design& d, int i) { d.rear = i; }},
      {"front", {kFrontArrangementNames.begin(), kFrontArrangementNames.end()}, [](Design& d, int i) { d.front = i; }},
      {"method", {std::begin(kMethodWords), std::end(kMethodWords)}, [](Design& d, int i) { d.method = i; }},
      {"solver", {std::begin(kSolverWords), std::end(kSolverWords)}, [](Design& d, int i) { d.solver = i; }},
  };
  for (const List& list : lists) {
    for (int i = 0; i < static_cast<int>(list.texts.size()); ++i) {
      SCOPED_TRACE(std::string(list.key) + " " + std::to_string(i));
      DesignDocument document = SampleDocument();
      list.choose(document.design, i);
      const std::string line = "\n  \"" + std::string(list.key) + "\": \"" + list.texts[i] + "\",\n";
      EXPECT_NE(DesignFileText(document).find(line), std::string::npos);
      EXPECT_EQ(RoundTrip(document), document);
    }
  }

  struct Mistake {
    const char* what;
    void (*make)(DesignDocument&);
  };
  const Mistake mistakes[] = {
      {"rear -1", [](DesignDocument& d) { d.design.rear = -1; }},
      {"rear past the list", [](DesignDocument& d) { d.design.rear = 3; }},
      {"front past the list", [](DesignDocument& d) { d.design.front = 4; }},
      {"method past the list", [](DesignDocument& d) { d.design.method = 3; }},
      {"no solver chosen", [](DesignDocument& d) { d.design.solver = -1; }},
      {"solver past the list", [](DesignDocument& d) { d.design.solver = 2; }},
      {"a Windows-1251 text", [](DesignDocument& d) { d.design.stiffness = "\xE6"; }},
      {"a bearing text cut inside a letter", [](DesignDocument& d) { d.design.bearings[8] = "ж\xD0"; }},
  };
  for (const Mistake& m : mistakes) {
    SCOPED_TRACE(m.what);
    DesignDocument document = SampleDocument();
    m.make(document);
    EXPECT_THROW(DesignFileText(document), std::invalid_argument);
  }
}

// The layout other versions of the program and people's tools rely on: the
// keys in a fixed order, one per line, two spaces deep, UTF-8 as it is, and
// the result only when there is one.
TEST(DesignFile, TheTextHasTheDocumentedLayout) {
  DesignDocument document = SampleDocument();
  document.design.stiffness = "жёсткость \"100\"";
  const std::string expected = R"({
  "format": "kordmavren-design",
  "version": 2,
  "stiffness": "жёсткость \"100\"",
  "precision": "0,001",
  "rear": "3",
  "front": "3",
  "bore": "20",
  "method": "lagrange",
  "solver": "bisection",
  "bearings": {
    "type1": [
      "25",
      "45",
      "60"
    ],
    "type2": [
      "61",
      "110",
      "150"
    ],
    "type3": [
      "100",
      "220",
      "330"
    ]
  },
  "bending": "method",
  "elasticModulus": "210000",
  "acceptedDiameter": "",
  "result": {
    "diameter": "83,7312",
    "iterations": "37"
  }
}
)";
  EXPECT_EQ(DesignFileText(document), expected);

  document.result.reset();
  const std::string withoutResult = expected.substr(0, expected.find(",\n  \"result\"")) + "\n}\n";
  EXPECT_EQ(DesignFileText(document), withoutResult);
}

// A file written by hand or by another tool: keys in any order, CR LF line
// ends, a byte order mark, JSON's escapes. Each text is what its escapes
// say.
TEST(DesignFile, AHandWrittenFileOpens) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';
  const std::string text =
      "\xEF\xBB\xBF{\r\n"
      "\t\"bearings\" : {\"type3\": [\"100\", \"220\", \"330\"],\r\n"
      "\t\t\"type1\": [\"2\\u0035\", \"45\", \"60\"], \"type2\": [\"60\",\"110\",\"150\"]},\r\n"
      "\t\"version\": 1, \"format\": \"kordmavren-design\",\r\n"
      "\t\"solver\": \"iteration\", \"method\": \"newton\", \"bore\": \"2\\/0\",\r\n"
      "\t\"front\": \"1,1,1\", \"rear\": \"1,1\", \"precision\": \"0,0\\u0031\",\r\n"
      "\t\"stiffness\": \"\\u0436\\u0451\\ud83d\\udd29\\\"\\\\\\n\\t\\b\\f\\r\"\r\n"
      "}\r\n";
  DesignDocument expected;
  expected.design.stiffness = "жё\xF0\x9F\x94\xA9\"\\\n\t\b\f\r";
  expected.design.precision = "0,01";
  expected.design.rear = 0;
  expected.design.front = 1;
  expected.design.bore = "2/0";
  expected.design.method = kNewton;
  expected.design.solver = kSimpleIteration;
  expected.design.bearings = {"25", "45", "60", "60", "110", "150", "100", "220", "330"};
  EXPECT_EQ(ParseDesignFileText(text, "hand.kordmavren"), expected);
}

// What a run shows and leaves behind, as one text to compare.
std::string OutcomeText(const DesignOutcome& outcome) {
  std::ostringstream text;
  text << "ending " << static_cast<int>(outcome.ending) << ", started " << outcome.started << ", J "
       << outcome.stiffnessText << ", Eps " << outcome.precisionText << ", D " << outcome.diameterText
       << ", iterations " << outcome.iterationsText << ", message " << outcome.message << ", tabulated "
       << outcome.tabulation.has_value();
  for (const RunSelectionsSeen* seen : {&outcome.selectionsAtStart, &outcome.selectionsAtEnd}) {
    text << "\nselections " << seen->rear << " " << seen->front << " " << seen->method << " " << seen->bore;
  }
  for (const ArrangementOutcome& row : outcome.comparison) {
    text << "\n"
         << row.rear << "x" << row.front << ": "
         << (row.solved ? FormatNumber(row.diameter) + " in " + IntToStr(row.iterations) : row.message);
  }
  return text.str();
}

// Designs saved and opened again run exactly as before: the same outcome,
// the same tabulation file to the byte.
TEST(DesignFile, ADesignOpenedAgainRunsAsBefore) {
  const testing::ProcessWideValuesGuard guard;
  DecimalSeparator = ',';
  struct Case {
    const char* what;
    int rear, front, method, solver;
    const char* bore;
    const char* J;
    const char* eps;
    const char* firstBearing;
    RunEnding ending;
  };
  const Case cases[] = {
      {"start-up lists, Lagrange, bisection", 2, 3, kLagrange, kBisection, "0", "100", "0,001", "25",
       RunEnding::kCompleted},
      {"Newton, simple iteration, bore 20", 0, 1, kNewton, kSimpleIteration, "20", "40", "1E-6", "25",
       RunEnding::kCompleted},
      {"linear, bisection, bore 40", 1, 2, kPiecewiseLinear, kBisection, "40", "60", "0,01", "25",
       RunEnding::kCompleted},
      {"Lagrange, simple iteration, a bore typed oddly", 2, 3, kLagrange, kSimpleIteration, "2,0E1", "100", "0,0001",
       "25", RunEnding::kCompleted},
      {"Newton, bisection, texts typed oddly", 1, 3, kNewton, kBisection, "0", "1E2", "1E-3", "25,0",
       RunEnding::kCompleted},
      {"a stiffness out of reach", 2, 3, kLagrange, kBisection, "0", "300", "0,1", "25", RunEnding::kFailed},
      {"a bore wider than the diameter", 2, 3, kLagrange, kBisection, "90", "100", "0,1", "25", RunEnding::kFailed},
      {"a stiffness that is no number", 2, 3, kLagrange, kBisection, "0", "abc", "0,1", "25", RunEnding::kFailed},
      {"a bearing text that is no number", 0, 0, kNewton, kBisection, "0", "100", "0,1", "2x5", RunEnding::kFailed},
      {"no precision", 2, 3, kLagrange, kBisection, "0", "100", "0", "25", RunEnding::kNothingToDo},
  };
  const TempFolder folder;
  const std::string designPath = folder.File("design.kordmavren");
  const std::string before = folder.File("before.out"), after = folder.File("after.out");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(before);
    std::filesystem::remove(after);
    DesignDocument document;
    Design& design = document.design;
    design.bearings = ReadBearingFile(KORD_DATA_FILE);
    design.bearings[0] = c.firstBearing;
    design.rear = c.rear;
    design.front = c.front;
    design.method = c.method;
    design.solver = c.solver;
    design.bore = c.bore;
    design.stiffness = c.J;
    design.precision = c.eps;

    const DesignOutcome first = RunDesign(design, before);
    ASSERT_EQ(first.ending, c.ending) << first.message;
    if (first.ending == RunEnding::kCompleted) {
      document.result = DesignResult{first.diameterText, first.iterationsText};
    }
    WriteDesignFile(designPath, document);
    const DesignDocument opened = ReadDesignFile(designPath);
    EXPECT_EQ(opened, document);
    const DesignOutcome second = RunDesign(opened.design, after);

    EXPECT_EQ(OutcomeText(second), OutcomeText(first));
    ASSERT_EQ(std::filesystem::exists(after), first.started);
    ASSERT_EQ(std::filesystem::exists(before), first.started);
    if (first.started) {
      EXPECT_EQ(ReadBytes(after), ReadBytes(before));
    }
  }
}

// A design saved under one decimal separator, mailed and opened under the
// other, calculates the same: each number text takes the separator of the
// computer that opens it, the bore's too. A text that is no number with
// either stays as it was typed.
TEST(DesignFile, ADesignCalculatesTheSameUnderEitherSeparator) {
  const testing::ProcessWideValuesGuard guard;
  const std::string bearings = R"({"type1": ["25", "45.5", "60"], "type2": ["60", "110", "150,5"],)"
                               R"( "type3": ["100", "220", "3,3E2"]})";
  const auto fileWith = [&](const std::string& precision, const std::string& bore) {
    return R"({"format": "kordmavren-design", "version": 1, "stiffness": "100", "precision": ")" + precision +
           R"(", "rear": "3", "front": "3", "bore": ")" + bore +
           R"(", "method": "lagrange", "solver": "bisection", "bearings": )" + bearings + "}";
  };
  const TempFolder folder;
  // The texts as opened (the precision, the bore, three bearing values),
  // and the run's ending and diameter.
  struct Seen {
    std::vector<std::string> texts;
    RunEnding ending;
    std::string diameter;
  };
  const auto openAndRun = [&](char separator, const std::string& text) {
    DecimalSeparator = separator;
    const Design design = ParseDesignFileText(text, "mailed.kordmavren").design;
    const DesignOutcome outcome = RunDesign(design, folder.File("mailed.out"));
    return Seen{{design.precision, design.bore, design.bearings[1], design.bearings[5], design.bearings[8]},
                outcome.ending,
                FormatNumber(outcome.diameter, '.')};
  };
  const Seen underPoint = openAndRun('.', fileWith("0,001", "20,5"));
  const Seen underComma = openAndRun(',', fileWith("0.001", "20.5"));
  EXPECT_EQ(underPoint.texts, (std::vector<std::string>{"0.001", "20.5", "45.5", "150.5", "3.3E2"}));
  EXPECT_EQ(underComma.texts, (std::vector<std::string>{"0,001", "20,5", "45,5", "150,5", "3,3E2"}));
  EXPECT_EQ(underPoint.ending, RunEnding::kCompleted);
  EXPECT_EQ(underComma.ending, RunEnding::kCompleted);
  EXPECT_EQ(underComma.diameter, underPoint.diameter);
  // The bore is read as written, not as no bore: one wider than any
  // diameter the run may find fails it, under either separator.
  EXPECT_EQ(openAndRun('.', fileWith("0.001", "150,5")).ending, RunEnding::kFailed);
  EXPECT_EQ(openAndRun(',', fileWith("0.001", "150.5")).ending, RunEnding::kFailed);

  DecimalSeparator = '.';
  const Design odd = ParseDesignFileText(fileWith("0,0.1", "двадцать"), "odd.kordmavren").design;
  EXPECT_EQ(odd.precision, "0,0.1");
  EXPECT_EQ(odd.bore, "двадцать");
}

// A design's texts and the window's fields: the longest a field keeps
// opens, one more character is refused naming the key, whatever bytes the
// characters take (one outside the first 65536 counts two, as in the field).
TEST(DesignFile, AFieldsTextOpensUpToWhatTheFieldKeeps) {
  const std::string emoji = "\xF0\x9F\x94\xA9";
  std::string halfOfEmoji;
  for (std::size_t i = 0; i < kLongestDesignText / 2; ++i) halfOfEmoji += emoji;
  const struct {
    const char* what;
    std::string bore;
    bool opens;
  } cases[] = {
      {"as long as the field keeps", std::string(kLongestDesignText, '1'), true},
      {"one character more", std::string(kLongestDesignText + 1, '1'), false},
      {"Cyrillic letters of two bytes each",
       [] {
         std::string text;
         for (std::size_t i = 0; i < kLongestDesignText; ++i) text += "ж";
         return text;
       }(),
       true},
      {"characters that count two, one unit short of the limit", halfOfEmoji + "1", true},
      {"characters that count two, one unit over the limit", halfOfEmoji + emoji, false},
  };
  DesignDocument document = SampleDocument();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    document.design.bore = c.bore;
    try {
      EXPECT_EQ(ParseDesignFileText(DesignFileText(document), "long.kordmavren").design.bore, c.bore);
      EXPECT_TRUE(c.opens);
    } catch (const DesignFileError& e) {
      EXPECT_FALSE(c.opens);
      EXPECT_NE(e.Message().find("«bore» длиннее 32767 символов"), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
}  // namespace kord
