#pragma once
// One completed calculation as the window showed it: what went in, the
// bearing data it used, what came out, the residual table behind «График»,
// the rows of «Сравнение» and the tables of «Анализ». The window fills it when a run completes and
// draws the calculation report from it alone, so that a saved or printed
// report says exactly what the window said. Texts are UTF-8, numbers in the
// decimal separator of the moment the run completed.

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "model/tabulation.h"
#include "number/extended.h"

namespace kord {

struct RecordedSupport {
  int listIndex = -1;
  std::string name;  // as its support list shows it ("1,1")
  int bearingType = 1;
  int bearingCount = 0;
};

// One bearing type as the grids of «Подшипники» held it when the run started.
struct RecordedBearingType {
  std::string title;
  std::array<std::string, 3> diameters;  // mm
  std::array<std::string, 3> stiffness;  // daN/um per bearing
};

struct RecordedComparisonRow {
  std::string rear, front;  // the support lists' names of the pair
  bool solved = false;
  std::string diameter, iterations;  // when solved, as the result fields format them
  std::string reason;                // when not
  bool runPair = false;              // the pair the run itself used
};

// One table of «Анализ»: its title, its rows and a note under them.
struct RecordedAnalysisRow {
  std::string quantity, value, unit;
  bool warning = false;  // something not met: the report marks it
};
struct RecordedAnalysisSection {
  std::string title;
  std::vector<RecordedAnalysisRow> rows;
  std::string note;  // empty for most
};

struct CalculationRecord {
  std::chrono::system_clock::time_point completedAt;
  char decimalSeparator = ',';

  std::string stiffness;  // J, daN/um
  std::string precision;  // Eps
  RecordedSupport rear, front;
  std::string boreText;  // as typed in the bore list
  int method = -1;       // the interpolation method's index in its list
  std::string methodName;
  std::string solverName;
  std::string bendingName;     // the spindle bending model's caption
  std::string elasticModulus;  // E, MPa, as typed
  // The selections are read at every step, and the user may change them
  // while a run goes on: the record holds those of its end.
  bool selectionsChangedDuringRun = false;
  std::array<RecordedBearingType, 3> bearings;

  std::string diameter;  // as the result field showed it
  Extended diameterValue = 0;
  std::string iterations;  // as the iteration field showed it
  Tabulation tabulation{};
  std::vector<RecordedComparisonRow> comparison;
  // The analysis with the page's settings of the moment; none with the
  // reason why (a setting the page refused).
  std::vector<RecordedAnalysisSection> analysis;
  std::string analysisReason;
};

}  // namespace kord
