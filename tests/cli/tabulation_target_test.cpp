// Where --tabulation may put the table. Not in place of the program's own
// standard streams, whatever the name leads to them, nor of the files the
// design was read from: those are refused before the run, as usage errors,
// and every file is left as it was. And a table that cannot be written
// after the run costs none of the results: they are printed, then why the
// table is not there, with status 2.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc_process.h"
#include "calculation/design_file.h"
#include "io/bearing_file.h"
#include "support/folder_contents.h"

namespace kord::testing {
namespace {

const std::vector<std::string> kInputs = {"--stiffness", "100", "--precision", "0.01"};

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

std::string Refused(const std::string& target, const std::string& reason) {
  return UsageError("--tabulation: таблица невязки не записана в файл «" + target + "»: " + reason + ".");
}

// `>> both.txt` and `< input.txt`: standard output adds to a file with
// something in it already, and standard input reads one.
TEST(CalcTabulationTarget, NoneOfTheProgramsStandardStreams) {
  const DataFolder folder;
  WriteBytes(folder.File("input.txt"), "input\n");
  std::filesystem::create_symlink("/dev/stdout", folder.Path() / "stdout-link");
  std::filesystem::create_symlink("stdout-link", folder.Path() / "link-to-link");
  std::filesystem::create_symlink("/dev/fd", folder.Path() / "descriptors");
  const std::string output = "это стандартный вывод программы";
  const std::string error = "это стандартный поток ошибок программы";
  const std::string input = "это стандартный ввод программы";
  const std::string descriptor = "это дескриптор открытого файла процесса, а не файл";
  const struct Case {
    std::string target;
    std::string reason;
  } cases[] = {
      {"/dev/stdout", output},
      {"/dev/fd/1", output},
      {"/proc/self/fd/1", output},
      {"stdout-link", output},
      {"link-to-link", output},
      {"descriptors/1", output},
      {"both.txt", output},  // the file itself, by its name
      {folder.File("both.txt"), output},
      {"/dev/stderr", error},
      {"/dev/fd/2", error},
      {"/proc/self/fd/2", error},
      {"/dev/stdin", input},
      {"/dev/fd/0", input},
      {"/proc/self/fd/0", input},
      {"input.txt", input},
      // A descriptor the program does not have open: a name of one all the
      // same, never a file.
      {"/dev/fd/987", descriptor},
      {"/proc/self/fd/987", descriptor},
      {"descriptors/987", descriptor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    WriteBytes(folder.File("both.txt"), "old\n");
    const CalcOutcome outcome = RunCalc({.arguments = With(kInputs, {"--tabulation", c.target}),
                                         .folder = folder.Path(),
                                         .standardOutput = folder.File("both.txt"),
                                         .appendOutput = true,
                                         .standardInput = folder.File("input.txt")});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, Refused(c.target, c.reason));
    EXPECT_EQ(ReadBytes(folder.File("both.txt")), "old\n");
    EXPECT_EQ(ReadBytes(folder.File("input.txt")), "input\n");
  }
  EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"KordMavren.con", "both.txt", "descriptors", "input.txt",
                                                           "link-to-link", "stdout-link"}));
}

