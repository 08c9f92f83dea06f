// A run that never ends is stopped by SIGINT or SIGTERM as by the window's
// Stop button; numbers are typed and shown in the locale's decimal
// separator, and a point is taken for it.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc_process.h"
#include "calculation/design_file.h"
#include "comma_locale.h"
#include "number/number_text.h"
#include "reference_run.h"

namespace kord::testing {
namespace {

// Sends `signal` once the program catches it, so that it reaches the run
// rather than ending the program before its handler is in place.
std::function<void(pid_t)> SendOnceCaught(int signal) {
  return [signal](pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!CatchesSignal(pid, signal)) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the program never caught signal " << signal;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(pid, signal);
  };
}

const std::string kCsvHeader =
    "stiffness,precision,rear,front,bore,method,solver,bending,elasticModulus,diameter,iterations,error\r\n";

// The piecewise-linear residual's simple iteration at J = 200 never settles
// to 1E-26: only a stop ends it.
TEST(CalcStop, ASignalStopsARunThatNeverEnds) {
  const DataFolder folder;
  const std::vector<std::string> endless = {"--method", "linear", "--solver", "iteration", "--precision", "1E-26"};
  const struct {
    std::vector<std::string> arguments;
    int signal;
    std::string out;
    bool stoppedRow;  // followed by the row of the stopped run
  } cases[] = {
      {{"--stiffness", "200"}, SIGINT, "", false},
      {{"--stiffness", "200", "--format", "csv"}, SIGTERM, kCsvHeader, true},
      {{"--sweep-stiffness", "200:300:10", "--format", "csv"}, SIGINT, kCsvHeader, false},
      {{"--sweep-stiffness", "200:300:10", "--format", "json"}, SIGTERM, "[]\n", false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = endless;
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(Joined(arguments));
    const CalcOutcome outcome =
        RunCalc({.arguments = arguments, .folder = folder.Path(), .whileRunning = SendOnceCaught(c.signal)});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "kordmavren-calc: Расчет остановлен\n");
    if (c.stoppedRow) {
      // One calculation: its row says it was stopped, after how many steps.
      EXPECT_TRUE(outcome.out.starts_with(c.out + "200,1E-26,3,3,0,linear,iteration,method,210000,,")) << outcome.out;
      EXPECT_TRUE(outcome.out.ends_with(",Расчет остановлен\r\n")) << outcome.out;
    } else {
      EXPECT_EQ(outcome.out, c.out);
    }
  }
}

TEST(CalcLocale, TheCommaLocaleTakesAPointAndShowsItsComma) {
  const TempFolder locales;
  const std::optional<std::vector<std::string>> settings = CommaLocale(locales);
  if (!settings) GTEST_SKIP() << "no ru_RU.UTF-8 locale, and localedef could not make one";

  Design design = ShippedDesign("100,5", "0,0001");
  design.bore = "20,5";
  const DesignOutcome reference = ReferenceRun(design, RunComparison::kNever, ',');
  ASSERT_EQ(reference.ending, RunEnding::kCompleted) << reference.message;
  const std::string shown = "Расчитанный диаметр (мм): " + reference.diameterText +
                            "\nКоличество итераций: " + reference.iterationsText + "\n";
  ASSERT_NE(reference.diameterText.find(','), std::string::npos);

  const DataFolder folder;
  const auto run = [&](std::vector<std::string> arguments) {
    return RunCalc({.arguments = arguments, .folder = folder.Path(), .settings = *settings});
  };
  // A point, the comma, or both: the same numbers.
  for (const auto& typed :
       std::vector<std::vector<std::string>>{{"--stiffness", "100.5", "--precision", "0.0001", "--bore", "20.5"},
                                             {"--stiffness", "100,5", "--precision", "0,0001", "--bore", "20,5"},
                                             {"--stiffness=100.5", "--precision=0,0001", "--bore=20.5"}}) {
    SCOPED_TRACE(Joined(typed));
    const CalcOutcome outcome = run(typed);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, shown);
  }

