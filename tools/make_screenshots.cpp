// Drives the real window through the states README.md shows and saves a
// picture of each: the pages, the bearing data being changed, a finished run with its curve and its
// comparison of arrangements and analysis, its calculation report (KordMavren.pdf in the
// working folder, which `make screenshots` renders), the «Файл» menu, the
// question before unsaved work is lost, a stopped run,
// an error box and the About dialog, and the window enlarged. Run it in a
// folder that holds KordMavren.con, under a display (xvfb-run) or the
// offscreen platform; arguments: the output folder, then `--english` for the
// window in English, or `--prefix NAME` for a few pictures under the desktop's
// own theme, named NAME-....

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "number/number_text.h"
#include "ui/common/save_file_dialog.h"
#include "ui/documents/design_file_dialog.h"
#include "ui/pages/analysis/analysis_page.h"
#include "ui/pages/bearings/string_grid.h"
#include "ui/settings/program_settings.h"
#include "ui/window/MainUnit.h"
#include "ui/window/window_language.h"

namespace {

QString outputDir;

void Save(QWidget* widget, const QString& name) {
  widget->grab().save(QDir(outputDir).filePath(name + QStringLiteral(".png")));
}

// Runs `open`, which shows a modal dialog; grabs the dialog once it is up and
// closes it with `close`.
void GrabModal(const std::function<void()>& open, const QString& name, const std::function<void(QWidget*)>& close) {
  QTimer::singleShot(200, [name, close] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    Save(dialog, name);
    close(dialog);
  });
  open();
}

void Settle() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

void SavePage(TMavrenForm& form, QWidget* page, const QString& name) {
  form.PageControl1->setCurrentWidget(page);
  Settle();
  Save(&form, name);
}

void RunOnce(TMavrenForm& form) {
  form.Edit1->setText(QStringLiteral("100"));
  form.Edit2->setText(QStringLiteral("0") + QLatin1Char(kord::DecimalSeparator) + QStringLiteral("001"));
  form.RunAct->trigger();
  Settle();
}

// «Анализ» scrolled to the spindle's bending: its verdict under the
// method's term.
void SaveVerdict(TMavrenForm& form, const QString& name) {
  form.PageControl1->setCurrentWidget(form.TabSheet6);
  Settle();
  AnalysisPage* page = form.AnalysisView();
  if (!page) return;
  auto* scroll = page->findChild<QScrollArea*>();
  QWidget* table = page->Table(kord::AnalysisSection::kModulus);
  if (!scroll || !table) return;
  scroll->ensureWidgetVisible(table, 0, 0);
  Settle();
  Save(&form, name);
  scroll->ensureVisible(0, 0);
}

