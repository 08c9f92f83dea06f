// Progress throughput of the real window: a simple iteration that never
// settles runs with its progress shown, and a Stop click arriving during
// iteration N must end it there. Next to it, the same solver with no window.
// Run under a display (xvfb-run).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core_values.h"
#include "model/solvers.h"
#include "support/temp_folder.h"
#include "target_report.h"
#include "ui/window/MainUnit.h"

namespace {

// x = x + 10 F(x) from 60 at J = 5 jitters by a few units in the last place
// around 14.77 for millions of steps: far above this precision, it never stops.
const QString kStiffness = QStringLiteral("5");
const QString kPrecision = QStringLiteral("1E-30");
constexpr kord::Extended kStiffnessValue = 5;
constexpr kord::Extended kPrecisionValue = 1E-30L;

TMavrenForm* window = nullptr;

void BM_WindowProgress(benchmark::State& state) {
  const int stopAt = static_cast<int>(state.range(0));
  window->Edit1->setText(kStiffness);
  window->Edit2->setText(kPrecision);
  window->RadioGroup2Item1->setChecked(true);
  // The window shows a report at most once a frame, and Edit4 changes only
  // then, to the count of the iteration being reported. The first frame at
  // or after stopAt queues a click, as a real click arrives while the solver
  // works; that iteration's event processing must handle it. Should it not,
  // the stop flag is set directly at the next frame, so that the run still
  // ends and the overrun shows.
  int clickedAt = 0;
  std::int64_t frames = 0;
  const QMetaObject::Connection stopper =
      QObject::connect(window->Edit4, &QLineEdit::textChanged, window, [&](const QString& text) {
        const int count = text.toInt();
        ++frames;
        if (clickedAt == 0 && count >= stopAt) {
          clickedAt = count;
          QMetaObject::invokeMethod(
              window->RunBtn, [] { window->RunBtn->click(); }, Qt::QueuedConnection);
        } else if (clickedAt != 0 && count > clickedAt) {
          kord::StopRequested = 1;
        }
      });
  int overrun = 0;
  std::int64_t solverIterations = 0;
  for (auto _ : state) {
    clickedAt = 0;
    window->RunAct->trigger();  // returns once the run has stopped
    const int last = window->Edit4->text().toInt();
    overrun = std::max(overrun, last - clickedAt);
    solverIterations += last;
  }
  QObject::disconnect(stopper);
  state.counters["solver_iterations_per_s"] =
      benchmark::Counter(static_cast<double>(solverIterations), benchmark::Counter::kIsRate);
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["iterations_after_stop"] = overrun;
}
BENCHMARK(BM_WindowProgress)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same solver and stop, with a progress that shows nothing.
class CountingProgress : public kord::SolverProgress {
 public:
  explicit CountingProgress(std::int64_t stopAt) : stopAt_(stopAt) {}
  void ShowIterationCount(const std::string&) override { ++count_; }
  void ShowStatusText(const std::string&) override {}
  void ProcessPendingEvents() override {
    if (count_ == stopAt_) kord::StopRequested = 1;
  }
  void StopAccepted() override {}
  std::int64_t count() const { return count_; }

 private:
  std::int64_t stopAt_;
  std::int64_t count_ = 0;
};

void BM_SolverWithoutWindow(benchmark::State& state) {
  const kord::testing::FixedSelections selections = kord::bench::StartupSelections();
  for (auto _ : state) {
    CountingProgress progress(state.range(0));
    kord::StopRequested = 0;
    kord::SolveSimpleIteration(selections, progress, kStiffnessValue, kPrecisionValue);
    if (progress.count() != state.range(0)) {
      state.SkipWithError("the stop did not take effect");
      break;
    }
  }
  state.counters["solver_iterations_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverWithoutWindow)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The window reads KordMavren.con from, and writes KordMavren.out to, the
  // working folder. The folder is private (0700), so it also serves as the
  // runtime folder Qt warns about when there is none.
  const kord::testing::TempFolder folder;
  std::filesystem::copy_file(KORD_DATA_FILE, folder.Path() / "KordMavren.con");
  std::filesystem::current_path(folder.Path());
  setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 0);
  QApplication app(argc, argv);

  auto form = std::make_unique<TMavrenForm>();
  if (form->TerminationRequested()) return 1;
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) return 1;
  window = form.get();

  using kord::bench::Measure;
  using kord::bench::Target;
  const int result =
      kord::bench::RunWithTargets(argc, argv,
                                  {
                                      Target{"window progress, solver iterations per second",
                                             {"BM_WindowProgress/100000/real_time", "solver_iterations_per_s"},
                                             std::nullopt,
                                             100000.0,
                                             false},
                                      Target{"window progress, iterations run after the Stop click",
                                             {"BM_WindowProgress/100000/real_time", "iterations_after_stop"},
                                             std::nullopt,
                                             0.0},
                                      Target{"solver without window, iterations per second",
                                             {"BM_SolverWithoutWindow/10000/real_time", "solver_iterations_per_s"},
                                             std::nullopt,
                                             std::nullopt},
                                  });
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  return result;
}
