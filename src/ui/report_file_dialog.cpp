#include "ui/report_file_dialog.h"

#include <QFileDialog>

#include "ui/texts.h"

namespace {
std::function<QString(const QString&)>& Asker() {
  static std::function<QString(const QString&)> asker;
  return asker;
}
}  // namespace

QString AskReportFileName(QWidget* parent, const QString& suggested) {
  if (Asker()) return Asker()(suggested);
  // `suggested` names the folder to open and the file to propose.
  QFileDialog dialog(parent, ui_texts::kReportSaveCaption, suggested, ui_texts::kReportFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets ".pdf", as viewers expect; the
  // dialog asks before it lets an existing file be replaced, under the name
  // as completed.
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

void SetReportFileNameAsker(std::function<QString(const QString&)> asker) { Asker() = std::move(asker); }
