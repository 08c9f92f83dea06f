// A bearing data file that cannot be read ends the program at start-up with
// one line on standard error and no window.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"
#include "ui/MainUnit.h"

namespace {

struct FailureCase {
  const char* name;
  void (*prepare)(const kord::testing::TempFolder&);
  const char* reason;
};

TEST(DataFileFailure, EndsStartUpWithAMessageOnStandardError) {
  const FailureCase cases[] = {
      {"missing", [](const kord::testing::TempFolder&) {}, "File not found"},
      {"a directory",
       [](const kord::testing::TempFolder& folder) {
         std::filesystem::create_directory(folder.Path() / "KordMavren.con");
       },
       "File access denied"},
  };
  const auto previous = std::filesystem::current_path();
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    kord::testing::TempFolder folder;
    c.prepare(folder);
    std::filesystem::current_path(folder.Path());
    ::testing::internal::CaptureStderr();
    {
      TMavrenForm form;
      EXPECT_TRUE(form.TerminationRequested());
      EXPECT_FALSE(form.isVisible());
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    std::filesystem::current_path(previous);
    EXPECT_EQ(printed, std::string("KordMavren: cannot read \"KordMavren.con\": ") + c.reason + "\n");
  }
}

}  // namespace
