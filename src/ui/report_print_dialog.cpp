#include "ui/report_print_dialog.h"

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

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

// Before it accepts, Qt's dialog tries the output file by opening it for
// writing, which waits for ever on a FIFO with no reader. Such a name goes
// through unopened: the report is written by the safe replace, which refuses
// it with the usual file error. Every other name takes Qt's own check (a
// folder, a file that cannot be written, the question before replacing).
void PassSpecialFilesUnopened(QPrintDialog& dialog) {
  const QList<QDialogButtonBox*> boxes = dialog.findChildren<QDialogButtonBox*>();
  auto* const file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (boxes.size() != 1 || !file || dialog.metaObject()->indexOfMethod("_q_checkFields()") < 0) return;
  QDialogButtonBox* const buttons = boxes.constFirst();
  QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file] {
    if (file->isEnabled() && NamesSpecialFile(file->text())) {
      dialog.accept();
    } else {
      QMetaObject::invokeMethod(&dialog, "_q_checkFields");
    }
  });
}

}  // namespace

bool AskPrintSettings(QWidget* parent, QPrinter& printer) {
  if (Asker()) return Asker()(printer);
  QPrintDialog dialog(&printer, parent);
  PassSpecialFilesUnopened(dialog);
  return dialog.exec() == QDialog::Accepted;
}

void SetPrintSettingsAsker(std::function<bool(QPrinter&)> asker) { Asker() = std::move(asker); }
