#include "ui/MainUnit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>
#include <iostream>

#include "io/bearing_file.h"
#include "io/io_error.h"
#include "io/tabulation_file.h"
#include "model/arrangement_comparison.h"
#include "model/bearing_table.h"
#include "model/solvers.h"
#include "number/number_text.h"
#include "ui/AboutUnit.h"
#include "ui/action_button.h"
#include "ui/bearing_data_editor.h"
#include "ui/button_ids.h"
#include "ui/compact_tabs.h"
#include "ui/cp1251_text.h"
#include "ui/decimal_separator_sync.h"
#include "ui/error_box.h"
#include "ui/message_beep.h"
#include "ui/program_icon.h"
#include "ui/string_grid.h"
#include "ui/texts.h"
#include "ui/typed_character.h"
#include "ui/window_progress.h"

TMavrenForm* MavrenForm = nullptr;

namespace {

kord::Extended ParseText(const QString& text) { return kord::ParseNumber(text.toStdString()); }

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

TMavrenForm::TMavrenForm(QWidget* parent)
    : QMainWindow(parent), selections_(*this) {
  RegisterResources();
  MavrenForm = this;
  setupUi(this);
  CompleteForm();
  ConnectCommands();
  RunHandler(this, [this] { FormCreate(); });
  CenterOnScreen(this);
}

TMavrenForm::~TMavrenForm() {
  if (MavrenForm == this) MavrenForm = nullptr;
}

// What the form file cannot say: the fixed size with the menu bar on top, the
// simple-text status panel, the close glyph, read-only field colours, the
// grids' look, the ids its choices' buttons carry, and the bore list's text
// with no item selected.
void TMavrenForm::CompleteForm() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(ProgramIcon());

  statusLabel_ = new QLabel(StatusBar1);
  statusLabel_->setObjectName(QStringLiteral("SimpleText"));
  StatusBar1->addWidget(statusLabel_, 1);
  StatusBar1->setFixedHeight(19);
  setFixedSize(355, MainMenu1->sizeHint().height() + 303);

  ShowCloseGlyph(BitBtn1);
  for (QLineEdit* result : {Edit3, Edit4}) {
    QPalette palette = result->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    result->setPalette(palette);
  }
  for (QTableWidget* grid : {StringGrid1, StringGrid2, StringGrid3}) StyleAsStringGrid(grid);
  bearingData_ = new BearingDataEditor({{StringGrid1, StringGrid2, StringGrid3}, Label12, EditDataAct, SaveDataAct,
                                        RevertDataAct, PageControl1, TabSheet2},
                                       this);
  for (QButtonGroup* choice : {RadioGroup1Buttons, RadioGroup2Buttons}) TakeButtonIdsFromForm(choice);
  // Should the tabs still not fit (another font), the tab bar scrolls them
  // with two arrow buttons. The arrow keys on the tab bar already reach every
  // page; the buttons are for the mouse and stay out of the Tab order.
  MakeTabsCompact(PageControl1->tabBar());
  for (QToolButton* arrow : PageControl1->tabBar()->findChildren<QToolButton*>()) arrow->setFocusPolicy(Qt::NoFocus);

  QStringList rearNames, frontNames;
  for (int i = 0; i < ComboBox1->count(); ++i) rearNames << ComboBox1->itemText(i);
  for (int i = 0; i < ComboBox2->count(); ++i) frontNames << ComboBox2->itemText(i);
  Comparison1->SetArrangementNames(rearNames, frontNames);
  Comparison1->MarkPair(ComboBox1->currentIndex(), ComboBox2->currentIndex());

  ComboBox3->setCurrentIndex(-1);
  ComboBox3->setEditText(QStringLiteral("0"));

