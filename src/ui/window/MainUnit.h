#pragma once
// The main window: six pages ("Расчеты", "Подшипники", "Выбор методов",
// "График", "Сравнение", "Анализ"), the menu, the Run/Stop and Clear commands
// and the status bar.
//
// The controls keep their designer names; what each one holds:
//   Edit1        required stiffness of the spindle unit, daN/um (input)
//   Edit2        precision of the calculation (input)
//   Edit3        diameter found, mm (result)
//   Edit4        iteration count (result)
//   ComboBox1    rear support arrangement
//   ComboBox2    front support arrangement
//   ComboBox3    bore of the spindle, mm (editable text)
//   StringGrid1-3  bearing stiffness samples of types 1-3 from KordMavren.con
//   Label12      the note beside the grids while their values are changed
//   EditDataAct  "Изменить данные", SaveDataAct "Сохранить данные",
//   RevertDataAct "Отменить изменения": the grids' values and the data file
//   RadioGroup1  interpolation method (Lagrange, Newton, piecewise linear);
//                RadioGroup1Buttons answers with a kord::InterpolationMethod
//   RadioGroup2  solver (bisection, simple iteration);
//                RadioGroup2Buttons answers with a kord::Solver
//   RunAct       "Расчет", which is "Стоп" while a run is on the stack
//   ClearAct     "Очистить"
//   TabSheet4    "График": an empty container until first shown, when the
//                window makes the residual chart Chart1 (chart_page.h)
//   Comparison1  every support arrangement for the last completed run, on "Сравнение"
//   TabSheet6    "Анализ": an empty container until first shown, when the
//                window builds its AnalysisPage from the AnalysisState it keeps
//   ExportCsvAct "Экспорт CSV…": the analysis' tables to a CSV file
//   ReportAct    "Сохранить отчет…", PrintAct "Печать…": the calculation
//                report of the last completed run, to a PDF file or a printer
//   NewAct, OpenAct, SaveAct, SaveAsAct, miRecent  "Новый", "Открыть…",
//                "Сохранить", "Сохранить как…", "Последние файлы": the
//                design as a document (design_file_commands.h)

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "calculation/calculation_record.h"
#include "calculation/design.h"
#include "calculation/design_file.h"
#include "calculation/run_design.h"
#include "ui/pages/analysis/analysis_state.h"
#include "ui/pages/calculation/stale_result_mark.h"
#include "ui/pages/calculation/window_progress.h"
#include "ui/report/report_commands.h"
#include "ui/window/design_controls.h"
#include "ui/window/window_selections.h"
#include "ui_MainUnit.h"

class AnalysisPage;
class ChartPage;
class QLabel;
class QLineEdit;
class BearingDataEditor;
class DesignFileCommands;
class ReportCommands;

class TMavrenForm : public QMainWindow, public Ui::TMavrenForm {
  Q_OBJECT

 public:
  explicit TMavrenForm(QWidget* parent = nullptr);
  ~TMavrenForm() override;

  // True when start-up failed (the bearing data could not be read) and the
  // program must end without showing the window; the error box has told why.
  bool TerminationRequested() const { return terminationRequested_; }

  QString StatusText() const;
  // True while the result fields show a run whose inputs differ from today's.
  bool ResultIsStale() const { return staleResult_->IsStale(); }
  BearingDataEditor& BearingData() const { return *bearingData_; }
  DesignFileCommands& DesignFiles() const { return *designFiles_; }
  // The last calculation that completed, as the window showed it; none
  // before the first. The calculation report is drawn from it.
  const std::optional<kord::CalculationRecord>& LastCalculation() const { return reports_->LastCalculation(); }
  // What «Анализ» shows, and the page itself once it has been built.
  const AnalysisState& Analysis() const { return *analysis_; }
  AnalysisPage* AnalysisView() const { return analysisPage_; }
  // What «График» shows, and its chart once the page has been built.
  ChartPage& ResidualPage() const { return *chartPage_; }

  // The clock by which a run's progress is put on screen once a frame;
  // tests set one of their own.
  void SetProgressClock(WindowProgress::ClockSource clock) { progressClock_ = std::move(clock); }

  // Command handlers, public so that tests can drive them like the platform.
  void FormCreate();
  void RunActExecute();
  void ClearActExecute();
  void Edit2KeyPress(QLineEdit* sender, QChar& key);
  void Edit2Change();
  void miExitClick();
  void miAboutClick();
  // Opens a design file, as the command line asks; a file that cannot be
  // opened is reported in the error box and changes nothing.
  void OpenDesignFile(const QString& path);

 signals:
  // The inputs have changed: once for each change the user makes, and once
  // for a whole design put into the controls.
  void DesignChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CompleteForm();
  void OpenAtDefaultSize();
  void ConnectCommands();
  void LoadBearingFile();
  void EndStartUp(const QString& message);
  void SetStatusText(const QString& text);
  void ReturnToIdle();
  void AllowAnotherDesign(bool allowed);
  void RunGuardedCommand();
  // The design the window's controls show: what a run calculates.
  kord::Design CurrentDesign() const;
  // Runs `change`, which puts inputs into the controls, as one change: the
  // result's mark and the title's follow once, at its end.
  void AsOneChange(const std::function<void()>& change);
  // An input changed: the result's mark and the title's follow it.
  void FollowInputs();
  // Puts a design's inputs, all but the bearing values, into the controls;
  // the result fields are emptied.
  void ShowDesign(const kord::Design& design);
  void ShowModulusRefusal();
  void ShowSavedResult(const kord::DesignDocument& document);
  // The result of the last completed run while the inputs are still its own.
  std::optional<kord::DesignResult> ShownResult() const;
  void ShowRunStarting();
  void ShowRunEnded(WindowProgress& progress);
  void ShowOutcome(const kord::Design& design, const kord::DesignOutcome& outcome, WindowProgress& progress);
  void BuildShownPage();
  void BuildAnalysisPage();

  WindowSelections selections_;
  BearingGrids bearingGrids_{};
  DesignControls designControls_;
  int heldChanges_ = 0;  // AsOneChange is on the stack
  ReportCommands* reports_ = nullptr;
  AnalysisState* analysis_ = nullptr;
  AnalysisPage* analysisPage_ = nullptr;  // built when «Анализ» is first shown
  std::unique_ptr<ChartPage> chartPage_;
  BearingDataEditor* bearingData_ = nullptr;
  DesignFileCommands* designFiles_ = nullptr;
  std::optional<kord::DesignResult> shownResult_;  // of the last completed run
  QLabel* statusLabel_ = nullptr;
  std::unique_ptr<StaleResultMark> staleResult_;
  WindowProgress::ClockSource progressClock_ = &WindowProgress::Clock::now;
  bool terminationRequested_ = false;
  bool calculating_ = false;    // between the start of a run and its return
  bool closeAfterRun_ = false;  // the window was closed during a run
};

// Set by the desktop launcher to the reason why it could not prepare the
// working folder; the program then shows it and ends.
inline constexpr char kLaunchFailureVariable[] = "KORDMAVREN_LAUNCH_FAILURE";
