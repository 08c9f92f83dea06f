#include "ui/common/save_file_dialog.h"

#include <QFileDialog>

#include "ui/common/overwrite_asking_dialog.h"
#include "ui/common/texts.h"

namespace {

struct SavedFile {
  const QString& caption;
  const QString& filter;
  QString suffix;
  SaveFileAsker asker;  // a test's answer instead of the dialog
};

SavedFile& Report() {
  static SavedFile file{ui_texts::kReportSaveCaption, ui_texts::kReportFileFilter, QStringLiteral("pdf"), {}};
  return file;
}

SavedFile& AnalysisTables() {
  static SavedFile file{ui_texts::kAnalysisSaveCaption, ui_texts::kAnalysisFileFilter, QStringLiteral("csv"), {}};
  return file;
}

QString Ask(const SavedFile& file, QWidget* parent, const QString& suggested) {
  if (file.asker) return file.asker(suggested);
  SaveFileDialog dialog(parent, file.caption, suggested, file.filter);
  // A name typed without an extension gets the file's own, as viewers
  // expect; the program asks before an existing file is replaced, under the
  // name as completed.
  dialog.setDefaultSuffix(file.suffix);
  return dialog.Ask();
}

}  // namespace

QString AskReportFileName(QWidget* parent, const QString& suggested) { return Ask(Report(), parent, suggested); }

QString AskAnalysisFileName(QWidget* parent, const QString& suggested) {
  return Ask(AnalysisTables(), parent, suggested);
}

void SetReportFileNameAsker(SaveFileAsker asker) { Report().asker = std::move(asker); }

void SetAnalysisFileNameAsker(SaveFileAsker asker) { AnalysisTables().asker = std::move(asker); }
