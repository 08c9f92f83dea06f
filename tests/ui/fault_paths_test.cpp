// Every fault of a calculation leaves the window working and keeps what the
// user typed: output file faults, floating-point faults, odd data files.

#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <functional>

#include "io/line_reader.h"
#include "support/window_fixture.h"
#include "ui/pages/bearings/string_grid.h"

namespace {

// The state expected after any reported fault: both inputs as typed, no diameter shown, and the
// command ready again. The checks do not stop the test, so a single failure still shows what else
// went wrong.
void ExpectIdleWithInputsKept(TMavrenForm& f, const QString& j, const QString& eps) {
  EXPECT_EQ(f.Edit1->text(), j);
  EXPECT_EQ(f.Edit2->text(), eps);
  EXPECT_TRUE(f.Edit3->text().isEmpty());
  ExpectCommandIdle(f);
}

// The prepare and repair functions and SetBore work on the fixture from outside, so the protected
// members they need are made public here.
class FaultPathsTest : public WindowTest {
 public:
  using WindowTest::Form;
  std::string Output() const { return OutputPath(); }
  const std::filesystem::path& Folder() const { return folder_.Path(); }
};

// One obstacle and its removal. The two must undo each other, since the same window goes on to a
// good run and then to the next case.
struct FaultCase {
  const char* name;
  std::function<void(FaultPathsTest&)> prepare;  // puts the obstacle in place
  const char* message;
  std::function<void(FaultPathsTest&)> repair;  // removes it again
};

void SetBore(FaultPathsTest& t, const char* text) { t.Form().ComboBox3->setEditText(QString::fromLatin1(text)); }

TEST_F(FaultPathsTest, EachFaultIsReportedAndTheNextRunWorks) {
  // The first two cases block the output: a directory cannot be opened for writing, while
  // /dev/full opens and fails on the write. The other two are arithmetic. 1E1500 fits the extended
  // type, whose largest value is about 1.2E4932, but its fourth power, 1E6000, does not.
  const FaultCase cases[] = {
      {"output is a directory", [](FaultPathsTest& t) { std::filesystem::create_directory(t.Output()); },
       "File access denied.", [](FaultPathsTest& t) { std::filesystem::remove(t.Output()); }},
      {"disk full", [](FaultPathsTest& t) { std::filesystem::create_symlink("/dev/full", t.Output()); }, "Disk full.",
       [](FaultPathsTest& t) { std::filesystem::remove(t.Output()); }},
      {"bore equal to the first diameter", [](FaultPathsTest& t) { SetBore(t, "50"); },
       "Floating point division by zero.", [](FaultPathsTest& t) { SetBore(t, "0"); }},
      {"bore beyond the extended range to the fourth power", [](FaultPathsTest& t) { SetBore(t, "1E1500"); },
       "Floating point overflow.", [](FaultPathsTest& t) { SetBore(t, "20"); }},
  };
  TMavrenForm& f = Form();
  const QString j = QStringLiteral("100");
  const QString eps = QStringLiteral("0,1");
  // Typed once, before the loop, so each later check also shows that the earlier faults and runs
  // left the inputs alone.
  SetInputs(f, j, eps);
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The good run of the previous case leaves an output file, and neither a directory nor a link
    // can be created over it. Removing a file that is not there is no error.
    std::filesystem::remove(Output());
    c.prepare(*this);
    const ErrorBoxSeen seen = RunExpectingErrorBox();
    EXPECT_EQ(seen.text, QString::fromUtf8(c.message));
    ExpectIdleWithInputsKept(f, j, eps);

    c.repair(*this);
    ClickRun();
    // The field was checked to be empty after the fault, so a text here comes from the repaired
    // run.
    EXPECT_FALSE(f.Edit3->text().isEmpty());
  }
}

TEST_F(FaultPathsTest, WorkingFolderRemovedWhileRunning) {
  TMavrenForm& f = Form();
  SetInputs(f, "100", "0,1");
  std::filesystem::remove_all(Folder());
  const ErrorBoxSeen seen = RunExpectingErrorBox();
  EXPECT_EQ(seen.text, QStringLiteral("File not found."));
  ExpectIdleWithInputsKept(f, QStringLiteral("100"), QStringLiteral("0,1"));
  std::filesystem::create_directory(Folder());  // for the fixture's clean-up
}

// Data files that load but cannot be calculated with: the window opens, the
// calculation names the offending text, and nothing else is lost.
struct DataCase {
  // Also the test's name suffix, so only letters, digits and underscores will do.
  const char* name;
  // A std::string, because the bytes may include NUL.
  std::string bytes;
  std::function<void(const QString& boxText)> checkMessage;
};

// GoogleTest finds this by its name and the argument's type. Without it a parameter would be
// printed as raw bytes of the struct.
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

class OddDataTest : public WindowTest, public ::testing::WithParamInterface<DataCase> {
  std::string DataFile() const override { return GetParam().bytes; }
};

TEST_P(OddDataTest, OpensAndReportsTheTextOnRun) {
  TMavrenForm& f = Form();
  ASSERT_FALSE(f.TerminationRequested());
  SetInputs(f, "100", "0,1");
  const ErrorBoxSeen seen = RunExpectingErrorBox();
  GetParam().checkMessage(seen.text);
  ExpectIdleWithInputsKept(f, QStringLiteral("100"), QStringLiteral("0,1"));
}

// As long as the data file's limit leaves room for beside the next line.
const std::string kHugeLine(kord::kDataFileSizeLimit - 4, '7');

// LfOnly expects the whole file quoted as one text, because a lone LF does not end a line. In
// BinaryWithNul the literal is split after \0, or the 5 would join the octal escape, and the
// length is given because a plain C string would stop at the NUL. HugeLine adds four bytes, CR,
// LF, 4 and 5, which brings the file to exactly kDataFileSizeLimit.
INSTANTIATE_TEST_SUITE_P(
    Files, OddDataTest,
    ::testing::Values(DataCase{"LfOnly", "25\n45\n60\n60\n110\n150\n100\n220\n330\n",
                               [](const QString& text) {
                                 EXPECT_EQ(text,
                                           QStringLiteral("'25\n45\n60\n60\n110\n150\n100\n220\n330\n' is not a valid "
                                                          "floating point value."));
                               }},
                      DataCase{"BinaryWithNul",
                               std::string("2\0"
                                           "5\x98\xff\r\n45",
                                           7),
                               [](const QString& text) {
                                 // The NUL must reach the box's text instead of cutting it short;
                                 // how the bytes after the 5 are shown is left open.
                                 EXPECT_TRUE(text.startsWith(QStringLiteral("'2") + QChar(0) + QStringLiteral("5")))
                                     << text.toStdString();
                                 EXPECT_TRUE(text.endsWith(QStringLiteral("' is not a valid floating point value.")));
                               }},
                      DataCase{"HugeLine", kHugeLine + "\r\n45",
                               [](const QString& text) {
                                 // The box shows the beginning and the end of the quoted text.
                                 EXPECT_LT(text.size(), 1000);
                                 EXPECT_TRUE(text.startsWith(QStringLiteral("'7777777")));
                                 EXPECT_TRUE(
                                     text.endsWith(QStringLiteral("7777' is not a valid floating point value.")));
                               }}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

}  // namespace
