#include "ui/design_file_dialog.h"

#include <QFileDialog>

#include "ui/texts.h"

namespace {
std::function<QString(DesignFileQuestion, const QString&)>& Asker() {
  static std::function<QString(DesignFileQuestion, const QString&)> asker;
  return asker;
}
}  // namespace

QString AskDesignFileName(QWidget* parent, DesignFileQuestion question, const QString& start) {
  if (Asker()) return Asker()(question, start);
  const bool save = question == DesignFileQuestion::kSave;
  QFileDialog dialog(parent, save ? ui_texts::kDesignSaveCaption : ui_texts::kDesignOpenCaption, start,
                     ui_texts::kDesignFileFilter);
  if (save) {
    // A name typed without an extension gets ours, so that the desktop knows
    // the file; the dialog asks before an existing file is replaced.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kordmavren"));
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

void SetDesignFileNameAsker(std::function<QString(DesignFileQuestion, const QString&)> asker) {
  Asker() = std::move(asker);
}
