// A start-up that cannot get the bearing data ends the program with no
// window. The reason goes to standard error and, since the desktop menu
// starts the program without a terminal, to the error box as well. The
// desktop launcher's own failures come the same way.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>

#include "io/line_reader.h"
#include "support/modal_watcher.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"
#include "ui/window/MainUnit.h"

namespace {

struct FailureCase {
  const char* name;
  void (*prepare)(const kord::testing::TempFolder&);
  const char* launchFailure;  // what the launcher passes on; nullptr: started directly
  const char* message;
};

TEST(DataFileFailure, EndsStartUpWithTheReasonInTheErrorBoxAndOnStandardError) {
  const FailureCase cases[] = {
      {"missing", [](const kord::testing::TempFolder&) {}, nullptr,
       "KordMavren: cannot read \"KordMavren.con\": File not found"},
      {"a directory",
       [](const kord::testing::TempFolder& folder) {
         std::filesystem::create_directory(folder.Path() / "KordMavren.con");
       },
       nullptr, "KordMavren: cannot read \"KordMavren.con\": File access denied"},
      {"a byte over the limit, with nothing written",
       [](const kord::testing::TempFolder& folder) {
         kord::testing::WriteBytes(folder.File("KordMavren.con"), "");
         std::filesystem::resize_file(folder.File("KordMavren.con"), kord::kDataFileSizeLimit + 1);
       },
       nullptr,
       "KordMavren: cannot read \"KordMavren.con\": файл больше 1 МБ, файлы данных подшипников не бывают такими "
       "большими"},
      {"the launcher failed, though the folder holds data",
       [](const kord::testing::TempFolder& folder) {
         kord::testing::WriteBytes(folder.File("KordMavren.con"), ShippedData());
       },
       "mkdir: cannot create directory '/home/u/.local/share/KordMavren': File exists",
       "KordMavren: cannot prepare the working folder: mkdir: cannot create directory "
       "'/home/u/.local/share/KordMavren': File exists"},
  };
  const auto previous = std::filesystem::current_path();
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    kord::testing::TempFolder folder;
    c.prepare(folder);
    std::filesystem::current_path(folder.Path());
    if (c.launchFailure) qputenv(kLaunchFailureVariable, c.launchFailure);
    ModalWatcher watcher;
    ErrorBoxSeen seen;
    watcher.Expect(ReadErrorBox(&seen));
    ::testing::internal::CaptureStderr();
    {
      TMavrenForm form;
      EXPECT_TRUE(form.TerminationRequested());
      EXPECT_FALSE(form.isVisible());
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    qunsetenv(kLaunchFailureVariable);
    std::filesystem::current_path(previous);

    // The first line is the program's; the offscreen platform may add warnings of its own.
    EXPECT_EQ(printed.substr(0, printed.find('\n') + 1), std::string(c.message) + "\n");
    EXPECT_EQ(watcher.PendingExpectations(), 0) << "no error box";
    EXPECT_TRUE(watcher.Unexpected().isEmpty()) << watcher.Unexpected().join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(seen.caption, QStringLiteral("Расчет диаметра шпинделя"));
    EXPECT_EQ(seen.text.toStdString(), std::string(c.message) + ".");
    EXPECT_TRUE(seen.criticalIcon);
    EXPECT_EQ(seen.buttonCount, 1);
  }
}

}  // namespace
