/*
 * Answers from the form's controls without caching; the form must be set up before the first call.
 * An index or id is -1 when nothing is chosen.
 */
#include "ui/window/window_selections.h"

#include "ui_MainUnit.h"

int WindowSelections::RearArrangementIndex() const { return form_.ComboBox1->currentIndex(); }
int WindowSelections::FrontArrangementIndex() const { return form_.ComboBox2->currentIndex(); }
int WindowSelections::InterpolationMethodIndex() const { return form_.RadioGroup1Buttons->checkedId(); }
// The text as shown, not checked to be a number.
std::string WindowSelections::BoreText() const { return form_.ComboBox3->currentText().toStdString(); }
int WindowSelections::BendingModelIndex() const { return form_.RadioGroup3Buttons->checkedId(); }
std::string WindowSelections::ElasticModulusText() const { return form_.Edit5->text().toStdString(); }