  // Qt names a line edit by the label whose buddy it is, and a drop-down
  // list, on Linux, through that label's "labelled by" relation. A grid
  // answers only to its accessible name, and the text field inside the
  // editable bore list to nothing, so they take the text of the same label.
  for (QLabel* caption : {Label1, Label2, Label3}) caption->buddy()->setAccessibleName(caption->text());
  ComboBox3->lineEdit()->setAccessibleName(Label7->text());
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
  connect(SaveDataAct, &QAction::triggered, this,
          [this] { RunHandler(this, [this] { bearingData_->SaveDataActExecute(); }); });
  connect(RevertDataAct, &QAction::triggered, this, [this] { bearingData_->RevertDataActExecute(); });
  connect(miExit, &QAction::triggered, this, [this] { miExitClick(); });
  connect(miAbout, &QAction::triggered, this, [this] { RunHandler(this, [this] { miAboutClick(); }); });
  connect(ReportAct, &QAction::triggered, this, [this] { RunHandler(this, [this] { ReportActExecute(); }); });
  connect(PrintAct, &QAction::triggered, this, [this] { RunHandler(this, [this] { PrintActExecute(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  for (QComboBox* arrangement : {ComboBox1, ComboBox2}) {
    connect(arrangement, &QComboBox::currentIndexChanged, this,
            [this] { Comparison1->MarkPair(ComboBox1->currentIndex(), ComboBox2->currentIndex()); });
  }
  connect(Comparison1, &ComparisonPage::PairChosen, this, [this](int rear, int front) {
    ComboBox1->setCurrentIndex(rear);
    ComboBox2->setCurrentIndex(front);
    PageControl1->setCurrentWidget(TabSheet1);
  });
  for (QLineEdit* input : {Edit1, Edit2}) {
    connect(input, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    input->installEventFilter(this);
  }
}

void TMavrenForm::FormCreate() {
  QGuiApplication::setApplicationDisplayName(MavrenForm->windowTitle());
  // setText, not clear(): clear() is an edit that Undo takes back, and the
  // fields' context menus would then bring back the form's stored texts.
  for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4}) field->setText(QString());
  ComboBox1->setCurrentIndex(2);
  ComboBox2->setCurrentIndex(3);
  PageControl1->setCurrentWidget(TabSheet1);
  for (QTableWidget* grid : {StringGrid1, StringGrid2, StringGrid3}) {
    SetGridCell(grid, 0, 0, ui_texts::kGridDiameterTitle);
    SetGridCell(grid, 0, 1, ui_texts::kGridStiffnessTitle);
  }
  for (int column = 1; column <= 3; ++column) {
    const QString diameter = QString::fromStdString(kord::IntToStr(column * 50));
    for (QTableWidget* grid : {StringGrid1, StringGrid2, StringGrid3}) SetGridCell(grid, column, 0, diameter);
  }
  LoadBearingFile();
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

void TMavrenForm::CopyGridsToBearingTable() {
  const QTableWidget* grids[] = {StringGrid1, StringGrid2, StringGrid3};
  for (int type = 1; type <= 3; ++type) {
    kord::TBearingPoints& points = kord::BearingType(type);
    for (int column = 1; column <= 3; ++column) {
      kord::SampleDiameter(points, column) = ParseText(GridCell(grids[type - 1], column, 0));
      kord::SampleStiffness(points, column) = ParseText(GridCell(grids[type - 1], column, 1));
    }
  }
}

void TMavrenForm::RunGuardedCommand() {
  RunHandler(this, [this] { RunActExecute(); });
  if (closeAfterRun_ && !calculating_) close();
}

void TMavrenForm::RunActExecute() {
  kord::StopRequested = 0;
  kord::Extended result = 0;
  // Executed while a run is on the stack (its progress report lets commands
  // run): Stop, whatever the caption says. A Stop handled earlier in the same
  // batch of events has already set it back to "Расчет", and a run started
  // here would reset the stop and compute inside the stopped one.
  if (calculating_ || RunAct->text() != ui_texts::kRunCaption) {
    RunAct->setText(ui_texts::kRunCaption);
    kord::StopRequested = 1;
    return;
  }

  CopyGridsToBearingTable();
  const kord::Extended J = ParseText(Edit1->text());
  const kord::Extended Eps = ParseText(Edit2->text());
  Edit3->clear();
  if (J == 0 || Eps == 0) return;

  ClearAct->setEnabled(false);
  RunAct->setText(ui_texts::kStopCaption);
  calculating_ = true;
  kord::CalculationRecord record;
  RecordInputs(record);
  // Shows the reports at most once a frame; Finish puts the last one on
  // screen however the solver ends.
  WindowProgress progress(Edit4, statusLabel_, ClearAct, progressClock_);
  try {
    Chart1->ShowNoCurve();  // an unfinished table is no curve
    record.tabulation = kord::WriteTabulationFile(selections_, J);
    Chart1->ShowCurve(record.tabulation);
    switch (RadioGroup2Buttons->checkedId()) {
      case kord::kBisection:
        result = kord::SolveBisection(selections_, progress, J, Eps);
        break;
      case kord::kSimpleIteration:
        result = kord::SolveSimpleIteration(selections_, progress, J, Eps);
        break;
      default:
        break;
    }
    progress.Finish();
  } catch (...) {
    progress.Finish();
    calculating_ = false;
    ReturnToIdle();  // nothing runs any more: the command must say so before the error shows
    throw;
  }
  calculating_ = false;

  if (kord::StopRequested == 1) {
    ClearAct->setEnabled(true);
    return;
  }
  Edit3->setText(QString::fromStdString(kord::FormatNumber(result)));
  Chart1->ShowResult(result, Edit3->text());
  // Every arrangement for the same run, once its own steps are done.
  const std::vector<kord::ArrangementOutcome> comparison = kord::CompareArrangements(selections_, J, Eps);
  Comparison1->ShowComparison(comparison, QString::fromStdString(kord::FormatNumber(J)),
                              QString::fromStdString(kord::FormatNumber(Eps)));
  RecordCompletion(record, J, Eps, result, comparison);
  lastCalculation_ = std::move(record);
  ReportAct->setEnabled(true);
  PrintAct->setEnabled(true);
  SetStatusText(QString());
  ReturnToIdle();
}

void TMavrenForm::ReturnToIdle() {
  RunAct->setText(ui_texts::kRunCaption);
  ClearAct->setEnabled(true);
}

void TMavrenForm::ClearActExecute() {
  SetStatusText(ui_texts::kClearingStatus);
  QCoreApplication::processEvents();  // paint the status text before the fields change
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

void TMavrenForm::miExitClick() { close(); }

void TMavrenForm::miAboutClick() {
  if (!AboutBox) AboutBox = new TAboutBox(this);
  CenterOnScreen(AboutBox);
  AboutBox->exec();
}

QString TMavrenForm::StatusText() const { return statusLabel_->text(); }

void TMavrenForm::SetStatusText(const QString& text) { statusLabel_->setText(text); }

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
    Chart1->FollowDecimalSeparator();
  }
  QMainWindow::changeEvent(event);
}

// Closing during a run stops it first; the window closes once the running
// command has returned, so the calculation never goes on without it. Unsaved
// bearing data is offered for saving first.
void TMavrenForm::closeEvent(QCloseEvent* event) {
  if (calculating_) {
    RunAct->setText(ui_texts::kRunCaption);
    kord::StopRequested = 1;
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  if (!bearingData_->ConfirmClose(this)) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}
