// The core's texts in another language: each message one text with its
// arguments filled in once, the Russian sources without a translator, and
// the English of the translation file for what a solver, a design file and
// an analysis say.

#include "model/translatable_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_record.h"
#include "analysis/analysis_rows.h"
#include "analysis/analysis_texts.h"
#include "analysis/design_analysis.h"
#include "analysis/setting_refusal.h"
#include "calculation/comparison_rows.h"
#include "calculation/design_file.h"
#include "calculation/design_file_texts.h"
#include "calculation/number_refusal.h"
#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "model/bisection.h"
#include "model/solver_errors.h"
#include "model/solvers.h"
#include "number/number_text.h"
#include "support/fixed_selections.h"
#include "support/shipped_table_test.h"
#include "support/translation_file.h"

namespace kord {
namespace {

using testing::TranslationFile;

// The core's contexts, each with the texts of one part.
const char* const kCoreContexts[] = {kSolverContext, design_file_texts::kContext, analysis_texts::kContext,
                                     "kord::comparison", "kord::number"};

// A translator for one test, taken away again however the test ends.
class TranslatorInUse {
 public:
  // The translator in use before is not remembered: the destructor sets nullptr, so two of these
  // must not overlap, or the first to end takes the translator from the other.
  explicit TranslatorInUse(TextTranslator translator) { SetTextTranslator(translator); }
  ~TranslatorInUse() { SetTextTranslator(nullptr); }
  // A copy's destructor would take the translator away while the original still needs it.
  TranslatorInUse(const TranslatorInUse&) = delete;
  TranslatorInUse& operator=(const TranslatorInUse&) = delete;
};

TEST(WithArgumentsTest, FillsEachPlaceholderOnceFromLeftToRight) {
  struct Case {
    const char* pattern;
    // The views point at string literals, which outlive the table.
    std::vector<std::string_view> arguments;
    const char* expected;
  };
  // In the second row %1 brings in "%2%1.kmd". Replacing one argument after the other over the
  // whole text would fill that %2 as well, so only a single pass gives the expected sentence.
  const Case cases[] = {
      {"Проект «%1» не открыт: %2.", {"a.kmd", "файл пуст"}, "Проект «a.kmd» не открыт: файл пуст."},
      // What an argument brings is never read as a placeholder.
      {"Проект «%1» не открыт: %2.", {"%2%1.kmd", "файл пуст"}, "Проект «%2%1.kmd» не открыт: файл пуст."},
      {"%1-%2", {"%2", "%1"}, "%2-%1"},
      // A translation may put the arguments in another order, or twice.
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1 and %1", {"x"}, "x and x"},
      // A placeholder without its argument, and per cent signs, stay.
      {"%1 and %3", {"a", "b"}, "a and %3"},
      {"на 10 % жестче, 100%, %0, %", {}, "на 10 % жестче, 100%, %0, %"},
      {"%1%", {"50"}, "50%"},
      {"", {"unused"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    std::string text;
    switch (c.arguments.size()) {  // an initializer list cannot be built at run time
      case 0:
        text = WithArguments(c.pattern, {});
        break;
      case 1:
        text = WithArguments(c.pattern, {c.arguments[0]});
        break;
      default:
        // Two arguments are the most a row has; a row with three would lose its third here and
        // needs its own case.
        text = WithArguments(c.pattern, {c.arguments[0], c.arguments[1]});
    }
    EXPECT_EQ(text, c.expected);
  }
}

// Names what it was asked for, so that the test sees context and source.
std::string Labelled(const char* context, const char* source) { return std::string(context) + "|" + source; }
std::string Empty(const char*, const char*) { return {}; }

TEST(TranslatedTextTest, TheSourceWithoutATranslatorAndTheWholeTranslationWithOne) {
  struct Case {
    TextTranslator translator;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "Проект «%2.kmd» не открыт: файл пуст."},
      {Labelled, "kord::design_file|Проект «%2.kmd» не открыт: файл пуст."},
      // An empty translation is a missing one.
      {Empty, "Проект «%2.kmd» не открыт: файл пуст."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Installed for this row only. The null translator is a row of its own and stands for a
    // program without translations.
    TranslatorInUse in(c.translator);
    // The file name holds a placeholder on purpose: if the finished sentence were filled in again,
    // «%2.kmd» would turn into the reason.
    EXPECT_EQ(design_file_texts::NotOpened("%2.kmd", "файл пуст"), c.expected);
    // Only Labelled changes this text; with the null and the empty translator the bare source must
    // come back. The prefix also shows that solver errors ask in a context other than that of
    // design files.
    EXPECT_EQ(EDiameterWithinBore().Message(), std::string(c.translator == Labelled ? "kord::solver|" : "") +
                                                   "Найденный диаметр шпинделя не больше диаметра отверстия");
  }
}

// Single bytes are enough, without decoding: UTF-8 continuation bytes lie in 80 to BF and cannot
// be taken for a first byte. Signs that English texts do use pass, such as “ (E2), µ (C2) and Δ
// (CE).
bool HasCyrillic(const std::string& text) {
  // The UTF-8 of U+0400..U+04FF begins with D0 to D3.
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, the byte D0 is -48 and would compare below 0xD0, so no Russian letter
    // would be found without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xD0 && byte <= 0xD3;
  });
}

// The %1 to %9 a text has, in order.
std::multiset<std::string> Placeholders(const std::string& text) {
  // One digit only, as "%10" counts as %1 followed by a zero, and "100%" or "%0" is no
  // placeholder.
  static const std::regex kPlaceholder("%[1-9]");
  // Sorted, with repeats kept: a translation that puts %2 before %1 compares equal, while one that
  // drops a placeholder or has it twice does not.
  std::multiset<std::string> found;
  for (std::sregex_iterator p(text.begin(), text.end(), kPlaceholder), end; p != end; ++p) found.insert(p->str());
  return found;
}

// Read on the first call and kept until the program ends, so the lookups in English() and the
// check of the whole file see the same entries, found by context and source.
const TranslationFile& EnglishFile() {
  static const TranslationFile file = testing::ReadTranslationFile(KORD_ENGLISH_TRANSLATION);
  return file;
}

// Every text asked for that the translation file does not have.
std::vector<std::string>& Unknown() {
  // English() gets nothing but context and source, so it notes its misses in this shared list.
  // InEnglishTest clears it before each test and expects it empty afterwards.
  static std::vector<std::string> unknown;
  return unknown;
}

// The English the window would show, as Qt's translate() gives it.
std::string English(const char* context, const char* source) {
  const auto found = EnglishFile().find({context, source});
  // An unfinished entry counts as missing, even if it already has some English. The source is
  // returned so that the test can run on and collect further misses.
  if (found == EnglishFile().end() || !found->second.finished) {
    Unknown().push_back(std::string(context) + "|" + source);
    return source;
  }
  return found->second.translation;
}

TEST(EnglishFileTest, EveryCoreTextHasFinishedEnglishWithItsPlaceholders) {
  for (const char* context : kCoreContexts) {
    SCOPED_TRACE(context);
    // Counts the entries of this context. Without the check below, a context misspelt or absent
    // from the file would pass, as the loop would test nothing.
    int texts = 0;
    for (const auto& [key, message] : EnglishFile()) {
      if (key.first != context) continue;
      ++texts;
      SCOPED_TRACE(key.second);
      EXPECT_TRUE(message.finished);
      EXPECT_FALSE(message.translation.empty());
      EXPECT_FALSE(HasCyrillic(message.translation)) << message.translation;
      EXPECT_EQ(Placeholders(message.translation), Placeholders(key.second)) << message.translation;
    }
    EXPECT_GT(texts, 0);
  }
}

// The English run: every text asked for is in the file, and none is left
// Russian.
class InEnglishTest : public testing::ShippedTableTest {
 protected:
  void SetUp() override {
    ShippedTableTest::SetUp();
    // The expected texts have decimal commas, such as "x=87,5".
    DecimalSeparator = ',';
    StopRequested = 0;
    // The translator is a member and so is in use before SetUp runs; what was asked for up to this
    // point does not count for the test.
    Unknown().clear();
  }
  // Compared with an empty list instead of asking for its size, so that a failure prints the
  // context and source of each missing text.
  void TearDown() override { EXPECT_EQ(Unknown(), std::vector<std::string>{}); }

