#include "ui/AboutUnit.h"

#include <QKeyEvent>
#include <algorithm>

#include "ui/shell_open.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
  setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(300, 238);
  for (QLabel* label : {Version, Copyright, Label1, Label2}) label->adjustSize();
  // The two links share a line; a long address pushes the second one right.
  Label2->move(std::max(Label2->x(), Label1->geometry().right() + 8), Label2->y());
  for (QLabel* link : {Label1, Label2}) link->installEventFilter(this);
  // Only OK takes the focus and no label can be reached with Tab: everything
  // the panel says is also the dialog's description, so a screen reader or a
  // test tool reads it on the dialog itself.
  QStringList texts;
  for (const QLabel* label : {ProductName, Version, Copyright, Label1, Label2, Comments}) texts << label->text();
  setAccessibleDescription(texts.join(QLatin1Char('\n')));
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(this, &QObject::destroyed, [] { AboutBox = nullptr; });
}

void TAboutBox::Label1DblClick(QLabel* sender) {
  QString target;
  if (sender->text().contains(QLatin1Char('@'))) target = QStringLiteral("mailto:");
  target += sender->text();
  ShellOpen(target);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && (watched == Label1 || watched == Label2)) {
    Label1DblClick(static_cast<QLabel*>(watched));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Esc does not close the dialog; only OK, Enter and the close box do.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
