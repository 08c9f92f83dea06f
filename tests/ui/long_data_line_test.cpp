// A data file line of any length the file's limit leaves room for is read
// whole. Its cell on «Подшипники» shows a copy cut short, the start of the
// text and "…", so that painting the page stays cheap; the calculation
// parses the whole text.

#include <QTableWidget>
#include <string>

#include "io/line_reader.h"
#include "support/window_fixture.h"
#include "ui/pages/bearings/string_grid.h"

namespace {

struct LineCase {
  const char* name;
  std::string firstLine;  // each denotes 25, the shipped first value
  bool cutShort;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LongDataLineTest : public WindowTest, public ::testing::WithParamInterface<LineCase> {
  std::string DataFile() const override {
    return GetParam().firstLine + "\r\n" + ShippedData().substr(std::string("25\r\n").size());
  }
};

TEST_P(LongDataLineTest, CellShowsTheStartAndTheRunParsesTheWhole) {
  TMavrenForm& f = Form();
  const QString line = QString::fromStdString(GetParam().firstLine);
  EXPECT_TRUE(GridCell(f.StringGrid1, 1, 1) == line);  // not printed: a megabyte

  const QString shown = f.StringGrid1->item(1, 1)->text();
  if (GetParam().cutShort) {
    EXPECT_LT(shown.size(), 1000);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.left(40).toStdString();
    EXPECT_TRUE(line.startsWith(shown.chopped(1))) << shown.left(40).toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("25 ")));
  } else {
    EXPECT_EQ(shown, line);
  }

  // The shown copy does not parse; the whole text is 25 as in the shipped data.
  SetInputs(f, "100", "0,1");
  ClickRun();
  EXPECT_EQ(f.Edit4->text(), QStringLiteral("10"));
  EXPECT_FALSE(f.Edit3->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LongDataLineTest,
    ::testing::Values(LineCase{"Short", " 25 ", false}, LineCase{"ManyDigits", "25," + std::string(57, '0'), false},
                      LineCase{"Megabyte", "25" + std::string(kord::kDataFileSizeLimit - 100, ' '), true}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
