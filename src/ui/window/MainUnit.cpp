#include "ui/window/MainUnit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <chrono>
#include <functional>
#include <iostream>
#include <utility>

#include "calculation/design_number_text.h"
#include "calculation/record_of_run.h"
#include "calculation/run_design.h"
#include "io/bearing_file.h"
#include "io/io_error.h"
#include "model/bending_model.h"
#include "model/solvers.h"
#include "number/number_text.h"
#include "ui/common/action_button.h"
#include "ui/common/error_box.h"
#include "ui/common/message_beep.h"
#include "ui/common/status_notice.h"
#include "ui/common/texts.h"
#include "ui/documents/design_file_commands.h"
#include "ui/pages/analysis/analysis_export.h"
#include "ui/pages/analysis/analysis_page.h"
#include "ui/pages/bearings/bearing_data_editor.h"
#include "ui/pages/bearings/cp1251_text.h"
#include "ui/pages/bearings/string_grid.h"
#include "ui/pages/calculation/arrangement_codes.h"
#include "ui/pages/calculation/button_ids.h"
#include "ui/pages/calculation/decimal_separator_sync.h"
#include "ui/pages/calculation/typed_character.h"
#include "ui/pages/calculation/window_progress.h"
#include "ui/pages/chart/chart_page.h"
#include "ui/window/AboutUnit.h"
#include "ui/window/language_menu.h"
#include "ui/window/program_icon.h"
#include "ui/window/record_captions.h"
#include "ui/window/window_place.h"

namespace {

// The run's reports go to the window's progress; its two moments to the
// command and the chart.
class RunMoments : public kord::RunProgress {
 public:
  RunMoments(WindowProgress& progress, std::function<void()> starting,
             std::function<void(const kord::Tabulation&)> tabulated)
      : progress_(progress), starting_(std::move(starting)), tabulated_(std::move(tabulated)) {}
  void RunStarting() override { starting_(); }
  void TabulationWritten(const kord::Tabulation& tabulation) override { tabulated_(tabulation); }
  void ShowIterationCount(const std::string& text) override { progress_.ShowIterationCount(text); }
  void ShowStatusText(const std::string& text) override { progress_.ShowStatusText(text); }
  void ProcessPendingEvents() override { progress_.ProcessPendingEvents(); }
  void StopAccepted() override { progress_.StopAccepted(); }

 private:
  WindowProgress& progress_;
  std::function<void()> starting_;
  std::function<void(const kord::Tabulation&)> tabulated_;
};

void CenterOnScreen(QWidget* widget) {
  const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = widget->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  widget->move(frame.topLeft());
}

}  // namespace

// The pictures live in the window library; a static library's resources
// must be registered by hand.
static void RegisterResources() { Q_INIT_RESOURCE(resources); }

TMavrenForm::TMavrenForm(QWidget* parent) : QMainWindow(parent), selections_(*this) {
  RegisterResources();
  setupUi(this);
  CompleteForm();
  ConnectCommands();
  RunHandler(this, [this] { FormCreate(); });
  OpenAtDefaultSize();  // with the texts the buttons and grids now hold
  CenterOnScreen(this);
  RestoreWindowPlace(*this, *PageControl1);
  BuildShownPage();
}

TMavrenForm::~TMavrenForm() = default;

