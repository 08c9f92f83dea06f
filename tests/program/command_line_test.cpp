// The built program's command line: --help and --version are answered on
// standard output with status 0 and no window, even where there is no
// display at all; Qt's own options pass to Qt; one file starts the window;
// anything else is a short error on standard error, status 2, and no window.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "calculation/design_file.h"
#include "io/bearing_file.h"
#include "program_version.h"
#include "support/program_environment.h"
#include "support/temp_folder.h"

namespace {

struct Outcome {
  int status = -1;  // the exit status; -1 when ended by a signal or killed
  std::string out;
  std::string err;
};

// How the program is started: on no display at all, or on the offscreen
// one with the window driver preloaded, which prints "window=..." when the
// window shows, calculates and closes it.
enum class Display { kNone, kOffscreenDriven };

// Runs the program in a folder holding the shipped bearing data, with the
// extra environment settings given.
Outcome RunProgram(const std::vector<std::string>& arguments, Display display, std::vector<std::string> settings = {}) {
  kord::testing::TempFolder folder;
  std::filesystem::copy_file(KORD_DATA_FILE, folder.Path() / "KordMavren.con");
  settings.emplace_back("LC_ALL=C");  // neither DISPLAY nor WAYLAND_DISPLAY
  // The window in Russian, as on a Russian desktop, unless a case says otherwise.
  if (std::none_of(settings.begin(), settings.end(), [](const std::string& s) { return s.starts_with("LANGUAGE="); })) {
    settings.emplace_back("LANGUAGE=ru");
  }
  if (display == Display::kOffscreenDriven) {
    for (std::string& setting : kord::testing::OffscreenDrivenSettings(KORD_WINDOW_DRIVER)) {
      settings.push_back(std::move(setting));
    }
  }
  const kord::testing::ProgramEnvironment env(std::move(settings));
  std::string program = KORD_PROGRAM;
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const std::string out = folder.File("out.txt");
  const std::string err = folder.File("err.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.Envp());
  std::filesystem::current_path(previous);
  posix_spawn_file_actions_destroy(&actions);
  Outcome outcome;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return outcome;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "the program did not end";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  outcome.out = kord::testing::ReadBytes(out);
  outcome.err = kord::testing::ReadBytes(err);
  return outcome;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

const std::string kVersionLine = std::string("KordMavren ") + kord::kProgramVersion + "\n";

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
  const struct {
    std::vector<std::string> arguments;
    bool help;
  } cases[] = {
      {{"--help"}, true},
      {{"-h"}, true},
      {{"-help"}, true},
      {{"--version"}, false},
      {{"-v"}, false},
      // Qt's options beside them do not get in the way.
      {{"-style", "fusion", "--version"}, false},
      {{"-reverse", "--help"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const Outcome outcome = RunProgram(c.arguments, Display::kNone);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    if (c.help) {
      EXPECT_TRUE(outcome.out.starts_with("Usage: KordMavren [options] [FILE]\n")) << outcome.out;
      EXPECT_NE(outcome.out.find("Расчет минимального диаметра шпинделя"), std::string::npos) << outcome.out;
      EXPECT_NE(outcome.out.find("-h, --help"), std::string::npos) << outcome.out;
      EXPECT_NE(outcome.out.find("-v, --version"), std::string::npos) << outcome.out;
      EXPECT_NE(outcome.out.find("Arguments:\n  FILE  "), std::string::npos) << outcome.out;
      EXPECT_NE(outcome.out.find("Открыть проект из файла (*.kordmavren)."), std::string::npos) << outcome.out;
    } else {
      EXPECT_EQ(outcome.out, kVersionLine);
    }
  }
}

TEST(CommandLine, AnythingElseIsAShortErrorAndNoWindow) {
  const struct {
    std::vector<std::string> arguments;
    std::string first;  // the first line on standard error
  } cases[] = {
      {{"--bogus"}, "KordMavren: неизвестный параметр «--bogus»."},
      {{"-x"}, "KordMavren: неизвестный параметр «-x»."},
      {{"-style", "fusion", "-bogus=1"}, "KordMavren: неизвестный параметр «-bogus»."},
      {{"a.kordmavren", "b.kordmavren"},
       "KordMavren: лишний аргумент «b.kordmavren»: программа открывает только один файл."},
      {{"--", "-a.kordmavren", "--help"},
       "KordMavren: лишний аргумент «--help»: программа открывает только один файл."},
      // Qt's options with their values, in every spelling, are not in the way.
      {{"--style", "fusion", "-platformtheme=x", "-reverse", "--bogus"}, "KordMavren: неизвестный параметр «--bogus»."},
      {{"-qwindowtitle", "-x", "a.kordmavren", "extra"},
       "KordMavren: лишний аргумент «extra»: программа открывает только один файл."},
  };
  // The same answer where Qt could not even start, for want of a display.
  for (const Display display : {Display::kOffscreenDriven, Display::kNone}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(Joined(c.arguments) + (display == Display::kNone ? " (no display)" : ""));
      const Outcome outcome = RunProgram(c.arguments, display);
      EXPECT_EQ(outcome.status, 2);
      // Qt may warn before it, of a session without XDG_RUNTIME_DIR.
      EXPECT_TRUE(outcome.err.ends_with(c.first + "\nСписок параметров: --help\n")) << outcome.err;
      EXPECT_EQ(outcome.out.find("window="), std::string::npos) << outcome.out;
    }
  }
}

// Qt's options, and one file among them, start the window; after "--" a
// word is the file even where it reads like an option, Qt's or the program's.
TEST(CommandLine, QtOwnOptionsAndOneFileStartTheWindow) {
  const struct {
    std::vector<std::string> arguments;
    std::string layout;  // as -reverse leaves it, or not
  } cases[] = {
      {{"-style", "fusion", "-reverse"}, "rtl"},
      {{"a.kordmavren"}, "ltr"},
      {{"-reverse", "a.kordmavren", "-style", "fusion"}, "rtl"},
      {{"--", "-reverse"}, "ltr"},
      {{"--", "--help"}, "ltr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const Outcome outcome = RunProgram(c.arguments, Display::kOffscreenDriven);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("window=Расчет диаметра шпинделя\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("layout=" + c.layout + "\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Edit4=10\n"), std::string::npos) << outcome.out;
  }
}

// The window speaks the desktop's first language when that is Russian, and
// English otherwise: in the C locale too.
TEST(CommandLine, TheWindowSpeaksTheDesktopsLanguage) {
  const struct {
    const char* language;
    const char* title;
  } cases[] = {
      {"LANGUAGE=ru_RU", "Расчет диаметра шпинделя"},
      {"LANGUAGE=ru:en", "Расчет диаметра шпинделя"},
      {"LANGUAGE=en_US", "Spindle Diameter"},
      {"LANGUAGE=de:ru", "Spindle Diameter"},
      {"LANGUAGE=", "Spindle Diameter"},  // none but the C locale
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const Outcome outcome = RunProgram({}, Display::kOffscreenDriven, {c.language});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("window=" + std::string(c.title) + "\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("Edit4=10\n"), std::string::npos) << outcome.out;
  }
}

// The command line answers in the same language, though it answers before
// the window and its translators exist.
TEST(CommandLine, TheCommandLineSpeaksTheDesktopsLanguageToo) {
  const struct {
    const char* language;
    std::vector<std::string> arguments;
    int status;
    std::string out, err;  // what each must hold
  } cases[] = {
      {"LANGUAGE=ru_RU", {"--help"}, 0, "  -h, --help     Показать эту справку и завершить работу.\n", ""},
      {"LANGUAGE=en_US", {"--help"}, 0, "  -h, --help     Show this help and exit.\n", ""},
      {"LANGUAGE=en_US", {"--help"}, 0, "Finds the minimum spindle diameter for the required stiffness", ""},
      {"LANGUAGE=en_US", {"--bogus"}, 2, "", "KordMavren: unknown option “--bogus”.\nList of options: --help\n"},
      {"LANGUAGE=de",
       {"a.kordmavren", "b.kordmavren"},
       2,
       "",
       "KordMavren: unexpected argument “b.kordmavren”: the program opens one file only.\n"},
      {"LANGUAGE=ru", {"--bogus"}, 2, "", "KordMavren: неизвестный параметр «--bogus».\nСписок параметров: --help\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + Joined(c.arguments));
    const Outcome outcome = RunProgram(c.arguments, Display::kNone, {c.language});
    EXPECT_EQ(outcome.status, c.status) << outcome.err;
    EXPECT_NE(outcome.out.find(c.out), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
    if (std::string_view(c.language).starts_with("LANGUAGE=ru")) continue;
    // Cyrillic letters are the two-byte UTF-8 sequences led by 0xD0 to 0xD3.
    for (const std::string& text : {outcome.out, outcome.err}) {
      EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3;
      })) << text;
    }
  }
}

// The launcher's folder is the program's alone: what it starts (a viewer,
// a printer's dialog) does not inherit it.
TEST(CommandLine, CallerFolderIsTakenOutOfTheEnvironment) {
  const Outcome outcome =
      RunProgram({"a.kordmavren"}, Display::kOffscreenDriven, {"KORDMAVREN_CALLER_FOLDER=/home/user/designs"});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("caller_folder.at_start=/home/user/designs\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("caller_folder.kept=no\n"), std::string::npos) << outcome.out;
  // The file was looked for in the launcher's folder, and the box says so.
  EXPECT_NE(outcome.out.find("box.text=Проект «/home/user/designs/a.kordmavren» не открыт"), std::string::npos)
      << outcome.out;
}

// A design named on the command line, relative to the launcher's folder,
// opens before the first calculation: its file names the window.
TEST(CommandLine, TheDesignFileOpensInTheWindow) {
  const kord::testing::TempFolder designs;
  kord::DesignDocument document;
  document.design.stiffness = "60";
  document.design.bearings = kord::ReadBearingFile(KORD_DATA_FILE);
  kord::WriteDesignFile(designs.File("spindle.kordmavren"), document);
  const Outcome outcome = RunProgram({"spindle.kordmavren"}, Display::kOffscreenDriven,
                                     {"KORDMAVREN_CALLER_FOLDER=" + designs.Path().string()});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("window=spindle.kordmavren — Расчет диаметра шпинделя\n"), std::string::npos)
      << outcome.out;
  EXPECT_EQ(outcome.out.find("box."), std::string::npos) << outcome.out;
}

}  // namespace