  // The machine-read formats have points, and the window's digits.
  std::string pointed = reference.diameterText;
  pointed[pointed.find(',')] = '.';
  const std::vector<std::string> inputs = {"--stiffness", "100.5", "--precision", "0.0001", "--bore", "20.5"};
  std::vector<std::string> csv = inputs, json = inputs;
  csv.insert(csv.end(), {"--format", "csv"});
  json.insert(json.end(), {"--format", "json"});
  EXPECT_EQ(run(csv).out,
            "stiffness,precision,rear,front,bore,method,solver,bending,elasticModulus,diameter,iterations,error\r\n"
            "100.5,0.0001,3,3,20.5,lagrange,bisection,method,210000," +
                pointed + "," + reference.iterationsText + ",\r\n");
  const std::string object = run(json).out;
  EXPECT_NE(object.find("\"diameter\": " + pointed + ","), std::string::npos) << object;
  EXPECT_EQ(nlohmann::json::parse(object)["stiffness"], "100.5");

  // The tabulation file as the window writes it in this locale.
  std::vector<std::string> tabulating = inputs;
  tabulating.insert(tabulating.end(), {"--tabulation", "table.out"});
  run(tabulating);
  const ProcessWideValuesGuard guard;
  DecimalSeparator = ',';
  RunDesign(design, folder.File("reference.out"));
  EXPECT_EQ(ReadBytes(folder.File("table.out")), ReadBytes(folder.File("reference.out")));
}

// A design file saved under either separator calculates the same under
// either locale; a number of the design that is none either way is named by
// its key, as an option's is by the option.
TEST(CalcLocale, ADesignFileCalculatesTheSameUnderEitherSeparator) {
  const TempFolder locales;
  const std::optional<std::vector<std::string>> comma = CommaLocale(locales);
  if (!comma) GTEST_SKIP() << "no ru_RU.UTF-8 locale, and localedef could not make one";
  const std::vector<std::string> point = {"LC_ALL=C.UTF-8"};

  const DataFolder folder;
  const auto write = [&](const char* name, const std::string& precision, const std::string& bore,
                         const std::string& bearing) {
    DesignDocument document;
    document.design = ShippedDesign("100", precision);
    document.design.bore = bore;
    document.design.bearings[4] = bearing;
    WriteDesignFile(folder.File(name), document);
  };
  write("comma.kordmavren", "0,0001", "20,5", "110,5");
  write("point.kordmavren", "0.0001", "20.5", "110.5");
  write("odd.kordmavren", "0,0001", "20,5", "1l0");

  const auto csv = [&](const std::vector<std::string>& settings, const char* name) {
    return RunCalc({.arguments = {name, "--format", "csv"}, .folder = folder.Path(), .settings = settings});
  };
  const CalcOutcome reference = csv(point, "point.kordmavren");
  ASSERT_EQ(reference.status, 0) << reference.err;
  EXPECT_NE(reference.out.find(",20.5,lagrange,"), std::string::npos) << reference.out;
  for (const auto& [settings, name] : {std::pair{point, "comma.kordmavren"}, std::pair{*comma, "point.kordmavren"},
                                       std::pair{*comma, "comma.kordmavren"}}) {
    SCOPED_TRACE(name);
    const CalcOutcome outcome = csv(settings, name);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, reference.out);
  }

  // The run refuses it with its own message, which names no key: the key
  // is named first.
  for (const auto& settings : {point, *comma}) {
    const CalcOutcome refused = csv(settings, "odd.kordmavren");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "kordmavren-calc: значение ключа «bearings.type2[1]» из проекта «1l0» не число ни с точкой, ни с "
              "запятой.\nkordmavren-calc: '1l0' is not a valid floating point value.\n");
    EXPECT_NE(refused.out.find("'1l0' is not a valid floating point value"), std::string::npos) << refused.out;
  }
  // A bearing value the data file replaces is never read.
  const CalcOutcome replaced =
      RunCalc({.arguments = {"odd.kordmavren", "--data", "KordMavren.con"}, .folder = folder.Path()});
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(replaced.err, "");
}

}  // namespace
}  // namespace kord::testing