// What the form file cannot say: the simple-text status panel, the close
// glyph, the grids' look, the ids its choices' buttons carry, the arrangement
// codes' tooltips and the bore list's text with no item selected.
void TMavrenForm::CompleteForm() {
  setWindowIcon(ProgramIcon());

  statusLabel_ = new QLabel(StatusBar1);
  statusLabel_->setObjectName(QStringLiteral("SimpleText"));
  StatusBar1->addWidget(statusLabel_, 1);
  staleResult_ = std::make_unique<StaleResultMark>(Edit3, Edit4, statusLabel_);

  ShowCloseGlyph(BitBtn1);
  for (QTableWidget* grid : {StringGrid1, StringGrid2, StringGrid3}) StyleAsStringGrid(grid);
  // Room for two lines of the bearing data's notes, so that the buttons
  // under them stay put as notes come and go.
  Label12->setMinimumHeight(
      Label12->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), 0, QStringLiteral("X\nX")).height());
  bearingData_ = new BearingDataEditor({{StringGrid1, StringGrid2, StringGrid3},
                                        Label12,
                                        EditDataAct,
                                        SaveDataAct,
                                        RevertDataAct,
                                        PageControl1,
                                        TabSheet2},
                                       this);
  reports_ = new ReportCommands(ReportAct, PrintAct, this);
  chartPage_ = std::make_unique<ChartPage>(TabSheet4);
  analysis_ = new AnalysisState(this);
  bearingGrids_ = {StringGrid1, StringGrid2, StringGrid3};
  designControls_.Bind(&kord::Design::stiffness, Edit1);
  designControls_.Bind(&kord::Design::precision, Edit2);
  designControls_.Bind(&kord::Design::rear, ComboBox1);
  designControls_.Bind(&kord::Design::front, ComboBox2);
  designControls_.Bind(&kord::Design::bore, ComboBox3);
  designControls_.Bind(&kord::Design::method, RadioGroup1Buttons);
  designControls_.Bind(&kord::Design::solver, RadioGroup2Buttons);
  designControls_.Bind(&kord::Design::bearings, &bearingGrids_);
  designControls_.Bind(&kord::Design::bending, RadioGroup3Buttons);
  designControls_.Bind(&kord::Design::elasticModulus, Edit5);
  // «Анализ» is built when first shown: its state keeps the accepted diameter.
  designControls_.Bind(DesignControls::Binding{
      [this](kord::Design& design) { design.acceptedDiameter = analysis_->AcceptedText().toStdString(); },
      [this](const kord::Design& design) {
        analysis_->SetAcceptedText(QString::fromStdString(design.acceptedDiameter));
      },
      [this](QObject* context, std::function<void()> changed) {
        connect(analysis_, &AnalysisState::AcceptedTextChanged, context, std::move(changed));
      }});
  designFiles_ = new DesignFileCommands(
      {NewAct, OpenAct, SaveAct, SaveAsAct, miRecent},
      {this, [this] { return CurrentDesign(); }, [this](const kord::Design& design) { ShowDesign(design); },
       [this] { return ShownResult(); }, [this](const std::function<void()>& change) { AsOneChange(change); },
       [this](const kord::DesignDocument& document) { ShowSavedResult(document); }},
      *bearingData_, this);
  for (QButtonGroup* choice : {RadioGroup1Buttons, RadioGroup2Buttons, RadioGroup3Buttons}) {
    TakeButtonIdsFromForm(choice);
  }
  QStringList rearNames, frontNames;
  for (int i = 0; i < ComboBox1->count(); ++i) rearNames << ComboBox1->itemText(i);
  for (int i = 0; i < ComboBox2->count(); ++i) frontNames << ComboBox2->itemText(i);
  Comparison1->SetArrangementNames(rearNames, frontNames);
  for (QComboBox* arrangement : {ComboBox1, ComboBox2}) ExplainArrangementCodes(arrangement);
  Comparison1->MarkPair(ComboBox1->currentIndex(), ComboBox2->currentIndex());

  // Qt names a line edit by the label whose buddy it is, and a drop-down
  // list, on Linux, through that label's "labelled by" relation. A grid
  // answers only to its accessible name, and the text field inside the
  // editable bore list to nothing, so they take the text of the same label.
  for (QLabel* caption : {Label1, Label2, Label3}) caption->buddy()->setAccessibleName(caption->text());
  ComboBox3->lineEdit()->setAccessibleName(Label7->text());

  // The window's labels carry no markup of their own, and the ones that
  // change may quote the data file or typed text: never read as markup.
  for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

// The size the window has always had, each way its content fits in; where
// another style or font needs more, the size its layouts ask for.
void TMavrenForm::OpenAtDefaultSize() {
  const QSize usual(355, MainMenu1->sizeHint().height() + 303);
  const QSize needed = minimumSizeHint();
  const QSize hint = sizeHint();
  resize(usual.width() >= needed.width() ? usual.width() : hint.width(),
         usual.height() >= needed.height() ? usual.height() : hint.height());
}