  // Lives from before SetUp until after TearDown, so the whole test body runs with English texts.
  TranslatorInUse english_{English};
};

// Keeps the status texts in the order they arrive and ignores everything else, so a solver can run
// without a window.
class RecordingProgress : public SolverProgress {
 public:
  std::vector<std::string> texts;
  void ShowIterationCount(const std::string&) override {}
  void ShowStatusText(const std::string& text) override { texts.push_back(text); }
  void ProcessPendingEvents() override {}
  void StopAccepted() override {}
};

TEST_F(InEnglishTest, TheSolversSayTheirProgressAndReasons) {
  testing::FixedSelections selections;  // start-up selections: J = 100 is reached near 86.75 mm
  RecordingProgress progress;
  // The precision of 50 is so coarse that two status texts are expected. The root near 86.75 lies
  // above the first x of 75, so the second is halfway between 75 and 100, at 87.5.
  SolveBisection(selections, progress, 100, 50);
  EXPECT_EQ(progress.texts,
            (std::vector<std::string>{"Calculating... Iteration 1... x=75", "Calculating... Iteration 2... x=87,5"}));

  struct Case {
    Extended J;
    const char* message;
  };
  // One stiffness is too high for the upper end of the bracket, the other is already met at its
  // lower end, so each end gives its own reason.
  const Case cases[] = {
      {1000, "The required stiffness is not reached with a diameter up to 150 mm"},
      {50, "The required stiffness is reached already at a diameter of 50 mm"},
  };
  for (const Case& c : cases) {
    try {
      SolveBisection(selections, progress, c.J, 1);
      ADD_FAILURE() << "no error for J = " << FormatNumber(c.J);
    } catch (const ENoRootInBracket& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_EQ(EDiameterWithinBore().Message(), "The spindle diameter found is not larger than the bore diameter");
}

TEST_F(InEnglishTest, ADesignFileIsRefusedInOneSentenceWithItsNameAndKey) {
  // The base for the cases below: most of them change one place in it, so that this place alone
  // can be the reason for the refusal.
  const std::string good =
      R"({"format": "kordmavren-design", "version": 1, "stiffness": "100", "precision": "0,001", "rear": "3",)"
      R"( "front": "3", "bore": "0", "method": "lagrange", "solver": "bisection", "bearings": {"type1": ["25",)"
      R"( "45", "60"], "type2": ["60", "110", "150"], "type3": ["100", "220", "330"]}})";
  // Changes the first occurrence in a copy. The text to replace must be in the base exactly,
  // spaces included; otherwise find gives npos and replace throws std::out_of_range.
  const auto with = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    std::string text;
    const char* expected;  // after "Design “%1%2.kmd” was not opened: "
  };
  const Case cases[] = {
      {"", "the file is empty."},
      {"[1]", "the file holds no JSON object in curly braces."},
      {"{\n  \"format\": ,\n}", "JSON syntax error at line 2, column 13."},
      {"{\"a\": 1}", "this is not a KordMavren design (no key “format”)."},
      {with("kordmavren-design", "other"),
       "this is not a KordMavren design (key “format” must be “kordmavren-design”)."},
      {with("\"version\": 1", "\"version\": 7"),
       "this design is of version 7, but the program opens only designs of versions 1–2."},
      {with("\"bore\": \"0\"", "\"bore\": 0"), "the value of key “bore” must be a text in quotes."},
      {with("\"method\": \"lagrange\"", "\"method\": \"cubic\""),
       "the value of key “method” is not in the list; allowed are “lagrange”, “newton”, “linear”."},
      {with("\"bearings\": {", "\"bearings\": {\"type4\": [], "), "unknown key “bearings.type4”."},
      {with("\"bearings\": {", "\"oddity\": 1, \"bearings\": {"), "unknown key “oddity”."},
      {with("\"type1\": [\"25\",", "\"type1\": [25,"),
       "the value of key “bearings.type1” must be a list of three texts in square brackets."},
      {with("\"stiffness\": \"100\", ", ""), "no key “stiffness”."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseDesignFileText(c.text, "%1%2.kmd");
      ADD_FAILURE() << "opened";
    } catch (const DesignFileError& e) {
      // The name given above looks like two placeholders and must come out unchanged, although the
      // sentence is put together from the name and a reason with arguments of its own.
      EXPECT_EQ(e.Message(), std::string("Design “%1%2.kmd” was not opened: ") + c.expected);
    }
  }
}

TEST_F(InEnglishTest, TheAnalysisHasNoRussianLeft) {
  Design design;
  design.bearings = ReadBearingFile(KORD_DATA_FILE);
  design.stiffness = "100";
  design.precision = "0,001";
  const DesignOutcome outcome = RunDesign(design, RunOptions{.tabulationFile = std::nullopt});
  // The analysis is built from this outcome, so the test stops here and shows the run's own
  // message if the run did not complete.
  ASSERT_EQ(outcome.ending, RunEnding::kCompleted) << outcome.message;
  AnalysisInput input = AnalysisInputOf(design, outcome);

  // Copied before the diameter is changed below, so this analysis keeps the diameter the run
  // found.
  AnalysisInput rubber = input;
  rubber.elasticModulus = 1;  // its bending does not reach 100 daN/um below 150 mm: a solver's reason
  const DesignAnalysis analysis = AnalyseDesign(rubber);
  input.diameter = 250;  // beyond the bore series: the reasons of the missing figures
  const DesignAnalysis beyond = AnalyseDesign(input);
  // Copied after the change, so this one has the diameter of 250 as well.
  AnalysisInput steel = input;
  steel.bending = kModulusBending;  // the other model's words
  const DesignAnalysis withModulus = AnalyseDesign(steel);

  std::vector<std::string> texts = CurveHeader();
  texts.push_back(WarningDescription());
  for (const DesignAnalysis* a : {&analysis, &beyond, &withModulus}) {
    texts.push_back(BendingNote(*a, ','));
    for (const AnalysisRow& row : AnalysisRows(*a, ',')) texts.insert(texts.end(), {row.quantity, row.value, row.unit});
    for (const RecordedAnalysisSection& section : RecordedAnalysis(*a, ',')) {
      texts.insert(texts.end(), {section.title, section.note});
    }
    texts.push_back(AnalysisCsvText(*a));
  }
  for (const std::string& text : texts) {
    std::istringstream lines(text);  // the table line by line, to name the one at fault
    // An empty text has no lines and passes. The CR left at the end of a CSV line does no harm to
    // the check.
    for (std::string line; std::getline(lines, line);) EXPECT_FALSE(HasCyrillic(line)) << line;
  }

  EXPECT_EQ(SectionTitle(AnalysisSection::kBreakdown, analysis, ','),
            "Spindle nose compliance at D = " + FormatFixed(*analysis.accepted.value, 3, ',') + " mm");
  EXPECT_EQ(analysis.diameterWithModulus.diameter.reason,
            "The required stiffness is not reached with a diameter up to 150 mm");
  EXPECT_EQ(beyond.nose.reason,
            "The diameter found exceeds 200 mm: the bearing bore series has no such size; enter an accepted diameter");
  const std::string csv = AnalysisCsvText(analysis);
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(csv.rfind("section,quantity,value,unit\r\n", 0), 0u);
  // The line break in front and the comma behind tie the match to the first two fields of a row;
  // the figure after them is left open.
  EXPECT_NE(csv.find("\r\nStiffness versus diameter,J at D = 80 mm (left),"), std::string::npos);
  EXPECT_NE(csv.find("\r\nStiffness versus diameter,J with bending from E at D = 80 mm (right),"), std::string::npos);
  EXPECT_NE(csv.find("\r\nBearings 10 % stiffer,ΔD with all bearings 10 % stiffer,"), std::string::npos);

  // The bore is given as -30 and the message names 30: its magnitude is what counts, and 20 is not
  // greater than that.
  EXPECT_EQ(AcceptedDiameterRefusal("20", -30),
            "The accepted diameter must be greater than the bore diameter (30 mm) and at most 1000 mm.");
  EXPECT_EQ(AcceptedDiameterRefusal("105 мм", 0), "The accepted diameter “105 мм” is not a number. Example: 97,5.");
  // 1E-4000 can still be held as an Extended, so it is refused for the limits of E and not as a
  // number out of range.
  EXPECT_EQ(ElasticModulusRefusal("1E-4000"), "The elastic modulus E must be from 1 to 10000000 MPa.");
}

// «Сравнение» in English: its header, note, columns, and a pair's reason.
TEST_F(InEnglishTest, TheComparisonHasNoRussianLeft) {
  EXPECT_EQ(ComparisonConditions("100", "0,001"), "J = 100 daN/µm, Eps = 0,001.");
  EXPECT_EQ(ComparisonNote(), "Diameters found by bisection.");
  EXPECT_EQ(ComparisonColumnTitles(), (std::vector<std::string>{"Rear", "Front", "D, mm", "Iterations"}));
  testing::FixedSelections selections;
  const std::vector<ComparisonRow> rows =
      ComparisonRows(CompareArrangements(selections, 1000, 1), {"1,1", "2", "3"}, {"1,1", "1,1,1", "2,2", "3"});
  // Calling back() on an empty vector is undefined, so the test must stop here if there are no
  // rows.
  ASSERT_FALSE(rows.empty());
  // The last row pairs "3" with "3", and even there 1000 is out of reach up to 150 mm.
  EXPECT_EQ(rows.back().reason, "The required stiffness is not reached with a diameter up to 150 mm");
}

// A number refused in English, alone beside its field or naming it.
TEST_F(InEnglishTest, ANumberIsRefusedInEnglish) {
  // The example is joined from its two parts with the decimal separator in use, here the comma
  // from SetUp.
  EXPECT_EQ(NumberRefusal("x", NumberExample("45", "5")), "Not a number. Example: 45,5.");
  EXPECT_EQ(NumberRefusal("1E5000", NumberExample("45", "5")),
            "Number out of range: its magnitude must be between 1E-4932 and 1E4932.");
  // With a TypedNumber the message names the field and quotes what was typed; without one, as
  // above, it has to stand beside its field.
  EXPECT_EQ(NumberRefusal("x", "0,001", TypedNumber{"--precision", "x"}),
            "--precision: “x” is not a number. Example: 0,001.");
  EXPECT_EQ(NumberRefusal("1E5000", "0,001", TypedNumber{"--precision", "1E5000"}),
            "--precision: the number “1E5000” is out of range: its magnitude must be between 1E-4932 and 1E4932.");
}

}  // namespace
}  // namespace kord
