#include "ui/documents/design_file_dialog.h"

#include <QFileDialog>

#include "ui/common/overwrite_asking_dialog.h"
#include "ui/common/texts.h"

namespace {
std::function<QString(DesignFileQuestion, const QString&)>& Asker() {
  static std::function<QString(DesignFileQuestion, const QString&)> asker;
  return asker;
}
}  // namespace

QString AskDesignFileName(QWidget* parent, DesignFileQuestion question, const QString& start) {
  if (Asker()) return Asker()(question, start);
  if (question == DesignFileQuestion::kSave) {
    SaveFileDialog dialog(parent, ui_texts::kDesignSaveCaption, start, ui_texts::kDesignFileFilter);
    // A name typed without an extension gets ours, so that the desktop knows
    // the file; the program asks before an existing file is replaced.
    dialog.setDefaultSuffix(QStringLiteral("kordmavren"));
    return dialog.Ask();
  }
  QFileDialog dialog(parent, ui_texts::kDesignOpenCaption, start, ui_texts::kDesignFileFilter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

void SetDesignFileNameAsker(std::function<QString(DesignFileQuestion, const QString&)> asker) {
  Asker() = std::move(asker);
}
