// The comparison's words: the header, the note, the columns and the rows the
// «Сравнение» page, the report and the command line all show.

#include "calculation/comparison_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process_wide_values_guard.h"

namespace kord {
namespace {

ArrangementOutcome Solved(int rear, int front, Extended diameter, std::int64_t iterations) {
  ArrangementOutcome pair;
  pair.rear = rear;
  pair.front = front;
  pair.solved = true;
  pair.diameter = diameter;
  pair.iterations = iterations;
  return pair;
}

ArrangementOutcome Unsolved(int rear, int front, const std::string& message) {
  ArrangementOutcome pair;
  pair.rear = rear;
  pair.front = front;
  pair.message = message;
  return pair;
}

TEST(ComparisonWords, HeaderNoteAndColumns) {
  EXPECT_EQ(ComparisonConditions("100", "0,001"), "J = 100 даН/мкм, Eps = 0,001.");
  EXPECT_EQ(ComparisonNote(), "Диаметры найдены методом половинного деления.");
  EXPECT_EQ(ComparisonColumnTitles(), (std::vector<std::string>{"Задняя", "Передняя", "D, мм", "Итераций"}));
}

// A solved pair has its diameter as the result field writes it and its
// count; a pair without one has its reason. The order is the outcomes'.
TEST(ComparisonWords, RowsInTheOrderGiven) {
  const testing::ProcessWideValuesGuard separator;
  DecimalSeparator = ',';
  const std::vector<ArrangementOutcome> outcomes = {
      Solved(2, 3, 86.75L, 17), Solved(0, 1, 90, 12),
      Unsolved(1, 0, "Заданная жесткость не достигается при диаметре до 150 мм")};
  const std::vector<std::string> rear = {"1,1", "2", "3"}, front = {"1,1", "1,1,1", "2,2", "3"};

  for (const char asked : {',', '.'}) {
    SCOPED_TRACE(asked);
    const std::vector<ComparisonRow> rows = ComparisonRows(outcomes, rear, front, asked);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rear, "3");
    EXPECT_EQ(rows[0].front, "3");
    EXPECT_EQ(rows[0].diameter, FormatNumber(86.75L, asked));
    EXPECT_EQ(rows[0].iterations, "17");
    EXPECT_EQ(rows[0].reason, "");
    EXPECT_EQ(rows[1].rear, "1,1");
    EXPECT_EQ(rows[1].front, "1,1,1");
    EXPECT_EQ(rows[1].diameter, "90");
    EXPECT_EQ(rows[2].rear, "2");
    EXPECT_EQ(rows[2].front, "1,1");
    EXPECT_FALSE(rows[2].pair.solved);
    EXPECT_EQ(rows[2].diameter, "");
    EXPECT_EQ(rows[2].iterations, "");
    EXPECT_EQ(rows[2].reason, "Заданная жесткость не достигается при диаметре до 150 мм");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].pair.rear, outcomes[i].rear);
      EXPECT_EQ(rows[i].pair.front, outcomes[i].front);
    }
  }
  // The separator of now unless asked.
  EXPECT_EQ(ComparisonRows(outcomes, rear, front)[0].diameter, "86,75");
}

// A list without the pair's entry names it by its number, counted from 1.
TEST(ComparisonWords, APairTheListsLackIsNumbered) {
  const std::vector<ComparisonRow> rows = ComparisonRows({Solved(2, 3, 90, 1)}, {"1,1"}, {});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].rear, "3");
  EXPECT_EQ(rows[0].front, "4");
}

}  // namespace
}  // namespace kord
