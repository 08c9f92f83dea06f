#include "ui/common/overwrite_asking_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/common/texts.h"

bool MayReplaceExistingFile(QWidget* parent, const QString& path) {
  // A link that points nowhere is a name taken too: saving writes through it.
  const QFileInfo file(path);
  if (!file.exists() && !file.isSymLink()) return true;
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString(),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setTextFormat(Qt::PlainText);
  box.setText(ui_texts::kReplaceExistingQuestion.arg(QDir::toNativeSeparators(path)));
  box.button(QMessageBox::Yes)->setText(ui_texts::kReplaceFile);
  box.button(QMessageBox::No)->setText(ui_texts::kCancel);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  box.setAccessibleDescription(box.text());
  return box.exec() == QMessageBox::Yes;
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter)
    : QFileDialog(parent, caption, start, filter) {
  setAcceptMode(QFileDialog::AcceptSave);
  setOption(QFileDialog::DontConfirmOverwrite);
}

void SaveFileDialog::accept() {
  // A platform's own dialog has closed already when it reports its choice:
  // Ask() puts the question then. A folder's name opens the folder.
  const QStringList chosen = selectedFiles();
  if (isVisible() && !chosen.isEmpty() && !QFileInfo(chosen.constFirst()).isDir()) {
    if (!MayReplaceExistingFile(this, chosen.constFirst())) return;
    agreed_ = chosen.constFirst();
  }
  QFileDialog::accept();
}

QString SaveFileDialog::Ask() {
  for (;;) {
    agreed_.clear();
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return QString();
    const QString path = selectedFiles().constFirst();
    if (path == agreed_ || MayReplaceExistingFile(parentWidget(), path)) return path;
    selectFile(path);  // opens again, with the name there to change
  }
}
