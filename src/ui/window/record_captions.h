#pragma once
// The names the window's lists, choices and grids give their entries: what
// the report calls a support arrangement, a method or a bearing type.

#include "calculation/record_of_run.h"

namespace Ui {
class TMavrenForm;
}

kord::RecordCaptions WindowCaptions(const Ui::TMavrenForm& form);
