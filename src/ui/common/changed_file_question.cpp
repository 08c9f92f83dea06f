/*
 * Asks in a modal warning box what to do about the file and turns the clicked button into an
 * answer. Anything other than an explicit replace or reload counts as keeping.
 */
#include "ui/common/changed_file_question.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/common/texts.h"

ChangedFileAnswer AskAboutChangedFile(QWidget* parent, const QString& question, bool removed) {
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString(), QMessageBox::NoButton,
                  parent);
  box.setTextFormat(Qt::PlainText);
  box.setText(question);
  QPushButton* replace =
      box.addButton(removed ? ui_texts::kCreateFileAgain : ui_texts::kReplaceFile, QMessageBox::AcceptRole);
  QPushButton* reload = removed ? nullptr : box.addButton(ui_texts::kReloadFromFile, QMessageBox::ResetRole);
  QPushButton* keep = box.addButton(ui_texts::kCancel, QMessageBox::RejectRole);
  // Enter and Esc both land on the cancelling button, so a hasty key press overwrites nothing.
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.setAccessibleDescription(box.text());
  box.exec();
  if (box.clickedButton() == replace) return ChangedFileAnswer::kReplace;
  // The null test matters for a removed file: without it, a null clickedButton() would equal the
  // absent button and read as a reload.
  if (reload && box.clickedButton() == reload) return ChangedFileAnswer::kReload;
  return ChangedFileAnswer::kKeep;
}
