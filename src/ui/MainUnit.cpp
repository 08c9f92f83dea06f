#include "ui/MainUnit.h"

TMavrenForm::TMavrenForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Расчет диаметра шпинделя"));
}
