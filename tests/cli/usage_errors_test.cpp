// A command line or a file the program cannot work with: one short message
// naming the option, the value or the file, the pointer to --help, status
// 2, and nothing on standard output. A FIFO is refused without waiting for
// a writer; nothing is calculated, so nothing is written.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc_process.h"
#include "calculation/design_file.h"
#include "io/bearing_file.h"
#include "io/line_reader.h"
#include "program_version.h"
#include "support/folder_contents.h"

namespace kord::testing {
namespace {

// A folder with the shipped data, a design file, and names taken by what is
// no file the program can read or write.
class UsageFolder : public DataFolder {
 public:
  // The order of the steps matters: the design must be written before it is copied, and the files
  // must be complete before their permissions are taken away. Every name made here also stands in
  // the list that the first test compares at its end, so a new file has to be added in both
  // places.
  UsageFolder() {
    DesignDocument document;
    // The design carries its own stiffness and precision, so a case that names spindle.kordmavren
    // needs neither option to reach the error it is about.
    document.design.stiffness = "100";
    document.design.precision = "0.01";
    document.design.bearings = ReadBearingFile(KORD_DATA_FILE);
    WriteDesignFile(File("spindle.kordmavren"), document);
    // The name has the design's extension and the file can be read, so only its content can be the
    // reason for refusing it.
    WriteBytes(File("garbage.kordmavren"), "stiffness = 100\n");
    std::filesystem::create_directory(Path() / "folder");
    // EXPECT_ and not ASSERT_, because a fatal assertion returns from the function and does not
    // compile in a constructor. Set-up goes on after a failure here, and the cases naming the pipe
    // would then fail as well.
    EXPECT_EQ(::mkfifo(File("pipe").c_str(), 0644), 0);
    WriteBytes(File("secret.con"), ReadBytes(KORD_DATA_FILE));
    // Both secret files are copies of good ones, so missing access is the only thing wrong with
    // them.
    std::filesystem::copy_file(File("spindle.kordmavren"), File("secret.kordmavren"));
    // Mode bits do not stop root from reading, so these two files count as unreadable only for a
    // process without that privilege. The runs that name them therefore set asNobody.
    std::filesystem::permissions(File("secret.con"), std::filesystem::perms::none);
    std::filesystem::permissions(File("secret.kordmavren"), std::filesystem::perms::none);
    // A byte over the data file's limit, with nothing written.
    WriteBytes(File("huge.con"), "");
    // Growing an empty file this way fills it with zero bytes. One byte over is the smallest size
    // that is refused, since a file of exactly kDataFileSizeLimit bytes is still read.
    std::filesystem::resize_file(File("huge.con"), kDataFileSizeLimit + 1);
  }
};

// The message the program gives for a design file is the one opening it in
// the window gives.
std::string DesignFileMessage(const std::string& folder, const std::string& name) {
  // The working directory belongs to the whole process, so it is saved here and put back below.
  // The program under test runs in the same folder with the same relative name, and a message that
  // quotes the name matches only if both were given it in the same form.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  // Stays empty when the design opens without an error. The first test asserts that no expected
  // message is empty, so such a case cannot pass unnoticed.
  std::string message;
  try {
    // The document read is dropped; only the exception counts.
    ReadDesignFile(name);
  } catch (const DesignFileError& e) {
    message = e.Message();
  }
  // Relative paths used later in the test process depend on this step.
  std::filesystem::current_path(before);
  return message;
}

// Works through a table: each row is a command line with the text it must bring, and each is a
// separate run of the program in one shared folder. The rows include values on the edge of a rule.
// For example, 0:1E7:1 makes 10 000 001 values, one more than allowed, and 99.9999999999998 with
// the step 1E-13 goes on to 99.9999999999999, 100 and 100.0000000000001, whose 16 digits are
// written as 100 again.
TEST(CalcUsage, EveryKindOfUsageErrorIsOneMessageAndStatus2) {
  // Must exist before the table below, because filling the table already calls DesignFileMessage
  // on the files in it.
  const UsageFolder folder;
  // The least a calculation needs besides the data file. Rows that test a missing or bad stiffness
  // or precision, or a sweep in place of one stiffness, spell out their arguments instead.
  const std::vector<std::string> J = {"--stiffness", "100", "--precision", "0.01"};
  // Puts the valid pair in front, so the row's own arguments come last. That makes
  // with({"--precision"}) end in an option without a value, and with({"--precision", "1E5000"})
  // give the precision twice, where the second value is the one refused. The vector is taken by
  // value, so it can be extended and returned.
  const auto with = [&J](std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), J.begin(), J.end());
    return arguments;
  };
  // For runs without a bore; with one, the message names the bore as the lower bound, as in the
  // rows with 25 mm. The same text answers 1E5000, which --precision refuses as outside the range
  // of numbers: here the limit of 1000 mm is what the user is told.
  const std::string noAcceptedDiameter =
      "--accepted-diameter: Принятый диаметр должен быть больше 0 и не больше 1000 мм.";
  // The bounds themselves are allowed, so the rows try values just outside them, 0.999 and
  // 10000000.5, as well as zero, negative numbers and numbers too large for the number format.
  // Text that is no number at all gets the other message.
  const std::string noModulus = "--elastic-modulus: Модуль упругости E должен быть от 1 до 10000000 МПа.";
  // The message is only the part that differs from row to row; UsageError turns it into the full
  // text expected on standard error.
  const struct Case {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      // Options and their values.
      {with({"--bogus"}), "неизвестный параметр «--bogus»."},
      {with({"-s"}), "неизвестный параметр «-s»."},
      {with({"--stiff=1"}), "неизвестный параметр «--stiff»."},
      {with({"--precision"}), "параметру --precision нужно значение."},
      {with({"--compare=yes"}), "параметр --compare не принимает значения."},
      {{"--stiffness", "abc", "--precision", "1"}, "--stiffness: «abc» не число. Пример записи: 0.001."},
      {{"--stiffness=1,5", "--precision", "1"}, "--stiffness: «1,5» не число. Пример записи: 0.001."},
      {{"--stiffness", "", "--precision", "1"}, "--stiffness: «» не число. Пример записи: 0.001."},
      {with({"--precision", "1E5000"}),
       "--precision: число «1E5000» вне допустимого диапазона: по модулю от 1E-4932 до 1E4932."},
      {with({"--bore", "20 мм"}), "--bore: «20 мм» не число. Пример записи: 0.001."},
      // The lists' own texts and words.
      {with({"--rear", "4"}), "--rear: «4» нет в списке; допустимы «1,1», «2», «3»."},
      {with({"--front=1.1"}), "--front: «1.1» нет в списке; допустимы «1,1», «1,1,1», «2,2», «3»."},
      {with({"--method", "Lagrange"}), "--method: «Lagrange» нет в списке; допустимы «lagrange», «newton», «linear»."},
      {with({"--solver", "newton"}), "--solver: «newton» нет в списке; допустимы «bisection», «iteration»."},
      {with({"--format", "xml"}), "--format: «xml» нет в списке; допустимы «text», «csv», «json»."},
      // The bending model and the elastic modulus, inputs of every
      // calculation: E in its range, as the run would take it.
      {with({"--bending", "steel"}), "--bending: «steel» нет в списке; допустимы «method», «modulus»."},
      {with({"--bending", "Modulus"}), "--bending: «Modulus» нет в списке; допустимы «method», «modulus»."},
      {with({"--elastic-modulus", "abc"}), "--elastic-modulus: «abc» не число. Пример записи: 0.001."},
      {with({"--elastic-modulus", "2,1E5"}), "--elastic-modulus: «2,1E5» не число. Пример записи: 0.001."},
      {with({"--elastic-modulus", ""}), "--elastic-modulus: «» не число. Пример записи: 0.001."},
      {with({"--elastic-modulus", "0"}), noModulus},
      {with({"--elastic-modulus", "-5"}), noModulus},
      {with({"--elastic-modulus=0.5"}), noModulus},
      {with({"--elastic-modulus", "0.999"}), noModulus},
      {with({"--elastic-modulus", "1e8"}), noModulus},
      {with({"--elastic-modulus", "10000000.5"}), noModulus},
      {with({"--elastic-modulus", "1.1E-4932"}), noModulus},
      {with({"--elastic-modulus", "1E5000"}), noModulus},
      {with({"--elastic-modulus", "-1E5000"}), noModulus},
      {with({"--bending", "modulus", "--analysis", "--elastic-modulus", "0"}), noModulus},
      {{"--sweep-stiffness", "60:150:10", "--precision", "1", "--elastic-modulus", "1E8"}, noModulus},
      {with({"--compare", "--bending", "modulus", "--elastic-modulus", "0"}), noModulus},
      // The sweep.
      {{"--sweep-stiffness", "60:150", "--precision", "1"},
       "--sweep-stiffness: «60:150» не в виде ОТ:ДО:ШАГ, например 60:150:10."},
      {{"--sweep-stiffness", "60:150:10:1", "--precision", "1"},
       "--sweep-stiffness: «60:150:10:1» не в виде ОТ:ДО:ШАГ, например 60:150:10."},
      {{"--sweep-stiffness", "60:1x:10", "--precision", "1"},
       "--sweep-stiffness: «1x» не число. Пример записи: 0.001."},
      {{"--sweep-stiffness", "60:150:0", "--precision", "1"}, "--sweep-stiffness: шаг должен быть больше 0."},
      {{"--sweep-stiffness", "60:150:-10", "--precision", "1"}, "--sweep-stiffness: шаг должен быть больше 0."},
      {{"--sweep-stiffness", "150:60:10", "--precision", "1"}, "--sweep-stiffness: начало 150 больше конца 60."},
      {{"--sweep-stiffness", "0:1E7:1", "--precision", "1"}, "--sweep-stiffness: значений больше 10 000 000."},
      {{"--sweep-stiffness", "0:1E9:1E-4000", "--precision", "1"}, "--sweep-stiffness: значений больше 10 000 000."},
      // Values the results would write alike, with 15 significant digits:
      // from the first, or once the series reaches a longer number.
      {{"--sweep-stiffness", "1E15:1.000000000000001E15:0.1", "--precision", "1"},
       "--sweep-stiffness: шаг 0.1 слишком мал для этих чисел: значения пишутся с 15 значащими цифрами, и 1E15 "
       "получается дважды."},
      {{"--sweep-stiffness", "0.3:0.3000000000000003:1E-16", "--precision", "1"},
       "--sweep-stiffness: шаг 1E-16 слишком мал для этих чисел: значения пишутся с 15 значащими цифрами, и 0.3 "
       "получается дважды."},
      {{"--sweep-stiffness", "99.9999999999998:100.000000000001:1E-13", "--precision", "1"},
       "--sweep-stiffness: шаг 1E-13 слишком мал для этих чисел: значения пишутся с 15 значащими цифрами, и 100 "
       "получается дважды."},
      {with({"--sweep-stiffness", "60:150:10"}), "параметры --stiffness и --sweep-stiffness нельзя задать вместе."},
      {{"--compare", "--sweep-stiffness", "60:150:10", "--precision", "1"},
       "параметры --compare и --sweep-stiffness нельзя задать вместе."},
      {{"--sweep-stiffness", "60:150:10", "--precision", "1", "--tabulation", "t.out"},
       "параметры --tabulation и --sweep-stiffness нельзя задать вместе."},
      // The analysis: its numbers, refused with its own messages, and one run only.
      {with({"--analysis", "--accepted-diameter", "9O"}), "--accepted-diameter: «9O» не число. Пример записи: 0.001."},
      {with({"--analysis", "--accepted-diameter=0"}), noAcceptedDiameter},
      {with({"--analysis", "--accepted-diameter", "-95"}), noAcceptedDiameter},
      {with({"--analysis", "--accepted-diameter", "1000.5"}), noAcceptedDiameter},
      {with({"--analysis", "--accepted-diameter", "1E300"}), noAcceptedDiameter},
      {with({"--analysis", "--accepted-diameter", "1E4932"}), noAcceptedDiameter},
      {with({"--analysis", "--accepted-diameter", "1E5000"}), noAcceptedDiameter},
      {with({"--analysis", "--bore", "25", "--accepted-diameter", "25"}),
       "--accepted-diameter: Принятый диаметр должен быть больше диаметра отверстия (25 мм) и не больше 1000 мм."},
      {with({"--analysis", "--bore", "25", "--accepted-diameter", "1001"}),
       "--accepted-diameter: Принятый диаметр должен быть больше диаметра отверстия (25 мм) и не больше 1000 мм."},
      {{"spindle.kordmavren", "--bore", "-30", "--analysis", "--accepted-diameter", "30"},
       "--accepted-diameter: Принятый диаметр должен быть больше диаметра отверстия (30 мм) и не больше 1000 мм."},
      {with({"--accepted-diameter", "95"}), "параметр --accepted-diameter задается только вместе с --analysis."},
      {with({"--analysis=1"}), "параметр --analysis не принимает значения."},
      {{"--analysis", "--sweep-stiffness", "60:150:10", "--precision", "1"},
       "параметры --analysis и --sweep-stiffness нельзя задать вместе."},
      {with({"--compare", "--analysis"}), "параметры --analysis и --compare нельзя задать вместе."},
      // What must be given somewhere.
      {{"--precision", "1"}, "не задана жесткость: нужен --stiffness или --sweep-stiffness, или проект с жесткостью."},
      {{"--stiffness", "1"}, "не задана точность: нужен --precision или проект с точностью."},
      {{"spindle.kordmavren", "other.kordmavren"},
       "лишний аргумент «other.kordmavren»: программа считает один проект."},
      // The bearing data file.
      {with({"--data", "missing.con"}), "файл данных подшипников «missing.con» не прочитан: файл не найден."},
      {with({"--data", "pipe"}), "файл данных подшипников «pipe» не прочитан: это канал (FIFO), а не файл."},
      {with({"--data", "folder"}), "файл данных подшипников «folder» не прочитан: это папка, а не файл."},
      {with({"--data", "secret.con"}), "файл данных подшипников «secret.con» не прочитан: нет доступа к файлу."},
      {with({"--data", "huge.con"}),
       "файл данных подшипников «huge.con» не прочитан: файл больше 1 МБ, файлы данных подшипников не бывают такими "
       "большими."},
      {{"spindle.kordmavren", "--data", "pipe"},
       "файл данных подшипников «pipe» не прочитан: это канал (FIFO), а не файл."},
      // The design file: the window's own message for opening it.
      {{"missing.kordmavren"}, DesignFileMessage(folder.Path(), "missing.kordmavren")},
      {{"pipe"}, DesignFileMessage(folder.Path(), "pipe")},
      {{"folder"}, DesignFileMessage(folder.Path(), "folder")},
      {{"garbage.kordmavren"}, DesignFileMessage(folder.Path(), "garbage.kordmavren")},
      {{"--", "--help"}, DesignFileMessage(folder.Path(), "--help")},
      // The tabulation file, refused before the run when its name is taken
      // by what is no file (tabulation_target_test.cpp has the rest).
      {with({"--tabulation", "folder"}),
       "--tabulation: таблица невязки не записана в файл «folder»: это папка, а не файл."},
      {with({"--tabulation", "pipe"}),
       "--tabulation: таблица невязки не записана в файл «pipe»: это канал (FIFO), а не файл."},
  };
  // The folder is not rebuilt between rows, so a file left by any run, such as the t.out that one
  // row names, would show in the comparison of names after the loop.
  for (const Case& c : cases) {
    // Names the command line in every failure below, since the checks themselves are the same for
    // all rows.
    SCOPED_TRACE(Joined(c.arguments));
    // An empty text means that DesignFileMessage met no error, so the row has nothing to compare
    // with. The test ends here instead of running the program against a wrong expectation.
    ASSERT_FALSE(c.message.empty());
    // The relative names in the arguments are meant for this folder, which also holds the default
    // data file, so rows without --data do not fail for the lack of it.
    const CalcOutcome outcome = RunCalc({.arguments = c.arguments, .folder = folder.Path(), .asNobody = true});
    EXPECT_EQ(outcome.status, 2);
    // The whole of standard error is compared, so a second message or a stray line fails the row
    // too.
    EXPECT_EQ(outcome.err, UsageError(c.message));
    EXPECT_EQ(outcome.out, "");
  }
  // Nothing was calculated, so nothing was written.
  EXPECT_EQ(NamesIn(folder.Path()),
            (std::set<std::string>{"KordMavren.con", "folder", "garbage.kordmavren", "huge.con", "pipe", "secret.con",
                                   "secret.kordmavren", "spindle.kordmavren"}));
}

