// A long calculation: 200,000 iterations (50,000 under AddressSanitizer) of
// a simple iteration that never converges, then Stop. With piecewise-linear
// interpolation the shipped bearings keep the unit below 200 daN/um at any
// diameter, so x climbs by about 19 mm a step for ever. The window must not grow, must keep handling
// its events, and must calculate as before once the long run is over.

#include <QTest>
#include <QTimer>
#include <cstdint>
#include <string>

#include "support/memory_in_use.h"
#include "support/window_fixture.h"

namespace {

// AddressSanitizer makes every step about five times slower; there a
// quarter of the run keeps the test inside its time limit on a busy machine,
// and LeakSanitizer checks at exit for any block the run left behind.
#ifdef KORD_TEST_UNDER_ASAN
constexpr int kIterations = 50000;
#else
constexpr int kIterations = 200000;
#endif
constexpr std::int64_t kAllowedGrowth = 1024 * 1024;

struct BisectionResult {
  QString diameter;
  QString iterations;
  std::string table;
};

class SoakTest : public WindowTest {
 protected:
  BisectionResult RunBisection() {
    TMavrenForm& f = Form();
    f.RadioGroup1Item0->setChecked(true);  // Lagrange
    f.RadioGroup2Item0->setChecked(true);  // bisection
    SetInputs(f, "100", "0,001");
    ClickRun();
    return {f.Edit3->text(), f.Edit4->text(), ReadOutput()};
  }
};

TEST_F(SoakTest, LongRunKeepsMemoryAndEventsAndLeavesTheNextRunUnchanged) {
  TMavrenForm& f = Form();
  const BisectionResult before = RunBisection();
  ASSERT_FALSE(before.diameter.isEmpty());

  struct Memory {
    std::int64_t resident = -1, heap = -1;
  };
  Memory early, atEnd;
  const auto sample = [] { return Memory{kord::testing::ResidentBytes(), kord::testing::HeapBytesInUse()}; };
  int queuedRanAt = 0;  // the iteration shown when the queued call ran
  QString captionWhenQueuedRan;
  int stoppedAt = 0;
  // The window shows a report once a frame: each step below acts on the
  // first one shown at or after its iteration.
  const QMetaObject::Connection watch = QObject::connect(f.Edit4, &QLineEdit::textChanged, [&](const QString& text) {
    const int n = text.toInt();
    if (n >= 1000 && early.heap < 0) early = sample();
    if (n >= kIterations / 2 && queuedRanAt == 0) {
      queuedRanAt = -1;
      QTimer::singleShot(0, [&] {
        queuedRanAt = f.Edit4->text().toInt();
        captionWhenQueuedRan = f.RunBtn->text();
      });
    }
    if (n >= kIterations && stoppedAt == 0) {
      stoppedAt = n;
      atEnd = sample();
      QTest::mouseClick(f.RunBtn, Qt::LeftButton);  // Stop
    }
  });

  StartEndlessIteration(f);
  ClickRun();  // returns once the stop took effect
  QObject::disconnect(watch);

  ASSERT_GE(stoppedAt, kIterations);
  EXPECT_EQ(f.Edit4->text(), QString::number(stoppedAt));
  EXPECT_TRUE(f.Edit3->text().isEmpty());
  ASSERT_GE(early.heap, 0);
  ASSERT_GE(atEnd.heap, 0);
  EXPECT_LT(atEnd.heap - early.heap, kAllowedGrowth)
      << "heap in use: " << early.heap << " bytes at iteration 1000, " << atEnd.heap << " at the end";
  if (kord::testing::kResidentSizeTracksLeaks) {
    EXPECT_LT(atEnd.resident - early.resident, kAllowedGrowth)
        << "resident: " << early.resident << " bytes at iteration 1000, " << atEnd.resident << " at the end";
  }
  EXPECT_GE(queuedRanAt, kIterations / 2);
  EXPECT_LT(queuedRanAt, kIterations);
  EXPECT_EQ(captionWhenQueuedRan, QStringLiteral("Стоп"));

  const BisectionResult after = RunBisection();
  EXPECT_EQ(after.diameter, before.diameter);
  EXPECT_EQ(after.iterations, before.iterations);
  EXPECT_EQ(after.table, before.table);
}

}  // namespace
