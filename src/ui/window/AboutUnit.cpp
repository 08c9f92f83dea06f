#include "ui/window/AboutUnit.h"

#include <QKeyEvent>
#include <algorithm>

#include "program_version.h"
#include "ui/common/shell_open.h"
#include "ui/common/texts.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
  setupUi(this);
  Version->setText(ui_texts::kAboutVersion.arg(QLatin1String(kord::kProgramVersion)));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // The links in the desktop's colour for links, whatever palette comes.
  for (QLabel* link : {Label1, Label2}) link->setForegroundRole(QPalette::Link);
  // The size the dialog has always had, or what its texts need in another
  // style or font; it is never narrower than that, and the wrapped texts set
  // the height for the width.
  const int width = std::max(300, minimumSizeHint().width());
  setMinimumSize(width, heightForWidth(width));
  resize(width, std::max(238, heightForWidth(width)));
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