// An unreadable design file; the default data file where there is none.
TEST(CalcUsage, UnreadableDesignAndNoDataFile) {
  // A folder of its own, so nothing depends on what the runs of the first test did.
  const UsageFolder folder;
  const CalcOutcome unreadable =
      RunCalc({.arguments = {"secret.kordmavren"}, .folder = folder.Path(), .asNobody = true});
  EXPECT_EQ(unreadable.status, 2);
  // The text is spelled out because DesignFileMessage reads in the test's own process: with the
  // tests run as root it would open the file and return an empty message.
  EXPECT_EQ(unreadable.err, UsageError("Проект «secret.kordmavren» не открыт: нет доступа к файлу."));

  // A plain TempFolder has no KordMavren.con, unlike the folders of the other runs that calculate.
  const TempFolder empty;
  // The stiffness and the precision are both valid, so the absent data file is the only thing left
  // to complain about.
  const CalcOutcome noData = RunCalcIn(empty.Path(), {"--stiffness", "100", "--precision", "1"});
  EXPECT_EQ(noData.status, 2);
  // The message names the default file although the command line never mentioned it, so the user
  // learns which name was looked for.
  EXPECT_EQ(noData.err, UsageError("файл данных подшипников «KordMavren.con» не прочитан: файл не найден."));
  EXPECT_EQ(noData.out, "");
}

