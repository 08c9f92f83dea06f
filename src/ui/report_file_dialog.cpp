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
  // The dialog asks before it lets an existing file be replaced.
  return QFileDialog::getSaveFileName(parent, ui_texts::kReportSaveCaption, suggested, ui_texts::kReportFileFilter);
}

void SetReportFileNameAsker(std::function<QString(const QString&)> asker) { Asker() = std::move(asker); }
