#include "ui/window/window_selections.h"

#include "ui_MainUnit.h"

int WindowSelections::RearArrangementIndex() const { return form_.ComboBox1->currentIndex(); }
int WindowSelections::FrontArrangementIndex() const { return form_.ComboBox2->currentIndex(); }
int WindowSelections::InterpolationMethodIndex() const { return form_.RadioGroup1Buttons->checkedId(); }
std::string WindowSelections::BoreText() const { return form_.ComboBox3->currentText().toStdString(); }
