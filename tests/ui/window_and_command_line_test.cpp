// The command line gives the window's numbers and words: a design file run
// in the window and by kordmavren-calc shows the same diameter, the same
// iteration count and the same error message, word for word, and the text
// output has the window's captions and its «Сравнение».

#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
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

// What kordmavren-calc wrote to its standard output and its standard error;
// a status of -1 when it did not end.
struct CalcStreams {
  int status = -1;
  std::string out, err;
};

CalcStreams RunCalcProcess(const QStringList& arguments, const QString& folder) {
  QProcess calc;
  calc.setWorkingDirectory(folder);
  // The texts below hold no decimal separator: the C locale reads them as
  // the window does.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  calc.setProcessEnvironment(env);
  calc.start(QStringLiteral(KORD_CALC_PROGRAM), arguments);
  CalcStreams streams;
  if (!calc.waitForFinished(30000)) {
    ADD_FAILURE() << "kordmavren-calc did not end";
    calc.kill();
    calc.waitForFinished();
    return streams;
  }
  streams.status = calc.exitCode();
  streams.out = calc.readAllStandardOutput().toStdString();
  streams.err = calc.readAllStandardError().toStdString();
  return streams;
}

CalcAnswer RunCalc(const QStringList& arguments, const QString& folder) {
  const CalcStreams streams =
      RunCalcProcess(arguments + QStringList{QStringLiteral("--format"), QStringLiteral("json")}, folder);
  CalcAnswer answer;
  if (streams.status < 0) return answer;
  answer.status = streams.status;
  answer.standardError = streams.err;
  const std::string& out = streams.out;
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

// The command line's text says what the window shows: the captions of the
// result fields, and «Сравнение» line by line, with a point where the
// window has its comma.
TEST_F(WindowAndCommandLineTest, TheTextSaysWhatTheWindowShows) {
  TMavrenForm& f = Form();
  SetInputs(f, QStringLiteral("100"), QStringLiteral("0,01"));
  ClickRun();
  ASSERT_FALSE(f.Edit3->text().isEmpty());
  const QString folder = QString::fromStdString(folder_.Path().string());
  const QStringList inputs = {QStringLiteral("--stiffness"), QStringLiteral("100"), QStringLiteral("--precision"),
                              QStringLiteral("0.01")};
  const auto withPoint = [](QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')); };

  const CalcStreams one = RunCalcProcess(inputs, folder);
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(QString::fromStdString(one.out), f.Label10->text() + QStringLiteral(": ") + withPoint(f.Edit3->text()) +
                                                 QStringLiteral("\n") + f.Label11->text() + QStringLiteral(": ") +
                                                 f.Edit4->text() + QStringLiteral("\n"));

  const CalcStreams compared = RunCalcProcess(inputs + QStringList{QStringLiteral("--compare")}, folder);
  EXPECT_EQ(compared.status, 1) << compared.err;  // a pair has no diameter
  const QStringList lines = QString::fromStdString(compared.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const QTableWidget& table = *f.Comparison1->Table();
  ASSERT_EQ(lines.size(), 2 + table.rowCount()) << compared.out;
  // The run of the window's header, its precision with a point, then the
  // note under it.
  const QString header = f.Comparison1->HeaderText();
  QString run = header.mid(header.indexOf(QStringLiteral("J = ")));
  run.replace(QStringLiteral("Eps = 0,01."), QStringLiteral("Eps = 0.01."));
  const QLabel* note = f.Comparison1->findChild<QLabel*>(QStringLiteral("ComparisonNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(lines[0], run + QLatin1Char(' ') + note->text());
  // The columns: cells apart by two spaces or more, a reason across two.
  static const QRegularExpression gap(QStringLiteral("  +"));
  QStringList titles;
  for (int column = 0; column < table.columnCount(); ++column) titles << table.horizontalHeaderItem(column)->text();
  EXPECT_EQ(lines[1].split(gap), titles);
  for (int row = 0; row < table.rowCount(); ++row) {
    SCOPED_TRACE(row);
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      const QString text = table.item(row, column)->text();
      if (column == 2) {
        cells << withPoint(text);
      } else if (!text.isEmpty()) {
        cells << text;
      }
    }
    EXPECT_EQ(lines[row + 2].split(gap), cells);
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