// A finished run, its chart and its analysis: the pictures that show a
// language or a theme.
void SaveFinishedRun(TMavrenForm& form, const QString& prefix) {
  RunOnce(form);
  Save(&form, prefix + QStringLiteral("-run-finished"));
  SavePage(form, form.TabSheet4, prefix + QStringLiteral("-page-chart"));
  SavePage(form, form.TabSheet6, prefix + QStringLiteral("-page-analysis"));
  SaveVerdict(form, prefix + QStringLiteral("-analysis-verdict"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  const QString option = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  const bool english = option == QStringLiteral("--english");
  const QString prefix =
      english ? QStringLiteral("en") : (option == QStringLiteral("--prefix") && argc > 3 ? argv[3] : QString());
  InstallTranslations(english ? UiLanguage::kEnglish : UiLanguage::kRussian);
  // The settings (recent files, size, page) are the run's own, not the user's.
  const QTemporaryDir settings;
  KeepSettingsIn(settings.path());
  kord::DecimalSeparator = english ? '.' : ',';

  TMavrenForm form;
  if (form.TerminationRequested()) return 1;
  form.show();
  Settle();
  if (!prefix.isEmpty()) {
    SaveFinishedRun(form, prefix);
    return 0;
  }

  SavePage(form, form.TabSheet2, QStringLiteral("page-bearings"));

  // The bearing data being changed: one value typed, the next in edit. Set
  // back afterwards, so that nothing is saved.
  form.EditDataAct->trigger();
  SetGridCell(form.StringGrid2, 2, 1, QStringLiteral("115"));
  form.StringGrid2->setFocus();
  form.StringGrid2->setCurrentCell(1, 3);
  form.StringGrid2->edit(form.StringGrid2->currentIndex());
  if (auto* editor = qobject_cast<QLineEdit*>(form.StringGrid2->indexWidget(form.StringGrid2->currentIndex()))) {
    editor->setText(QStringLiteral("160"));
  }
  SavePage(form, form.TabSheet2, QStringLiteral("page-bearings-edit"));
  form.RevertDataAct->trigger();
  SavePage(form, form.TabSheet3, QStringLiteral("page-methods"));
  SavePage(form, form.TabSheet1, QStringLiteral("page-main"));

  // An input the calculation cannot read.
  form.Edit1->setText(QStringLiteral("0,5,"));
  GrabModal([&] { form.RunAct->trigger(); }, QStringLiteral("error-box"),
            [](QWidget* box) { static_cast<QMessageBox*>(box)->accept(); });

  RunOnce(form);
  Save(&form, QStringLiteral("run-finished"));
  SavePage(form, form.TabSheet4, QStringLiteral("page-chart"));
  // The window enlarged: the chart takes the room.
  const QSize defaultSize = form.size();
  form.resize(960, 640);
  SavePage(form, form.TabSheet4, QStringLiteral("resized-chart"));
  SavePage(form, form.TabSheet6, QStringLiteral("resized-analysis"));
  form.resize(defaultSize);
  SavePage(form, form.TabSheet5, QStringLiteral("page-comparison"));
  // «Анализ» of that run, the whole page as it scrolls.
  form.PageControl1->setCurrentWidget(form.TabSheet6);
  Settle();
  if (AnalysisPage* page = form.AnalysisView()) {
    if (auto* scroll = page->findChild<QScrollArea*>()) Save(scroll->widget(), QStringLiteral("page-analysis"));
  }
  SaveVerdict(form, QStringLiteral("analysis-verdict"));
  // The report of that run, under the name the save dialog suggests.
  SetReportFileNameAsker([](const QString& suggested) { return suggested; });
  form.ReportAct->trigger();
  form.PageControl1->setCurrentWidget(form.TabSheet1);
  // The design saved under the name the dialog suggests, and the «Файл»
  // menu with its commands.
  SetDesignFileNameAsker([](DesignFileQuestion, const QString& start) { return start; });
  form.SaveAct->trigger();
  form.miFile->popup(form.mapToGlobal(QPoint(0, form.MainMenu1->height())));
  Settle();
  Save(form.miFile, QStringLiteral("menu-file"));
  form.miFile->hide();
  // Another stiffness typed: the result belongs to the run before.
  form.Edit1->setText(QStringLiteral("120"));
  Settle();
  Save(&form, QStringLiteral("run-stale"));
  // «Новый» with the change unsaved asks first; Отмена keeps it.
  GrabModal([&] { form.NewAct->trigger(); }, QStringLiteral("design-question"),
            [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click(); });
  form.Edit1->setText(QStringLiteral("100"));

  // A simple iteration that does not settle, stopped after a few frames.
  // At J = 5 it jitters in the last digits for ever; J = 100 would settle
  // within the few thousand iterations the window now runs in 0,1 s.
  form.RadioGroup2Item1->setChecked(true);
  form.Edit1->setText(QStringLiteral("5"));
  int reports = 0;
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    if (++reports == 3) form.RunAct->trigger();
  });
  stopper.start(50);
  form.Edit2->setText(QStringLiteral("0,0000000000000000000001"));
  form.RunAct->trigger();
  stopper.stop();
  Settle();
  Save(&form, QStringLiteral("run-stopped"));
  form.RadioGroup2Item0->setChecked(true);

  GrabModal([&] { form.miAbout->trigger(); }, QStringLiteral("about"),
            [](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  return 0;
}
