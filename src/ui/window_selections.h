#pragma once
// The calculation's view of the window's selections, read live from the
// controls at every evaluation.

#include "model/calc_selections.h"

class QComboBox;
class QGroupBox;

class WindowSelections : public kord::CalcSelections {
 public:
  WindowSelections(const QComboBox* rear, const QComboBox* front, const QGroupBox* method,
                   const QComboBox* bore)
      : rear_(rear), front_(front), method_(method), bore_(bore) {}

  int RearArrangementIndex() const override;
  int FrontArrangementIndex() const override;
  int InterpolationMethodIndex() const override;
  std::string BoreText() const override;

 private:
  const QComboBox* rear_;
  const QComboBox* front_;
  const QGroupBox* method_;
  const QComboBox* bore_;
};
