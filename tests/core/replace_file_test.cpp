// Replacing a whole file with any bytes, as the calculation report is saved:
// the bytes arrive exactly, binary ones too, and a failure leaves neither the
// new bytes nor a temporary file. The bearing data file's suite covers the
// faults in detail through the same code.

#include "io/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "io/io_error.h"
#include "support/file_outcome.h"
#include "support/temp_folder.h"

namespace kord {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(ReplaceFileWith, WritesTheBytesExactlyOverAnOldFileOrAsANewOne) {
  const TempFolder folder;
  std::string binary = "%PDF-1.4\r\n";
  for (int byte = 0; byte < 256; ++byte) binary += static_cast<char>(byte);
  binary += std::string(1 << 20, '\0');  // more than one write's worth
  const std::string path = folder.File("report.pdf");
  for (const char* what : {"new", "over the old"}) {
    SCOPED_TRACE(what);
    ReplaceFileWith(path, binary);
    EXPECT_EQ(ReadBytes(path), binary);
    WriteBytes(path, "old");
  }
  ReplaceFileWith(path, "");
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(ReplaceFileWith, AFailureLeavesNothingBehind) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "taken");
  const struct {
    std::string path;
    const char* outcome;
  } cases[] = {
      {folder.File("missing/report.pdf"), "EInOutError 2: File not found"},
      {folder.File("taken"), "EInOutError 5: File access denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(testing::FileOutcome([&] {
                ReplaceFileWith(c.path, "bytes");
                return std::string("written");
              }),
              c.outcome);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  }
}

}  // namespace
}  // namespace kord
