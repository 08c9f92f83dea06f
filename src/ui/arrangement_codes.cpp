/*
 * Gives the items of an arrangement list translated tooltips, found by matching each item's text
 * against a fixed table of codes. The item texts are left alone.
 */
#include "ui/arrangement_codes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QtGlobal>

namespace {

// The items' texts are codes and stay untranslated; their explanations are
// translated here, where they are shown.
const struct {
  const char* code;
  const char* explanation;
} kCodes[] = {
    {"1,1", QT_TRANSLATE_NOOP("ArrangementCodes", "1,1 — два подшипника типа 1")},
    {"1,1,1", QT_TRANSLATE_NOOP("ArrangementCodes", "1,1,1 — три подшипника типа 1")},
    {"2,2", QT_TRANSLATE_NOOP("ArrangementCodes", "2,2 — два подшипника типа 2")},
    {"2", QT_TRANSLATE_NOOP("ArrangementCodes", "2 — один подшипник типа 2")},
    {"3", QT_TRANSLATE_NOOP("ArrangementCodes", "3 — один подшипник типа 3")},
};

}  // namespace

void ExplainArrangementCodes(QComboBox* list) {
  for (int i = 0; i < list->count(); ++i) {
    for (const auto& [code, explanation] : kCodes) {
      // The whole text must match, so "1,1" does not also catch "1,1,1"; an item with an unlisted
      // text is left as it was.
      if (list->itemText(i) == QLatin1String(code)) {
        // The context must stay the same as in the table's QT_TRANSLATE_NOOP marks, or the
        // translation is not found.
        list->setItemData(i, QCoreApplication::translate("ArrangementCodes", explanation), Qt::ToolTipRole);
      }
    }
  }
}