// Results that cannot be written are no results: the reason and status 2.
TEST(CalcUsage, StandardOutputThatCannotBeWritten) {
  // On Linux this device can be opened for writing, but each write to it fails as on a full disk.
  // Where it does not exist the test is skipped, which also leaves the function.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const DataFolder folder;
  // A command line that would succeed otherwise, so the status can only come from the output. A
  // buffered stream meets the error when it is flushed, and a status settled before that would
  // still be 0.
  const CalcOutcome outcome = RunCalc({.arguments = {"--stiffness", "100", "--precision", "0.1"},
                                       .folder = folder.Path(),
                                       .standardOutput = "/dev/full"});
  EXPECT_EQ(outcome.status, 2);
  // One line in full, without the pointer to --help that usage errors carry.
  EXPECT_EQ(outcome.err, "kordmavren-calc: результат не записан в стандартный вывод: на диске нет места.\n");
}

// --help and --version answer on standard output, whatever else the line
// holds before "--".
TEST(CalcUsage, HelpAndVersion) {
  // There is no data file here, so both answers must come without reading one.
  const TempFolder empty;
  // The value x is no number and would be refused in a calculation; the version must win over it
  // although it comes later on the line.
  const CalcOutcome version = RunCalcIn(empty.Path(), {"--stiffness", "x", "--version"});
  EXPECT_EQ(version.status, 0);
  // Built from the program's own constant, so a new version number needs no change here.
  EXPECT_EQ(version.out, std::string("kordmavren-calc ") + kord::kProgramVersion + "\n");
  EXPECT_EQ(version.err, "");

  // An unknown option before --help must not turn the answer into a usage error.
  const CalcOutcome help = RunCalcIn(empty.Path(), {"--bogus", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // Only the first line is fixed word for word; the rest of the text may be reworded as long as
  // the pieces below stay in it.
  EXPECT_TRUE(help.out.starts_with("Использование: kordmavren-calc [ПАРАМЕТР]... [ПРОЕКТ.kordmavren]\n")) << help.out;
  // Options are listed with the placeholder for their value, so renaming a placeholder in the help
  // fails too. An option added to the program is checked only once it is added here.
  for (const char* mentioned : {"--stiffness J",
                                "--precision EPS",
                                "--rear R",
                                "--front F",
                                "--bore D0",
                                "--method M",
                                "--solver S",
                                "--bending B",
                                "--data FILE",
                                "--compare",
                                "--sweep-stiffness ОТ:ДО:ШАГ",
                                "--tabulation FILE",
                                "--analysis",
                                "--accepted-diameter D",
                                "--elastic-modulus E",
                                "--format text",
                                "--format csv",
                                "--format json",
                                "--help",
                                "--version",
                                "kordmavren-calc --sweep-stiffness 60:150:10"}) {
    // EXPECT_ lets the loop go on, so one run reports every piece that is absent.
    EXPECT_NE(help.out.find(mentioned), std::string::npos) << mentioned;
  }
}

}  // namespace
}  // namespace kord::testing
