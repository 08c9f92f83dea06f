#pragma once
// The About dialog: the program's description, version, author and two
// links that a double-click hands to the desktop.

#include <QDialog>

#include "ui_AboutUnit.h"

class TAboutBox : public QDialog, public Ui::TAboutBox {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner);

  // Double-click on either link label: an e-mail address (it holds "@") is
  // opened as "mailto:" + address, a web address as it stands.
  void Label1DblClick(QLabel* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The one About dialog, created on first use.
extern TAboutBox* AboutBox;
