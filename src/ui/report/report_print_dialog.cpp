#include "ui/report/report_print_dialog.h"

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/common/error_box.h"
#include "ui/common/overwrite_asking_dialog.h"
#include "ui/common/texts.h"

namespace {

std::function<bool(QPrinter&)>& Asker() {
  static std::function<bool(QPrinter&)> asker;
  return asker;
}

// Something other than a regular file or a folder stands under `name`: a
// FIFO, a device, a socket, or a link to one of them.
bool NamesSpecialFile(const QString& name) {
  struct stat status;
  if (name.isEmpty() || ::stat(QFile::encodeName(name).constData(), &status) != 0) return false;
  return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// Before it accepts a file to print to, Qt's dialog tries it by opening it
// for writing, which waits for ever on a FIFO with no reader, and words its
// questions and warnings with the name as rich text, which follows an <img>
// in the name. The program checks the name itself instead: a folder is
// refused and an existing file asked about, both in plain text; a FIFO or a
// device goes through unopened, for the safe replace that writes the report
// to refuse it with the usual file error. Printing to a printer keeps Qt's
// own check of its options.
void CheckOutputFileOurselves(QPrintDialog& dialog) {
  const QList<QDialogButtonBox*> boxes = dialog.findChildren<QDialogButtonBox*>();
  auto* const file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (boxes.size() != 1 || !file || dialog.metaObject()->indexOfMethod("_q_checkFields()") < 0) return;
  QDialogButtonBox* const buttons = boxes.constFirst();
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file] {
    if (!file->isEnabled()) {
      QMetaObject::invokeMethod(&dialog, "_q_checkFields");
      return;
    }
    const QString name = file->text();
    if (QFileInfo(name).isDir()) {
      ShowErrorBox(&dialog, ui_texts::kPrintFileIsFolder.arg(QDir::toNativeSeparators(name)));
      return;
    }
    if (NamesSpecialFile(name) || MayReplaceExistingFile(&dialog, name)) dialog.accept();
  });
}

}  // namespace

bool AskPrintSettings(QWidget* parent, QPrinter& printer) {
  if (Asker()) return Asker()(printer);
  QPrintDialog dialog(&printer, parent);
  CheckOutputFileOurselves(dialog);
  return dialog.exec() == QDialog::Accepted;
}

void SetPrintSettingsAsker(std::function<bool(QPrinter&)> asker) { Asker() = std::move(asker); }
