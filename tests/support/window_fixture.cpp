/*
 * Builds the surroundings of a window test, drives the window and takes everything down again.
 * SetUp puts the data file, working folder, process-wide values and recorders in place before it
 * creates the form, so the form starts among them. TearDown checks the dialog watcher first, then
 * destroys the form while the recorders still stand.
 */
#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "model/solvers.h"
#include "number/number_text.h"
#include "support/settings_file.h"
#include "ui/common/message_beep.h"
#include "ui/common/shell_open.h"

std::string ShippedData() { return kord::testing::ReadBytes(KORD_DATA_FILE); }

void WindowTest::SetUp() {
  kord::testing::WriteBytes(folder_.File("KordMavren.con"), DataFile());
  previousFolder_ = std::filesystem::current_path();
  std::filesystem::current_path(folder_.Path());
  kord::DecimalSeparator = ',';
  kord::StopRequested = 0;
  SetMessageBeepPlayer([this](unsigned type) { beeps_.push_back(type); });
  SetShellOpener([this](const QString& target) { shellTargets_.push_back(target); });
  watcher_ = std::make_unique<ModalWatcher>();
  ClearSettings();  // no recent files of an earlier test
  form_ = std::make_unique<TMavrenForm>();
  QObject::connect(form_->Edit1, &QLineEdit::textChanged, [this] { ++changeCount_; });
  QObject::connect(form_->Edit2, &QLineEdit::textChanged, [this] { ++changeCount_; });
  // A form that asked to terminate while being built stays hidden, yet the test can still inspect
  // it.
  if (!form_->TerminationRequested()) {
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
}

void WindowTest::TearDown() {
  Settle();
  EXPECT_TRUE(watcher_->Unexpected().isEmpty()) << watcher_->Unexpected().join(QStringLiteral("; ")).toStdString();
  EXPECT_EQ(watcher_->PendingExpectations(), 0) << "an expected dialog never showed";
  form_.reset();
  watcher_.reset();
  // The recorders capture this fixture, so they must not outlive it.
  SetMessageBeepPlayer({});
  SetShellOpener({});
  std::filesystem::current_path(previousFolder_);
}

void WindowTest::ClickRun() { QTest::mouseClick(form_->RunBtn, Qt::LeftButton); }

ErrorBoxSeen WindowTest::RunExpectingErrorBox() {
  ErrorBoxSeen seen;
  // Registered before the click, because a modal dialog can hold up the click's return until it is
  // closed.
  watcher_->Expect(ReadErrorBox(&seen));
  ClickRun();
  Settle();
  return seen;
}

void ExpectCommandIdle(TMavrenForm& form) {
  EXPECT_EQ(form.RunAct->text(), QStringLiteral("Расчет"));
  EXPECT_EQ(form.RunBtn->text(), QStringLiteral("Расчет"));
  EXPECT_TRUE(form.ClearAct->isEnabled());
  EXPECT_TRUE(form.ClearBtn->isEnabled());
}

void SetInputs(TMavrenForm& form, const QString& stiffness, const QString& precision) {
  form.Edit1->setText(stiffness);
  form.Edit2->setText(precision);
}

void StartEndlessIteration(TMavrenForm& form) {
  form.RadioGroup1Item2->setChecked(true);
  form.RadioGroup2Item1->setChecked(true);
  SetInputs(form, "200", "0,00000000000000000000000001");
}

void WindowTest::Settle() {
  // Several rounds, since handling one event may queue another.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void ReopeningWindowTest::TearDown() {
  second_.reset();
  WindowTest::TearDown();
  ClearSettings();  // what the windows kept on closing
}

TMavrenForm& ReopeningWindowTest::Reopen() {
  // Assigning alone would build the new window before the old one is destroyed; resetting first
  // lets the old one close and keep its settings beforehand.
  second_.reset();
  second_ = std::make_unique<TMavrenForm>();
  second_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(second_.get()));
  return *second_;
}
