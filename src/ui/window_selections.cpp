/*
 * Reads each selection from the form when asked; a list with no entry chosen gives -1, and the
 * bore is returned as unparsed text.
 */
#include "window_selections.h"

#include "radio_group.h"
#include "ui_MainUnit.h"

int WindowSelections::RearArrangementIndex() const { return form_.ComboBox1->currentIndex(); }
int WindowSelections::FrontArrangementIndex() const { return form_.ComboBox2->currentIndex(); }
int WindowSelections::InterpolationMethodIndex() const { return RadioGroupIndex(form_.RadioGroup1); }
std::string WindowSelections::BoreText() const { return form_.ComboBox3->currentText().toStdString(); }
