// Failures while the tabulation file is written: each is provoked for real,
// then a second calculation must be able to write the file again.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "io/io_error.h"
#include "io/tabulation_file.h"
#include "number/number_text.h"
#include "support/child_process.h"
#include "support/file_outcome.h"
#include "support/fixed_selections.h"
#include "support/open_descriptors.h"
#include "support/shipped_table_test.h"
#include "support/temp_folder.h"
#include "support/unprivileged_file_access.h"

namespace kord {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr Extended kJ = 30;
const std::string kOldContent = "old content\r\n";

class TabulationFileErrors : public testing::ShippedTableTest {
 protected:
  // A good calculation at `path` writes the whole table.
  void ExpectWritesCompleteFile(const std::string& path) {
    const testing::FixedSelections good;
    ASSERT_NO_THROW(WriteTabulationFile(good, kJ, path));
    EXPECT_EQ(testing::CountCrLfLines(ReadBytes(path)), kTabulationPoints);
  }

  TempFolder folder_;
};

struct FileFailureCase {
  const char* name;
  // Sets up the obstacle and returns the path to write.
  std::function<std::string(const TempFolder&)> prepare;
  bool withoutRootRights;
  int code;
  const char* message;
  // Removes the obstacle and returns the path for the second, good call.
  std::function<std::string(const std::string& failedPath)> repair;
};

TEST_F(TabulationFileErrors, FileFailuresRaiseInOutErrorAndReleaseTheFile) {
  const FileFailureCase cases[] = {
      {"read-only existing file",
       [](const TempFolder& f) {
         const std::string path = f.File("read-only/KordMavren.out");
         std::filesystem::create_directory(f.File("read-only"));
         WriteBytes(path, kOldContent);
         EXPECT_EQ(::chmod(path.c_str(), 0444), 0);
         return path;
       },
       true, 5, "File access denied",
       [](const std::string& path) {
         // The old content survives the refused attempt.
         EXPECT_EQ(ReadBytes(path), kOldContent);
         EXPECT_EQ(::chmod(path.c_str(), 0644), 0);
         return path;
       }},
      {"directory of that name",
       [](const TempFolder& f) {
         const std::string path = f.File("directory/KordMavren.out");
         std::filesystem::create_directories(path);
         return path;
       },
       false, 5, "File access denied",
       [](const std::string& path) {
         std::filesystem::remove(path);
         return path;
       }},
      {"disk full",
       [](const TempFolder& f) {
         const std::string path = f.File("full/KordMavren.out");
         std::filesystem::create_directory(f.File("full"));
         std::filesystem::create_symlink("/dev/full", path);
         return path;
       },
       false, 101, "Disk full",
       [](const std::string& path) {
         std::filesystem::remove(path);
         return path;
       }},
      {"missing folder", [](const TempFolder& f) { return f.File("missing/KordMavren.out"); }, false, 2,
       "File not found",
       [](const std::string& path) {
         std::filesystem::create_directory(std::filesystem::path(path).parent_path());
         return path;
       }},
      {"name longer than the system allows", [](const TempFolder& f) { return f.File(std::string(NAME_MAX + 1, 'n')); },
       false, 3, "Invalid filename",
       [](const std::string& path) { return (std::filesystem::path(path).parent_path() / "KordMavren.out").string(); }},
  };
  for (const FileFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.prepare(folder_);
    const long openBefore = testing::OpenDescriptorCount();
    {
      std::optional<testing::UnprivilegedFileAccess> asNobody;
      if (c.withoutRootRights) asNobody.emplace();
      const testing::FixedSelections good;
      try {
        WriteTabulationFile(good, kJ, path);
        ADD_FAILURE() << "no error raised";
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), c.code);
        EXPECT_EQ(e.Message(), c.message);
      }
    }
    EXPECT_EQ(testing::OpenDescriptorCount(), openBefore) << "the file was left open";
    ExpectWritesCompleteFile(c.repair(path));
  }
}

struct MathFailureCase {
  const char* bore;  // equal to the diameter of the failing line
  int failingLine;
};

TEST_F(TabulationFileErrors, ResidualErrorStopsTheFileAfterTheLinesBefore) {
  const MathFailureCase cases[] = {{"50", 0}, {"53", 1}, {"350", 100}};
  const std::string path = folder_.File("KordMavren.out");
  for (const MathFailureCase& c : cases) {
    SCOPED_TRACE(c.bore);
    WriteBytes(path, kOldContent);
    const long openBefore = testing::OpenDescriptorCount();
    testing::FixedSelections bored;
    bored.bore = c.bore;
    EXPECT_THROW(WriteTabulationFile(bored, kJ, path), EZeroDivide);
    EXPECT_EQ(testing::OpenDescriptorCount(), openBefore) << "the file was left open";

    // The old content is gone; what remains are the complete lines before the
    // failing one, numbered from 0.
    const std::string content = ReadBytes(path);
    ASSERT_EQ(testing::CountCrLfLines(content), c.failingLine);
    ASSERT_TRUE(content.empty() || content.ends_with("\r\n"));
    std::size_t lineStart = 0;
    for (int i = 0; i < c.failingLine; ++i) {
      EXPECT_EQ(content.compare(lineStart, IntToStr(i).size() + 1, IntToStr(i) + ' '), 0) << "line " << i;
      lineStart = content.find("\r\n", lineStart) + 2;
    }

    ExpectWritesCompleteFile(path);
  }
}

// A FIFO in place of the file, with no process reading it: the calculation
// fails at once with the system's ENXIO instead of waiting for a reader that
// never comes. Run in a child, so that waiting fails the test by its alarm.
TEST_F(TabulationFileErrors, FifoWithoutReaderFailsAtOnce) {
  const std::string path = folder_.File("KordMavren.out");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  const std::string outcome = testing::OutcomeInChild([&] {
    return testing::FileOutcome([&] {
      WriteTabulationFile(testing::FixedSelections(), kJ, path);
      return std::string("written");
    });
  });
  EXPECT_EQ(outcome, "EInOutError 6: I/O error 6");
}

}  // namespace
}  // namespace kord
