// Replacing a whole file with any bytes, as the calculation report is saved:
// the bytes arrive exactly, binary ones too, and a failure or a crash leaves
// neither the new bytes nor a temporary file. The bearing data file's suite
// covers the faults in detail through the same code.

#include "io/replace_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "io/io_error.h"
#include "support/child_process.h"
#include "support/file_outcome.h"
#include "support/folder_contents.h"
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

using testing::ModeOf;
using testing::NamesIn;

// A report saved over a program must not make the report a program that
// runs with its owner's rights.
TEST(ReplaceFileWith, KeepsThePermissionBitsButNotTheSetIdBits) {
  const struct {
    mode_t before;
    mode_t after;
  } cases[] = {
      {04755, 0755},
      {02755, 0755},
      {06770, 0770},
      {04600, 0600},
  };
  const TempFolder folder;
  const std::string path = folder.File("report.pdf");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
    ASSERT_EQ(ModeOf(path), c.before);
    ReplaceFileWith(path, "new");
    EXPECT_EQ(ModeOf(path), c.after);
    EXPECT_EQ(ReadBytes(path), "new");
  }
}

// The temporary file's name must fit wherever the file's own name does, up
// to the longest name a folder takes.
TEST(ReplaceFileWith, TakesEveryNameTheFolderTakes) {
  const TempFolder folder;
  for (const std::size_t length : {249, 250, 254, 255}) {
    SCOPED_TRACE(length);
    const std::string path = folder.File(std::string(length - 4, 'r') + ".pdf");
    for (const char* what : {"new", "over the old"}) {
      SCOPED_TRACE(what);
      ReplaceFileWith(path, what);
      EXPECT_EQ(ReadBytes(path), what);
    }
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{std::filesystem::path(path).filename()});
    std::filesystem::remove(path);
  }
  // One byte more is no name, as for any other program.
  EXPECT_EQ(testing::FileOutcome([&] {
              ReplaceFileWith(folder.File(std::string(256, 'r')), "bytes");
              return std::string("written");
            }),
            "EInOutError 3: Invalid filename");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// A crash while the bytes are written (here the file size limit's signal,
// which ends the process in the middle of the write) leaves the old file and
// nothing else: the temporary file has no name yet.
TEST(ReplaceFileWith, ACrashWhileWritingLeavesNothingBehind) {
  const TempFolder folder;
  const std::string path = folder.File("report.pdf");
  WriteBytes(path, "old");
  const std::string outcome = testing::OutcomeInChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit limit{10, 10};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ReplaceFileWith(path, std::string(100, 'n'));
    return std::string("written");
  });
  EXPECT_EQ(outcome, "killed by signal " + std::to_string(SIGXFSZ) + " (" + ::strsignal(SIGXFSZ) + ")");
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"report.pdf"});
}

}  // namespace
}  // namespace kord
