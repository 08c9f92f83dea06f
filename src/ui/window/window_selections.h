#pragma once
// The calculation's view of the window's selections, read live from the
// controls at every evaluation.

#include "model/calc_selections.h"

namespace Ui {
class TMavrenForm;
}

class WindowSelections : public kord::CalcSelections {
 public:
  // The form's controls are looked up at every call, so this can be made
  // before the form is set up.
  explicit WindowSelections(const Ui::TMavrenForm& form) : form_(form) {}

  int RearArrangementIndex() const override;
  int FrontArrangementIndex() const override;
  int InterpolationMethodIndex() const override;
  std::string BoreText() const override;
  int BendingModelIndex() const override;
  std::string ElasticModulusText() const override;

 private:
  const Ui::TMavrenForm& form_;
};
