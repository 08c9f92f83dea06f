#include "ui/analysis_file_dialog.h"

#include <QFileDialog>

#include "ui/texts.h"

namespace {
std::function<QString(const QString&)>& Asker() {
  static std::function<QString(const QString&)> asker;
  return asker;
}
}  // namespace

QString AskAnalysisFileName(QWidget* parent, const QString& suggested) {
  if (Asker()) return Asker()(suggested);
  // `suggested` names the folder to open and the file to propose; a name
  // typed without an extension gets ".csv", and the dialog asks before an
  // existing file is replaced.
  QFileDialog dialog(parent, ui_texts::kAnalysisSaveCaption, suggested, ui_texts::kAnalysisFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

void SetAnalysisFileNameAsker(std::function<QString(const QString&)> asker) { Asker() = std::move(asker); }
