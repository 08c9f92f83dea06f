#include "ui/pages/analysis/analysis_export.h"

#include <QDir>
#include <QFile>

#include "analysis/analysis_rows.h"
#include "io/replace_file.h"
#include "ui/common/file_error_reason.h"
#include "ui/common/save_file_dialog.h"
#include "ui/common/status_notice.h"
#include "ui/common/texts.h"

void ExportAnalysisCsv(QWidget* window, const kord::DesignAnalysis& analysis) {
  // The text is made before the dialog: what is written is what was shown
  // when the command was given.
  const std::string text = kord::AnalysisCsvText(analysis);
  const QString path = AskAnalysisFileName(window, QDir::current().absoluteFilePath(ui_texts::kAnalysisFileName));
  if (path.isEmpty()) return;
  try {
    kord::ReplaceFileWith(QFile::encodeName(path).toStdString(), text);
  } catch (const kord::Error& e) {
    throw kord::Error(
        ui_texts::kAnalysisSaveFailed.arg(QDir::toNativeSeparators(path), FileErrorReason(e)).toStdString());
  }
  ShowStatusNotice(window, ui_texts::kAnalysisExportedNotice.arg(QDir::toNativeSeparators(path)));
}