// The design file and the bearing data file the run reads, by any name
// that leads to them.
TEST(CalcTabulationTarget, NoneOfTheFilesTheDesignIsReadFrom) {
  const DataFolder folder;
  DesignDocument document;
  document.design.stiffness = "100";
  document.design.precision = "0.01";
  document.design.bearings = ReadBearingFile(KORD_DATA_FILE);
  WriteDesignFile(folder.File("spindle.kordmavren"), document);
  std::filesystem::copy_file(KORD_DATA_FILE, folder.Path() / "data.con");
  std::filesystem::create_symlink("spindle.kordmavren", folder.Path() / "design-link");
  std::filesystem::create_hard_link(folder.Path() / "spindle.kordmavren", folder.Path() / "design-hard");
  std::filesystem::create_symlink(folder.Path() / "data.con", folder.Path() / "data-link");
  std::filesystem::create_directory(folder.Path() / "sub");
  const std::vector<std::string> names = {"KordMavren.con", "data-link",          "data.con", "design-hard",
                                          "design-link",    "spindle.kordmavren", "sub"};
  const auto contents = [&folder] {
    std::vector<std::string> bytes;
    for (const char* name : {"KordMavren.con", "data.con", "spindle.kordmavren"}) {
      bytes.push_back(ReadBytes(folder.File(name)));
    }
    return bytes;
  };
  const std::vector<std::string> before = contents();

  const struct Case {
    std::vector<std::string> arguments;
    std::string target;
    std::string input;  // as the command line names it
  } cases[] = {
      {{"spindle.kordmavren"}, "spindle.kordmavren", "spindle.kordmavren"},
      {{"spindle.kordmavren"}, "./spindle.kordmavren", "spindle.kordmavren"},
      {{"spindle.kordmavren"}, "sub/../spindle.kordmavren", "spindle.kordmavren"},
      {{"spindle.kordmavren"}, folder.File("spindle.kordmavren"), "spindle.kordmavren"},
      {{"spindle.kordmavren"}, "design-link", "spindle.kordmavren"},
      {{"spindle.kordmavren"}, "design-hard", "spindle.kordmavren"},
      {{"design-link"}, "spindle.kordmavren", "design-link"},
      {{"spindle.kordmavren", "--data", "data.con"}, "data-link", "data.con"},
      {{"spindle.kordmavren", "--data", "data-link"}, "data.con", "data-link"},
      {With(kInputs, {"--data", "data.con"}), "data.con", "data.con"},
      // Without a design file the run reads KordMavren.con.
      {kInputs, "KordMavren.con", "KordMavren.con"},
      {With(kInputs, {"--compare"}), "KordMavren.con", "KordMavren.con"},
      {With(kInputs, {"--analysis", "--format", "json"}), "./KordMavren.con", "KordMavren.con"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.arguments) + " --tabulation " + c.target);
    const CalcOutcome outcome = RunCalcIn(folder.Path(), With(c.arguments, {"--tabulation", c.target}));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, Refused(c.target, "это файл исходных данных «" + c.input + "»"));
    EXPECT_EQ(outcome.out, "");
  }
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>(names.begin(), names.end()));
}

// The results as the same command gives them without --tabulation, then
// the table's reason, status 2. A missing folder, a folder that is a file,
// a read-only folder (as user "nobody" when the suite runs as root, whom
// permissions would not stop); a run without a diameter says why first.
TEST(CalcTabulationTarget, ATableThatCannotBeWrittenCostsNoneOfTheResults) {
  const DataFolder folder;
  std::filesystem::create_directory(folder.Path() / "read-only");
  WriteBytes(folder.File("read-only/t.out"), "old");
  std::filesystem::permissions(folder.Path() / "read-only", std::filesystem::perms(0555));
  const struct Case {
    std::vector<std::string> arguments;
    std::string target;
    std::string reason;
  } cases[] = {
      {kInputs, "missing/t.out", "файл не найден"},
      {kInputs, "KordMavren.con/t.out", "часть пути — не папка"},
      {kInputs, "read-only/t.out", "нет доступа к файлу"},
      {With(kInputs, {"--format", "csv"}), "missing/t.out", "файл не найден"},
      {With(kInputs, {"--format", "json"}), "missing/t.out", "файл не найден"},
      {With(kInputs, {"--compare"}), "missing/t.out", "файл не найден"},
      {With(kInputs, {"--analysis", "--format", "json"}), "missing/t.out", "файл не найден"},
      {{"--stiffness", "300", "--precision", "0.01"}, "missing/t.out", "файл не найден"},
      {{"--stiffness", "300", "--precision", "0.01", "--format", "csv"}, "read-only/t.out", "нет доступа к файлу"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.arguments) + " --tabulation " + c.target);
    const CalcOutcome without = RunCalc({.arguments = c.arguments, .folder = folder.Path(), .asNobody = true});
    ASSERT_NE(without.status, 2) << without.err;
    const CalcOutcome outcome = RunCalc(
        {.arguments = With(c.arguments, {"--tabulation", c.target}), .folder = folder.Path(), .asNobody = true});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, without.out);
    EXPECT_EQ(outcome.err, without.err + "kordmavren-calc: --tabulation: таблица невязки не записана в файл «" +
                               c.target + "»: " + c.reason + ".\n");
  }
  std::filesystem::permissions(folder.Path() / "read-only", std::filesystem::perms(0755));
  EXPECT_EQ(ReadBytes(folder.File("read-only/t.out")), "old");
  EXPECT_EQ(NamesIn(folder.Path() / "read-only"), std::set<std::string>{"t.out"});
  EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"KordMavren.con", "read-only"}));
}

}  // namespace
}  // namespace kord::testing
