// The command line gives the window's numbers: a design file run in the
// window and by kordmavren-calc shows the same diameter, the same iteration
// count and the same error message, word for word.

#include <gtest/gtest.h>

#include <QProcess>
#include <nlohmann/json.hpp>
#include <regex>

#include "calculation/design_file.h"
#include "io/bearing_file.h"
#include "number/errors.h"
#include "support/window_fixture.h"

#ifndef KORD_CALC_PROGRAM
#error "KORD_CALC_PROGRAM must name the built kordmavren-calc"
#endif

namespace {

class WindowAndCommandLineTest : public WindowTest {};

// What kordmavren-calc answered in JSON for a design file.
struct CalcAnswer {
  int status = -1;
  nlohmann::json result;
  std::string diameterText;  // the JSON number as written
  std::string standardError;
};

CalcAnswer RunCalc(const QStringList& arguments, const QString& folder) {
  QProcess calc;
  calc.setWorkingDirectory(folder);
  // The texts below hold no decimal separator: the C locale reads them as
  // the window does.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  calc.setProcessEnvironment(env);
  calc.start(QStringLiteral(KORD_CALC_PROGRAM),
             arguments + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
  CalcAnswer answer;
  if (!calc.waitForFinished(30000)) {
    ADD_FAILURE() << "kordmavren-calc did not end";
    calc.kill();
    calc.waitForFinished();
    return answer;
  }
  answer.status = calc.exitCode();
  answer.standardError = calc.readAllStandardError().toStdString();
  const std::string out = calc.readAllStandardOutput().toStdString();
  answer.result = nlohmann::json::parse(out, nullptr, false);
  std::smatch number;
  if (std::regex_search(out, number, std::regex(R"re("diameter"\s*:\s*([-+.0-9eE]+))re"))) {
    answer.diameterText = number[1];
  }
  return answer;
}

TEST_F(WindowAndCommandLineTest, ADesignGivesTheSameTextsInBoth) {
  const struct {
    const char* name;
    const char* stiffness;
    const char* precision;
    int rear, front, method, solver;
    const char* bore;
    bool fails;
  } cases[] = {
      {"start-up selections, bisection", "100", "1E-3", 2, 3, kord::kLagrange, kord::kBisection, "0", false},
      {"Newton, simple iteration, a bore", "60", "1E-6", 2, 3, kord::kNewton, kord::kSimpleIteration, "20", false},
      {"piecewise linear, two pairs of type 1 and 2", "80", "1E-9", 0, 2, kord::kPiecewiseLinear, kord::kBisection,
       "30", false},
      {"three of type 1 in front, a bore that is no number", "70", "1E-4", 1, 1, kord::kLagrange, kord::kBisection,
       "bore", false},
      {"out of reach", "5000", "1E-3", 2, 3, kord::kLagrange, kord::kBisection, "0", true},
      {"already exceeded at 50 mm", "1", "1E-3", 2, 3, kord::kLagrange, kord::kBisection, "0", true},
      {"a stiffness that is no number", "12x", "1E-3", 2, 3, kord::kLagrange, kord::kBisection, "0", true},
      {"no wider than the bore", "100", "1E-3", 2, 3, kord::kLagrange, kord::kBisection, "140", true},
  };
  TMavrenForm& f = Form();
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kord::DesignDocument document;
    document.design = {c.stiffness, c.precision, c.rear, c.front, c.bore, c.method, c.solver, kord::ReadBearingFile()};
    const std::string path = folder_.File("case" + std::to_string(++i) + ".kordmavren");
    kord::WriteDesignFile(path, document);

    f.OpenDesignFile(QString::fromStdString(path));
    QString windowError;
    if (c.fails) {
      windowError = RunExpectingErrorBox().text;
    } else {
      ClickRun();
    }
    const CalcAnswer calc = RunCalc({QString::fromStdString(path)}, QString::fromStdString(folder_.Path().string()));
    ASSERT_FALSE(calc.result.is_discarded()) << calc.standardError;
    EXPECT_EQ(calc.status, c.fails ? 1 : 0) << calc.standardError;
    if (c.fails) {
      EXPECT_FALSE(windowError.isEmpty());
      // The JSON holds the message itself; the box and standard error end it
      // with a full stop.
      EXPECT_EQ(kord::WithFullStop(calc.result.value("error", std::string())), windowError.toStdString());
      // The command line may name a design's key first, which the window's
      // field shows.
      EXPECT_TRUE(calc.standardError.ends_with("kordmavren-calc: " + windowError.toStdString() + "\n"))
          << calc.standardError;
      EXPECT_TRUE(calc.result["diameter"].is_null());
    } else {
      ASSERT_FALSE(f.Edit3->text().isEmpty());
      // The JSON number has the window's digits, with a point.
      EXPECT_EQ(calc.diameterText, f.Edit3->text().replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
      EXPECT_EQ(calc.result["iterations"].dump(), f.Edit4->text().toStdString());
      EXPECT_TRUE(calc.result["error"].is_null());
    }
  }
}

// A data file in the window's code page, its first line no number: the
// window's error box and the command line name it alike, in UTF-8.
struct DataLine {
  const char* bytes;
  const char* shown;  // as the window's grid shows it
};

class Cp1251DataFileTest : public WindowTest, public ::testing::WithParamInterface<DataLine> {
  std::string DataFile() const override {
    return std::string(GetParam().bytes) + "\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n220\r\n330\r\n";
  }
};

TEST_P(Cp1251DataFileTest, ATextThatIsNoNumberIsNamedAlike) {
  SetInputs(Form(), QStringLiteral("100"), QStringLiteral("0,01"));
  const std::string windowError = RunExpectingErrorBox().text.toStdString();
  EXPECT_EQ(windowError, "'" + std::string(GetParam().shown) + "' is not a valid floating point value.");
  const CalcAnswer calc = RunCalc(
      {QStringLiteral("--stiffness"), QStringLiteral("100"), QStringLiteral("--precision"), QStringLiteral("0.01")},
      QString::fromStdString(folder_.Path().string()));
  EXPECT_EQ(calc.status, 1);
  EXPECT_EQ(calc.standardError, "kordmavren-calc: " + windowError + "\n");
  EXPECT_EQ(kord::WithFullStop(calc.result.value("error", std::string())), windowError);
}

INSTANTIATE_TEST_SUITE_P(Lines, Cp1251DataFileTest,
                         ::testing::Values(DataLine{"\xE0\xE1\xE2 60", "абв 60"},
                                           DataLine{"\xEF\xBB\xBF"
                                                    "25",
                                                    "п»ї25"}));  // a UTF-8 byte order mark

}  // namespace
