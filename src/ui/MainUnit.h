/*
 * Declares the main window, which can be built without a parent.
 */
#pragma once

#include <QMainWindow>

class TMavrenForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMavrenForm(QWidget* parent = nullptr);
};
