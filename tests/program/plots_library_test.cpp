// The charts and the report come from a library of the program's own, opened
// when first needed: a start-up on «Расчеты» never loads Qt Charts or Qt
// Print Support, one on a remembered chart page does, and a missing library
// costs the chart, not the program. The dynamic loader's own log
// (LD_DEBUG=files) says what was loaded.

#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

struct Start {
  int status = -1;
  std::string loaderLog;
};

// Starts `program` on the offscreen platform, in a folder with the shipped
// bearing data, with the remembered page given (none: the first), until
// its window has painted once.
Start StartUntilFirstPaint(const std::string& program, int page) {
  kord::testing::TempFolder folder;
  std::filesystem::copy_file(KORD_DATA_FILE, folder.Path() / "KordMavren.con");
  if (page >= 0) {
    std::filesystem::create_directories(folder.Path() / "config/KordMavren");
    std::ofstream(folder.Path() / "config/KordMavren/KordMavren.conf") << "[Window]\nPage=" << page << "\n";
  }
  QProcessEnvironment environment;
  for (const char* kept : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (qEnvironmentVariableIsSet(kept)) environment.insert(kept, qEnvironmentVariable(kept));
  }
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LC_ALL", "C");
  environment.insert("LANGUAGE", "ru");
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString((folder.Path() / "config").string()));
  environment.insert("KORD_QUIT_AFTER_FIRST_PAINT", "1");
  environment.insert("LD_DEBUG", "files");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
  process.start(QString::fromStdString(program), {});
  Start start;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << program << " did not end after its first paint";
    return start;
  }
  if (process.exitStatus() == QProcess::NormalExit) start.status = process.exitCode();
  start.loaderLog = process.readAllStandardError().toStdString();
  return start;
}

bool Loaded(const std::string& log, const std::string& library) {
  // The loader maps a library it has found with "generating link map".
  for (std::size_t at = log.find(library); at != std::string::npos; at = log.find(library, at + 1)) {
    const std::size_t end = log.find('\n', at);
    if (log.substr(at, end - at).find("generating link map") != std::string::npos) return true;
  }
  return false;
}

TEST(PlotsLibrary, OpenedOnlyForAPageThatShowsAChart) {
  const struct {
    int page;
    const char* what;
    bool opened;
  } cases[] = {
      {-1, "«Расчеты», the first start", false},
      {1, "«Подшипники»", false},
      {3, "«График»", true},
      {4, "«Сравнение»", false},
      {5, "«Анализ»", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Start start = StartUntilFirstPaint(KORD_PROGRAM, c.page);
    EXPECT_EQ(start.status, 0);
    EXPECT_EQ(Loaded(start.loaderLog, "libkordplots.so"), c.opened);
    EXPECT_EQ(Loaded(start.loaderLog, "libQt6Charts.so"), c.opened);
    EXPECT_EQ(Loaded(start.loaderLog, "libQt6PrintSupport.so"), c.opened);
  }
}

TEST(PlotsLibrary, AMissingLibraryCostsTheChartNotTheProgram) {
  kord::testing::TempFolder installed;
  const std::filesystem::path program = installed.Path() / "bin/KordMavren";
  std::filesystem::create_directories(program.parent_path());
  std::filesystem::copy_file(KORD_PROGRAM, program);
  const Start start = StartUntilFirstPaint(program.string(), 3);
  EXPECT_EQ(start.status, 0);
  EXPECT_FALSE(Loaded(start.loaderLog, "libQt6Charts.so"));
}

}  // namespace
