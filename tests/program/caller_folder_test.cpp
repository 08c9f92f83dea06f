// Where a file named on the command line is looked for: the launcher's
// folder when it passed one, else the program's own current folder.

#include "app/caller_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CallerFolder, RelativeFileIsInTheCallersFolder) {
  const struct {
    const char* file;
    const char* callerFolder;
    const char* expected;
  } cases[] = {
      {"a.kordmavren", "/home/user/designs", "/home/user/designs/a.kordmavren"},
      {"sub/a.kordmavren", "/home/user/designs/", "/home/user/designs/sub/a.kordmavren"},
      {"-a.kordmavren", "/home/user", "/home/user/-a.kordmavren"},
      {"a.kordmavren", "/", "/a.kordmavren"},
      {"/srv/a.kordmavren", "/home/user", "/srv/a.kordmavren"},
      // No launcher, or one that could not tell its folder: the current one.
      {"a.kordmavren", "", "/work/a.kordmavren"},
      {"a.kordmavren", "designs", "/work/a.kordmavren"},
      {"/srv/a.kordmavren", "", "/srv/a.kordmavren"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " from " + c.callerFolder);
    EXPECT_EQ(FileFromCaller(QString::fromUtf8(c.file), QString::fromUtf8(c.callerFolder), QStringLiteral("/work"))
                  .toStdString(),
              c.expected);
  }
}

TEST(CallerFolder, TakenOnceAndGoneFromTheEnvironment) {
  ASSERT_EQ(setenv("KORDMAVREN_CALLER_FOLDER", "/home/user/designs", 1), 0);
  EXPECT_EQ(TakeCallerFolder().toStdString(), "/home/user/designs");
  EXPECT_EQ(std::getenv("KORDMAVREN_CALLER_FOLDER"), nullptr);
  EXPECT_EQ(TakeCallerFolder().toStdString(), "");
}

}  // namespace
