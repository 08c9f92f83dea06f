// The arrangement lists show codes; each item's tooltip says in words how
// many bearings of which type the support holds. The codes stay as they are.

#include "support/window_fixture.h"

namespace {

class ArrangementCodesTest : public WindowTest {};

TEST_F(ArrangementCodesTest, EveryItemExplainsItsCode) {
  TMavrenForm& f = Form();
  const struct {
    QComboBox* list;
    std::vector<std::pair<QString, QString>> items;
  } lists[] = {
      {f.ComboBox1,
       {{"1,1", "1,1 — два подшипника типа 1"},
        {"2", "2 — один подшипник типа 2"},
        {"3", "3 — один подшипник типа 3"}}},
      {f.ComboBox2,
       {{"1,1", "1,1 — два подшипника типа 1"},
        {"1,1,1", "1,1,1 — три подшипника типа 1"},
        {"2,2", "2,2 — два подшипника типа 2"},
        {"3", "3 — один подшипник типа 3"}}},
  };
  for (const auto& [list, items] : lists) {
    SCOPED_TRACE(list->objectName().toStdString());
    ASSERT_EQ(list->count(), static_cast<int>(items.size()));
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_EQ(list->itemText(i), items[static_cast<std::size_t>(i)].first);
      EXPECT_EQ(list->itemData(i, Qt::ToolTipRole).toString(), items[static_cast<std::size_t>(i)].second);
    }
  }
}

}  // namespace
