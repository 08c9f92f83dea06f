#include "ui/pages/calculation/arrangement_codes.h"

#include <QComboBox>

#include "ui/common/texts.h"

namespace {

// The items' texts are codes and stay untranslated; their explanations are
// translated where they are shown.
const struct {
  const char* code;
  UiText explanation;
} kCodes[] = {
    {"1,1", ui_texts::kArrangement11}, {"1,1,1", ui_texts::kArrangement111}, {"2,2", ui_texts::kArrangement22},
    {"2", ui_texts::kArrangement2},    {"3", ui_texts::kArrangement3},
};

}  // namespace

void ExplainArrangementCodes(QComboBox* list) {
  for (int i = 0; i < list->count(); ++i) {
    for (const auto& [code, explanation] : kCodes) {
      if (list->itemText(i) == QLatin1String(code)) {
        list->setItemData(i, QString(explanation), Qt::ToolTipRole);
      }
    }
  }
}
