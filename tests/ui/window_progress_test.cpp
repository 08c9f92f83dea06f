// The progress display on its own, with a clock the test moves: a report is
// put on screen at most once a frame and the latest one when a frame is due,
// the pending events run after every report, the status is announced a few
// times a second, and the end of a run shows and announces the last report.

#include "ui/pages/calculation/window_progress.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <vector>

// Failures show the texts, not their UTF-16 code units.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using std::chrono::milliseconds;

// What a screen reader reads from the status label now.
std::string ReadByScreenReader(QLabel* label) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
  return iface ? iface->text(QAccessible::Name).toStdString() : "<none>";
}

class WindowProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(field_);
    layout->addWidget(label_);
    window_.show();
    clear_.setEnabled(false);
  }

  static std::string Status(int n) { return "Расчет... Итерация " + std::to_string(n) + "... x=1" + std::to_string(n); }

  // Iteration n's report at the given time since the start, as a solver gives it.
  void Report(int n, WindowProgress::Clock::duration at) {
    now_ = WindowProgress::Clock::time_point{} + at;
    progress_.ShowIterationCount(std::to_string(n));
    progress_.ShowStatusText(Status(n));
    progress_.ProcessPendingEvents();
    // Qt announces a name change on the bus, and while the label has a
    // name of its own, only then.
    if (label_->accessibleName() != lastName_) {
      lastName_ = label_->accessibleName();
      announcements.push_back(lastName_.toStdString());
    }
  }

  void ExpectShown(int n) {
    EXPECT_EQ(field_->text(), QString::number(n));
    EXPECT_EQ(label_->text(), QString::fromStdString(Status(n)));
  }

  QWidget window_;
  QLineEdit* field_ = new QLineEdit(QStringLiteral("old"));
  QLabel* label_ = new QLabel;
  QAction clear_{nullptr};
  WindowProgress::Clock::time_point now_{};
  WindowProgress progress_{field_, label_, &clear_, [this] { return now_; }};
  QString lastName_;
  std::vector<std::string> announcements;
};

TEST_F(WindowProgressTest, ShowsTheLatestReportOncePerFrameAndTheLastAtTheEnd) {
  const struct {
    int ms;
    int n;
    int shown;
  } steps[] = {
      {0, 1, 1},                                           // the first report shows at once
      {1, 2, 1},   {19, 3, 1},                             // within the frame: kept
      {20, 4, 4},                                          // a frame later: the latest report
      {39, 5, 4},  {40, 6, 6},   {41, 7, 6}, {500, 8, 8},  // after a long step at once
      {501, 9, 8}, {502, 10, 8},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.n);
    Report(step.n, milliseconds(step.ms));
    ExpectShown(step.shown);
  }
  progress_.Finish();
  ExpectShown(10);
  EXPECT_FALSE(clear_.isEnabled());  // only a stop enables Clear
}

TEST_F(WindowProgressTest, EveryReportLetsThePendingEventsRunAlsoBetweenFrames) {
  int ran = 0;
  for (int n = 1; n <= 100; ++n) {
    QMetaObject::invokeMethod(
        label_, [&ran] { ++ran; }, Qt::QueuedConnection);
    Report(n, std::chrono::microseconds(100 * n));
    ASSERT_EQ(ran, n) << "the events queued before report " << n << " did not run in it";
  }
  ExpectShown(1);  // all within the first frame
}

TEST_F(WindowProgressTest, AnnouncesTheStatusAFewTimesASecondAndAlwaysTheLastReport) {
  // One report a millisecond for a second: 50 frames, but only an
  // announcement every quarter of a second, each with the report it shows.
  int frames = 0;
  QObject::connect(field_, &QLineEdit::textChanged, [&frames] { ++frames; });
  for (int n = 1; n <= 1000; ++n) Report(n, milliseconds(n - 1));
  EXPECT_EQ(frames, 50);
  const std::vector<std::string> duringRun = {Status(1), Status(261), Status(521), Status(781)};
  EXPECT_EQ(announcements, duringRun);
  EXPECT_EQ(ReadByScreenReader(label_), Status(781));  // a reader asking between announcements
  ExpectShown(981);                                    // while the screen shows the latest frame, at 980 ms

  // The end hands the name back to the label, which announces its text,
  // the last report; from then on the label's own changes are announced.
  progress_.Finish();
  ExpectShown(1000);
  EXPECT_TRUE(label_->accessibleName().isEmpty());
  EXPECT_EQ(ReadByScreenReader(label_), Status(1000));
}

TEST_F(WindowProgressTest, StopShowsAndAnnouncesTheLastReportAndEnablesClear) {
  for (int n = 1; n <= 5; ++n) Report(n, milliseconds(n));
  ExpectShown(1);
  progress_.StopAccepted();
  ExpectShown(5);
  EXPECT_TRUE(clear_.isEnabled());
  EXPECT_EQ(announcements, std::vector<std::string>{Status(1)});
  EXPECT_TRUE(label_->accessibleName().isEmpty());
  EXPECT_EQ(ReadByScreenReader(label_), Status(5));
}

TEST_F(WindowProgressTest, EndWithoutAnyReportLeavesTheFieldsAlone) {
  label_->setText(QStringLiteral("before"));
  progress_.Finish();
  EXPECT_EQ(field_->text(), QStringLiteral("old"));
  EXPECT_EQ(label_->text(), QStringLiteral("before"));
  EXPECT_TRUE(label_->accessibleName().isEmpty());
}

}  // namespace
