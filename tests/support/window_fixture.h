#pragma once
// One fixture for the window suites: a temporary working folder holding the
// bearing data, the real main window shown on the offscreen platform, the
// decimal separator of the Russian setting, recorded beeps and shell targets,
// and a watcher for modal dialogs.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "support/modal_watcher.h"
#include "support/process_wide_values_guard.h"
#include "support/temp_folder.h"
#include "ui/window/MainUnit.h"

#ifndef KORD_DATA_FILE
#error "KORD_DATA_FILE must name data/KordMavren.con"
#endif

// The bytes of the data file the program ships.
std::string ShippedData();

// The command is idle again: captioned "Расчет", Clear enabled on its button too.
void ExpectCommandIdle(TMavrenForm& form);

// Puts the required stiffness and the precision into their fields.
void SetInputs(TMavrenForm& form, const QString& stiffness, const QString& precision);

// Sets up a simple iteration that never settles and runs until Stop:
// piecewise linear stiffness is 1.0 outside the table, so beyond 150 mm x
// keeps growing.
void StartEndlessIteration(TMavrenForm& form);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Data file bytes for the next window; SetUp uses the shipped file.
  virtual std::string DataFile() const { return ShippedData(); }

  TMavrenForm& Form() { return *form_; }
  std::string OutputPath() const { return folder_.File("KordMavren.out"); }
  std::string ReadOutput() const { return kord::testing::ReadBytes(OutputPath()); }

  // Runs the calculation as a click on "Расчет" would.
  void ClickRun();
  // Runs it when it must end in an error box, and returns what the box showed.
  ErrorBoxSeen RunExpectingErrorBox();
  // Lets queued events run.
  static void Settle();

  // Declared first, so the values come back after the window has gone.
  kord::testing::ProcessWideValuesGuard processWideValues_;
  kord::testing::TempFolder folder_;
  std::unique_ptr<TMavrenForm> form_;
  std::vector<unsigned> beeps_;
  std::vector<QString> shellTargets_;
  std::unique_ptr<ModalWatcher> watcher_;
  int changeCount_ = 0;

 private:
  std::filesystem::path previousFolder_;
};

// A window test that starts a second window after the fixture's, as the next
// start of the program does, to see what the first one kept in the
// settings; the settings go with the test.
class ReopeningWindowTest : public WindowTest {
 protected:
  void TearDown() override;
  TMavrenForm& Reopen();

  std::unique_ptr<TMavrenForm> second_;
};