void TMavrenForm::ConnectCommands() {
  LinkButtonToAction(RunBtn, RunAct);
  LinkButtonToAction(ClearBtn, ClearAct);
  connect(RunAct, &QAction::triggered, this, [this] { RunGuardedCommand(); });
  connect(ClearAct, &QAction::triggered, this, [this] { RunHandler(this, [this] { ClearActExecute(); }); });
  LinkButtonToAction(EditDataBtn, EditDataAct);
  LinkButtonToAction(SaveDataBtn, SaveDataAct);
  LinkButtonToAction(RevertDataBtn, RevertDataAct);
  connect(EditDataAct, &QAction::triggered, this, [this] { bearingData_->EditDataActExecute(); });
  connect(SaveDataAct, &QAction::triggered, this, [this] {
    RunHandler(this, [this] { bearingData_->SaveDataActExecute(); });
    designFiles_->Follow();  // a design without a file has the data file's values
  });
  connect(RevertDataAct, &QAction::triggered, this, [this] { bearingData_->RevertDataActExecute(); });
  connect(miExit, &QAction::triggered, this, [this] { miExitClick(); });
  ConnectLanguageMenu(LanguageRussianAct, LanguageEnglishAct, StatusBar1);
  connect(miAbout, &QAction::triggered, this, [this] { RunHandler(this, [this] { miAboutClick(); }); });
  connect(ReportAct, &QAction::triggered, this, [this] { RunHandler(this, [this] { reports_->ReportActExecute(); }); });
  connect(PrintAct, &QAction::triggered, this, [this] { RunHandler(this, [this] { reports_->PrintActExecute(); }); });
  connect(ExportCsvAct, &QAction::triggered, this, [this] {
    RunHandler(this, [this] {
      if (analysis_->Analysis()) ExportAnalysisCsv(this, *analysis_->Analysis());
    });
  });
  connect(analysis_, &AnalysisState::Changed, this,
          [this] { ExportCsvAct->setEnabled(analysis_->Analysis().has_value()); });
  // Start-up does not pay for «График» and «Анализ»: their pages are built
  // when first shown (a remembered page at start, of course).
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { BuildShownPage(); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  for (QComboBox* arrangement : {ComboBox1, ComboBox2}) {
    connect(arrangement, &QComboBox::currentIndexChanged, this,
            [this] { Comparison1->MarkPair(ComboBox1->currentIndex(), ComboBox2->currentIndex()); });
  }
  connect(Comparison1, &ComparisonPage::PairChosen, this, [this](int rear, int front) {
    AsOneChange([&] {
      ComboBox1->setCurrentIndex(rear);
      ComboBox2->setCurrentIndex(front);
    });
    PageControl1->setCurrentWidget(TabSheet1);
  });
  for (QLineEdit* input : {Edit1, Edit2}) {
    connect(input, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    input->installEventFilter(this);
  }

  connect(Edit5, &QLineEdit::textChanged, this, [this] { ShowModulusRefusal(); });

  // Any change of an input tells whether the result still belongs to them.
  designControls_.ConnectChanges(this, [this] { FollowInputs(); });
}

void TMavrenForm::FormCreate() {
  QGuiApplication::setApplicationDisplayName(windowTitle());
  PageControl1->setCurrentWidget(TabSheet1);
  for (QTableWidget* grid : {StringGrid1, StringGrid2, StringGrid3}) {
    SetGridCell(grid, 0, 0, ui_texts::kGridDiameterTitle);
    SetGridCell(grid, 0, 1, ui_texts::kGridStiffnessTitle);
  }
  for (int column = 1; column <= 3; ++column) {
    const QString diameter = QString::fromStdString(kord::IntToStr(column * 50));
    for (QTableWidget* grid : {StringGrid1, StringGrid2, StringGrid3}) SetGridCell(grid, column, 0, diameter);
  }
  // The window starts with the start-up design, whatever the form holds.
  AsOneChange([this] {
    ShowDesign(kord::Design{});
    LoadBearingFile();
    designFiles_->ShowTitle();
  });
}

void TMavrenForm::LoadBearingFile() {
  // The desktop launcher starts the program even when it could not prepare
  // the working folder that holds the data, so that its reason shows here.
  const QString launchFailure = qEnvironmentVariable(kLaunchFailureVariable);
  if (!launchFailure.isEmpty()) {
    EndStartUp(ui_texts::kLaunchFailure.arg(launchFailure));
    return;
  }
  kord::StampedBearingFile file;
  try {
    file = kord::ReadStampedBearingFile();
  } catch (const kord::EInOutError& error) {
    EndStartUp(ui_texts::kDataFileFailure.arg(QString::fromLatin1(kord::kBearingFileName),
                                              QString::fromStdString(error.Message())));
    return;
  }
  bearingData_->ShowFile(file);
}

// Started from the desktop menu the program has no terminal: the reason goes
// to the error box as well as to standard error. The window never shows.
void TMavrenForm::EndStartUp(const QString& message) {
  std::cerr << message.toStdString() << std::endl;
  ShowErrorBox(nullptr, message);
  terminationRequested_ = true;
}

kord::Design TMavrenForm::CurrentDesign() const { return designControls_.Read(); }

// setText, not clear(): clear() is an edit that Undo takes back, and the
// fields' context menus would then bring back the form's stored texts.
void TMavrenForm::ShowDesign(const kord::Design& design) {
  designControls_.Show(design);
  staleResult_->Forget();
  shownResult_.reset();
  for (QLineEdit* result : {Edit3, Edit4}) result->setText(QString());
}

// An opened design's result is its inputs' until one changes; its analysis
// shows at once, calculated from the file alone (nothing is written).
void TMavrenForm::ShowSavedResult(const kord::DesignDocument& document) {
  if (!document.result) return;
  const kord::Design& design = document.design;
  kord::DesignOutcome outcome;
  try {
    const auto number = [](const std::string& text) {
      return kord::ParseNumber(kord::WithDecimalSeparator(text, kord::DecimalSeparator).value_or(text));
    };
    outcome.J = number(design.stiffness);
    outcome.Eps = number(design.precision);
    outcome.diameter = number(document.result->diameter);
  } catch (const kord::Error&) {
    return;  // a result no run of these inputs gives: shown as none
  }
  outcome.ending = kord::RunEnding::kCompleted;
  outcome.selectionsAtEnd = kord::SelectionsSeen(kord::DesignSelections(design));
  Edit3->setText(QString::fromStdString(document.result->diameter));
  Edit4->setText(QString::fromStdString(document.result->iterations));
  shownResult_ = document.result;
  staleResult_->Remember(design);
  analysis_->ShowRun(design, outcome, true);
}

void TMavrenForm::AsOneChange(const std::function<void()>& change) {
  ++heldChanges_;
  try {
    change();
  } catch (...) {
    --heldChanges_;
    FollowInputs();  // whatever of the change was made
    throw;
  }
  --heldChanges_;
  FollowInputs();
}

void TMavrenForm::FollowInputs() {
  if (heldChanges_ > 0) return;
  const kord::Design current = CurrentDesign();
  staleResult_->Follow(current);
  designFiles_->Follow(current);
  emit DesignChanged();
}

std::optional<kord::DesignResult> TMavrenForm::ShownResult() const {
  if (staleResult_->IsStale()) return std::nullopt;
  return shownResult_;
}

void TMavrenForm::RunGuardedCommand() {
  RunHandler(this, [this] { RunActExecute(); });
  if (closeAfterRun_ && !calculating_) close();
}

void TMavrenForm::RunActExecute() {
  kord::StopRequested = 0;
  // Executed while a run is on the stack (its progress report lets commands
  // run): Stop, whatever the caption says. A Stop handled earlier in the same
  // batch of events has already set it back to "Расчет", and a run started
  // here would reset the stop and compute inside the stopped one.
  if (calculating_ || RunAct->text() != ui_texts::kRunCaption) {
    RunAct->setText(ui_texts::kRunCaption);
    kord::StopRequested = 1;
    return;
  }

  // Shows the reports at most once a frame; Finish puts the last one on
  // screen however the solver ends.
  WindowProgress progress(Edit4, statusLabel_, ClearAct, progressClock_);
  RunMoments reports(
      progress, [this] { ShowRunStarting(); },
      [this](const kord::Tabulation& tabulation) { chartPage_->ShowCurve(tabulation); });
  const kord::Design design = CurrentDesign();
  kord::DesignOutcome outcome;
  try {
    // The run reads the selections live from the window's controls, so that
    // a list changed between two iterations counts from the next one.
    outcome = kord::RunDesign(design, selections_, reports);
  } catch (...) {  // not the program's own error: out of memory
    if (calculating_) ShowRunEnded(progress);
    throw;
  }
  ShowOutcome(design, outcome, progress);
}

// The inputs are read and there is something to calculate.
void TMavrenForm::ShowRunStarting() {
  EndStatusNotice(this);  // the progress reports must show
  Edit3->clear();
  staleResult_->Forget();
  shownResult_.reset();
  ClearAct->setEnabled(false);
  AllowAnotherDesign(false);
  RunAct->setText(ui_texts::kStopCaption);
  calculating_ = true;
  chartPage_->ShowNoCurve();  // an unfinished table is no curve
  analysis_->ShowNone(ui_texts::kAnalysisRunning);
}

// Nothing runs any more: the command must say so before an error shows.
void TMavrenForm::ShowRunEnded(WindowProgress& progress) {
  progress.Finish();
  calculating_ = false;
  ReturnToIdle();
}

void TMavrenForm::ShowOutcome(const kord::Design& design, const kord::DesignOutcome& outcome,
                              WindowProgress& progress) {
  if (outcome.ending != kord::RunEnding::kCompleted) analysis_->ShowNone(ui_texts::kAnalysisNotCompleted);
  if (!outcome.started) {
    if (outcome.ending == kord::RunEnding::kFailed) throw kord::Error(outcome.message);  // a text is no number
    Edit3->clear();                                                                      // J or Eps is 0: nothing to do
    staleResult_->Forget();
    return;
  }
  progress.Finish();
  calculating_ = false;
  if (outcome.ending == kord::RunEnding::kStopped) {
    ClearAct->setEnabled(true);  // the Stop has already set the caption back
    AllowAnotherDesign(true);
    return;
  }
  if (outcome.ending == kord::RunEnding::kFailed) {
    ReturnToIdle();  // nothing runs any more: the command must say so before the error shows
    throw kord::Error(outcome.message);
  }
  Edit3->setText(QString::fromStdString(outcome.diameterText));
  chartPage_->ShowResult(outcome.diameter, Edit3->text());
  Comparison1->ShowComparison(outcome.comparison, QString::fromStdString(outcome.stiffnessText),
                              QString::fromStdString(outcome.precisionText));
  analysis_->ShowRun(design, outcome);
  kord::CalculationRecord record =
      kord::RecordOfRun(design, outcome, WindowCaptions(*this), std::chrono::system_clock::now());
  analysis_->Record(record);
  reports_->Remember(std::move(record));
  SetStatusText(QString());
  staleResult_->Remember(CurrentDesign());
  shownResult_ = kord::DesignResult{outcome.diameterText, outcome.iterationsText};
  ReturnToIdle();
  ShowStatusNotice(this, ui_texts::kRunFinishedNotice);
}

void TMavrenForm::BuildShownPage() {
  QWidget* shown = PageControl1->currentWidget();
  if (shown == TabSheet4) chartPage_->Build();
  if (shown == TabSheet6) BuildAnalysisPage();
}

void TMavrenForm::BuildAnalysisPage() {
  if (analysisPage_) return;
  analysisPage_ = new AnalysisPage(*analysis_, ExportCsvAct, TabSheet6);
  TabSheet6->layout()->addWidget(analysisPage_);
  analysisPage_->show();
}

void TMavrenForm::ReturnToIdle() {
  RunAct->setText(ui_texts::kRunCaption);
  ClearAct->setEnabled(true);
  AllowAnotherDesign(true);
}

// While a run is on the stack, no other design may take the controls: the
// run would go on with half of one and half of the other.
void TMavrenForm::AllowAnotherDesign(bool allowed) {
  for (QAction* command : {NewAct, OpenAct, miRecent->menuAction()}) command->setEnabled(allowed);
}

void TMavrenForm::ClearActExecute() {
  SetStatusText(ui_texts::kClearingStatus);
  QCoreApplication::processEvents();  // paint the status text before the fields change
  staleResult_->Forget();             // before the fields change: nothing of a result is left
  shownResult_.reset();
  for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4}) field->setText(QString());
  // Qt would give the focus to Edit1 on a hidden page too, and the next key
  // strokes would go to a field nobody sees: from another page the focus
  // stays where it is. The Clear itself always completes.
  if (Edit1->isVisible()) Edit1->setFocus();
  ClearAct->setEnabled(false);
  SetStatusText(QString());
}

