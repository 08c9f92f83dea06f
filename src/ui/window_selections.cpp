#include "window_selections.h"

#include <QComboBox>

#include "radio_group.h"

int WindowSelections::RearArrangementIndex() const { return rear_->currentIndex(); }
int WindowSelections::FrontArrangementIndex() const { return front_->currentIndex(); }
int WindowSelections::InterpolationMethodIndex() const { return RadioGroupIndex(method_); }
std::string WindowSelections::BoreText() const { return bore_->currentText().toStdString(); }