void TMavrenForm::Edit2KeyPress(QLineEdit* sender, QChar& key) {
  const QChar separator = QLatin1Char(kord::DecimalSeparator);
  const bool allowed = key == QChar(8) || (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == separator;
  if (!allowed) {
    key = QChar();
    MessageBeep(kBeepRefusedChar);
    return;
  }
  if (key == separator && sender->text().contains(separator)) {
    key = QChar();
    MessageBeep(kBeepOk);
    return;
  }
  if (key == separator && sender->text().isEmpty()) {
    sender->setText(QStringLiteral("0") + separator);
    sender->setCursorPosition(2);
    key = QChar();
  }
}

void TMavrenForm::Edit2Change() {
  ClearAct->setEnabled(true);
  RunAct->setEnabled(true);
}

// E is refused beside its field, in the window's language, as it is typed.
void TMavrenForm::ShowModulusRefusal() {
  const std::optional<std::string> refusal = kord::ElasticModulusRefusal(Edit5->text().toStdString());
  ModulusRefusal->setText(refusal ? QString::fromStdString(*refusal) : QString());
  ModulusRefusal->setVisible(refusal.has_value());
}

void TMavrenForm::miExitClick() { close(); }

void TMavrenForm::miAboutClick() {
  if (!AboutBox) AboutBox = new TAboutBox(this);
  CenterOnScreen(AboutBox);
  AboutBox->exec();
}

void TMavrenForm::OpenDesignFile(const QString& path) { designFiles_->OpenFile(path, false); }

QString TMavrenForm::StatusText() const { return statusLabel_->text(); }

void TMavrenForm::SetStatusText(const QString& text) {
  EndStatusNotice(this);  // the new text is what the bar must show
  statusLabel_->setText(text);
}

bool TMavrenForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == Edit1 || watched == Edit2)) {
    QChar key;
    if (!TypedCharacter(static_cast<QKeyEvent*>(event), &key)) return false;
    Edit2KeyPress(static_cast<QLineEdit*>(watched), key);
    return key.isNull();  // a swallowed key stroke never reaches the field
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMavrenForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    ReadDecimalSeparatorFromSystem();
    chartPage_->FollowDecimalSeparator();
    if (analysisPage_) analysisPage_->FollowDecimalSeparator();
    analysis_->FollowDecimalSeparator();
    ShowModulusRefusal();
  }
  QMainWindow::changeEvent(event);
}

// Closing during a run stops it first; the window closes once the running
// command has returned, so the calculation never goes on without it. An
// unsaved design and unsaved bearing data are offered for saving first.
void TMavrenForm::closeEvent(QCloseEvent* event) {
  if (calculating_) {
    RunAct->setText(ui_texts::kRunCaption);
    kord::StopRequested = 1;
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  if (!designFiles_->MaybeSave()) {
    event->ignore();
    return;
  }
  RememberWindowPlace(*this, *PageControl1);
  QMainWindow::closeEvent(event);
}
