// Saving the bearing data: every file written is read back by the loader,
// the new file keeps the old one's permissions and replaces the file a link
// points to, every failure leaves the old file whole with no temporary
// file beside it, and a file another program has changed since it was read
// is not replaced unasked.

#include "io/bearing_file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "io/bearing_file.h"
#include "io/io_error.h"
#include "io/line_reader.h"
#include "support/child_process.h"
#include "support/file_outcome.h"
#include "support/folder_contents.h"
#include "support/open_descriptors.h"
#include "support/temp_folder.h"
#include "support/unprivileged_file_access.h"

namespace kord {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const BearingFileLines kNewLines = {"26", "46,5", "61", "62", "111", "152", "101", "221", "1E3"};
const std::string kNewText = "26\r\n46,5\r\n61\r\n62\r\n111\r\n152\r\n101\r\n221\r\n1E3\r\n";
const std::string kOldText = "25\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n220\r\n330\r\n";
const BearingFileLines kOldLines = {"25", "45", "60", "60", "110", "150", "100", "220", "330"};

using testing::ModeOf;
using testing::NamesIn;

TEST(WriteBearingFile, TheShippedFileComesBackByteForByte) {
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  WriteBearingFile(ReadBearingFile(KORD_DATA_FILE), path);
  EXPECT_EQ(ReadBytes(path), ReadBytes(KORD_DATA_FILE));
}

TEST(WriteBearingFile, WritesNineCrLfLinesThatTheLoaderReadsBack) {
  // As long as the reader's limit leaves room for beside the other lines.
  const std::string longest(kDataFileSizeLimit - 39, '7');
  const struct {
    const char* name;
    BearingFileLines lines;
  } cases[] = {
      {"new values", kNewLines},
      {"spaces and empty lines stay", {" 25", "45 ", "", "", "110", "150", "100", "220", ""}},
      {"code page 1251 bytes and a NUL pass unchanged",
       {"\xc4\xe0",
        std::string("2\0"
                    "5",
                    3),
        "\t", "4", "5", "6", "7", "8", "9"}},
      {"a line that fills the file to the reader's limit",
       {longest, "45", "60", "60", "110", "150", "100", "220", "330"}},
  };
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  WriteBytes(path, kOldText);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBearingFile(c.lines, path);
    std::string expected;
    for (const std::string& line : c.lines) expected += line + "\r\n";
    const std::string written = ReadBytes(path);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
    EXPECT_TRUE(ReadBearingFile(path) == c.lines);
    EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{kBearingFileName});
  }
}

TEST(WriteBearingFile, KeepsTheOldFilesPermissions) {
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  for (const mode_t mode : {0600, 0640, 0664, 0604, 0755}) {
    SCOPED_TRACE(mode);
    WriteBytes(path, kOldText);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    WriteBearingFile(kNewLines, path);
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(ReadBytes(path), kNewText);
  }
}

TEST(WriteBearingFile, ANewFileGetsTheModeTheUmaskAllows) {
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  const mode_t saved = ::umask(0);
  for (const mode_t mask : {022, 077, 002}) {
    SCOPED_TRACE(mask);
    std::filesystem::remove(path);
    ::umask(mask);
    WriteBearingFile(kNewLines, path);
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    EXPECT_EQ(::umask(mask), mask) << "the umask was changed";
  }
  ::umask(saved);
  EXPECT_TRUE(ReadBearingFile(path) == kNewLines);
}

// A data file that is a link (to a shared copy, say) stays a link: the file
// it points to gets the new values.
TEST(WriteBearingFile, ReplacesTheFileALinkPointsTo) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.File("shared"));
  const std::string target = folder.File("shared/bearings.con");
  const struct {
    const char* name;
    std::function<void(const std::string& link)> makeLink;
  } cases[] = {
      {"absolute link", [&](const std::string& link) { std::filesystem::create_symlink(target, link); }},
      {"relative link", [&](const std::string& link) { std::filesystem::create_symlink("shared/bearings.con", link); }},
      {"link to a link",
       [&](const std::string& link) {
         std::filesystem::create_symlink("bearings.con", folder.File("shared/alias.con"));
         std::filesystem::create_symlink("shared/alias.con", link);
       }},
  };
  const std::string link = folder.File(kBearingFileName);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(link);
    std::filesystem::remove(folder.File("shared/alias.con"));
    WriteBytes(target, kOldText);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    c.makeLink(link);
    WriteBearingFile(kNewLines, link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), kNewText);
    EXPECT_EQ(ModeOf(target), 0640);
    EXPECT_TRUE(ReadBearingFile(link) == kNewLines);
  }
  // A link to a file not yet there makes that file.
  std::filesystem::remove(link);
  std::filesystem::remove(folder.File("shared/alias.con"));
  std::filesystem::remove(target);
  std::filesystem::create_symlink(target, link);
  WriteBearingFile(kNewLines, link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), kNewText);
  EXPECT_EQ(NamesIn(folder.File("shared")), std::set<std::string>{"bearings.con"});
}

struct FailureCase {
  const char* name;
  // Puts the obstacle in place in the folder; returns the path to save to.
  std::function<std::string(const TempFolder&)> prepare;
  BearingFileLines lines;
  std::string outcome;
};

std::string SaveOutcome(const BearingFileLines& lines, const std::string& path) {
  return testing::FileOutcome([&] {
    WriteBearingFile(lines, path);
    return std::string("saved");
  });
}

TEST(WriteBearingFile, AFailureLeavesTheOldFileWholeAndNoTemporaryFile) {
  const auto withOldFile = [](const TempFolder& f, const char* sub) {
    std::filesystem::create_directory(f.File(sub));
    const std::string path = f.File(std::string(sub) + "/" + kBearingFileName);
    WriteBytes(path, kOldText);
    return path;
  };
  const FailureCase cases[] = {
      {"read-only folder",
       [&](const TempFolder& f) {
         const std::string path = withOldFile(f, "read-only");
         EXPECT_EQ(::chmod(f.File("read-only").c_str(), 0555), 0);
         return path;
       },
       kNewLines, "EInOutError 5: File access denied"},
      {"read-only file in a writable folder",
       [&](const TempFolder& f) {
         // The folder lets anybody rename over the file; the file says no.
         const std::string path = withOldFile(f, "read-only-file");
         EXPECT_EQ(::chmod(f.File("read-only-file").c_str(), 0777), 0);
         EXPECT_EQ(::chmod(path.c_str(), 0444), 0);
         return path;
       },
       kNewLines, "EInOutError 5: File access denied"},
      {"folder removed", [](const TempFolder& f) { return f.File("gone/KordMavren.con"); }, kNewLines,
       "EInOutError 2: File not found"},
      {"a directory of that name",
       [](const TempFolder& f) {
         std::filesystem::create_directories(f.File("directory/KordMavren.con"));
         return f.File("directory/KordMavren.con");
       },
       kNewLines, "EInOutError 5: File access denied"},
      {"a link to a FIFO",
       [](const TempFolder& f) {
         std::filesystem::create_directory(f.File("fifo"));
         EXPECT_EQ(::mkfifo(f.File("fifo/pipe").c_str(), 0644), 0);
         std::filesystem::create_symlink("pipe", f.File("fifo/KordMavren.con"));
         return f.File("fifo/KordMavren.con");
       },
       kNewLines, "EInOutError 5: File access denied"},
      {"links in a loop",
       [](const TempFolder& f) {
         std::filesystem::create_directory(f.File("loop"));
         std::filesystem::create_symlink("KordMavren.con", f.File("loop/KordMavren.con"));
         return f.File("loop/KordMavren.con");
       },
       kNewLines, "EInOutError 3: Invalid filename"},
      {"a line with a line end",
       [&](const TempFolder& f) { return withOldFile(f, "lf"); },
       {"25\n45", "45", "60", "60", "110", "150", "100", "220", "330"},
       "EInOutError 106: Invalid numeric input"},
      {"a line with a CR",
       [&](const TempFolder& f) { return withOldFile(f, "cr"); },
       {"25", "45", "60", "60", "110", "150", "100", "220", "33\r0"},
       "EInOutError 106: Invalid numeric input"},
      {"a line with a Ctrl+Z",
       [&](const TempFolder& f) { return withOldFile(f, "ctrl-z"); },
       {"25", "45", "\x1a", "60", "110", "150", "100", "220", "330"},
       "EInOutError 106: Invalid numeric input"},
      {"lines the reader would refuse for their size",
       [&](const TempFolder& f) { return withOldFile(f, "large"); },
       {std::string(kDataFileSizeLimit, '7'), "45", "60", "60", "110", "150", "100", "220", "330"},
       "EInOutError " + std::to_string(EFBIG) +
           ": файл больше 1 МБ, файлы данных подшипников не бывают такими большими"},
  };
  const TempFolder folder;
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.prepare(folder);
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const bool hadFolder = std::filesystem::exists(parent);
    const std::set<std::string> before = hadFolder ? NamesIn(parent) : std::set<std::string>{};
    std::error_code noFile;
    const std::string oldBytes = std::filesystem::is_regular_file(path, noFile) ? ReadBytes(path) : "";
    const long openBefore = testing::OpenDescriptorCount();
    {
      const testing::UnprivilegedFileAccess asNobody;
      EXPECT_EQ(SaveOutcome(c.lines, path), c.outcome);
    }
    EXPECT_EQ(testing::OpenDescriptorCount(), openBefore) << "a file was left open";
    if (hadFolder) {
      EXPECT_EQ(NamesIn(parent), before);
    }
    if (!oldBytes.empty()) {
      EXPECT_EQ(ReadBytes(path), oldBytes);
    }
  }
  EXPECT_EQ(::chmod(folder.File("read-only").c_str(), 0755), 0);  // for the clean-up
}

// A write that the system cuts short (a full disk, here the file size limit
// of the process) must not cut the old file short: it is the temporary file
// that fails. In a child, whose limit then dies with it.
TEST(WriteBearingFile, AWriteCutShortLeavesTheOldFileWhole) {
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  WriteBytes(path, kOldText);
  const std::string outcome = testing::OutcomeInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);  // the failing write returns EFBIG instead
    const rlimit limit{10, 10};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return SaveOutcome(kNewLines, path);
  });
  EXPECT_EQ(outcome, "EInOutError 27: I/O error 27");
  EXPECT_EQ(ReadBytes(path), kOldText);
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{kBearingFileName});
}

void SetModified(const std::string& path, const timespec& time) {
  const timespec times[2] = {{0, UTIME_OMIT}, time};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

timespec ModifiedOf(const std::string& path) {
  struct stat status;
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mtim;
}

// The file system takes its times from a clock that moves every few
// milliseconds, and a test changes a file sooner than any other program
// would: it waits until a file touched now gets a later change time than
// `path` has.
void WaitForTheFileClockToMove(const std::string& path) {
  struct stat before;
  ASSERT_EQ(::stat(path.c_str(), &before), 0) << path;
  const std::string probe = path + ".clock";
  for (;;) {
    WriteBytes(probe, "");
    struct stat now;
    ASSERT_EQ(::stat(probe.c_str(), &now), 0) << probe;
    if (now.st_ctim.tv_sec != before.st_ctim.tv_sec || now.st_ctim.tv_nsec != before.st_ctim.tv_nsec) break;
    ::usleep(1000);
  }
  std::filesystem::remove(probe);
}

// Between loading and saving, another program may have changed the file:
// the save then writes nothing, and leaves no temporary file. Writing it
// again, or removing it, changes the file's size, its modification time,
// its change time or the file itself, however alike the bytes are; a
// modification time set back exactly (touch -r, cp -p, rsync -t) still
// leaves the change time moved. So does a change of the permissions alone,
// which is asked about too.
TEST(WriteBearingFileIfUnchanged, WritesOnlyOverTheFileThatWasRead) {
  const std::string kSameSizeText = "26\r\n46\r\n61\r\n61\r\n111\r\n151\r\n101\r\n221\r\n331\r\n";
  const struct {
    const char* name;
    std::function<void(const std::string& path)> change;
    bool written;
  } cases[] = {
      {"nothing changed", [](const std::string&) {}, true},
      {"only the permissions changed", [](const std::string& path) { ASSERT_EQ(::chmod(path.c_str(), 0640), 0); },
       false},
      {"rewritten in place with the modification time set back exactly",
       [&](const std::string& path) {
         const timespec read = ModifiedOf(path);
         WriteBytes(path, kSameSizeText);
         SetModified(path, read);
       },
       false},
      {"rewritten in place within the same second",
       [&](const std::string& path) {
         timespec read = ModifiedOf(path);
         WriteBytes(path, kSameSizeText);
         read.tv_nsec = read.tv_nsec == 0 ? 1 : read.tv_nsec - 1;
         SetModified(path, read);
       },
       false},
      {"the same bytes written again earlier",
       [](const std::string& path) {
         const timespec read = ModifiedOf(path);
         WriteBytes(path, kOldText);
         SetModified(path, {read.tv_sec - 1, read.tv_nsec});
       },
       false},
      {"lines added", [](const std::string& path) { WriteBytes(path, kOldText + "440\r\n"); }, false},
      {"replaced by a copy of the same size and time",
       [](const std::string& path) {
         const std::string copy = path + ".copy";
         WriteBytes(copy, kOldText);
         SetModified(copy, ModifiedOf(path));
         std::filesystem::rename(copy, path);
       },
       false},
      {"removed", [](const std::string& path) { std::filesystem::remove(path); }, false},
  };
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, kOldText);
    const StampedBearingFile read = ReadStampedBearingFile(path);
    WaitForTheFileClockToMove(path);
    c.change(path);
    const std::string changed = std::filesystem::exists(path) ? ReadBytes(path) : "";
    const std::set<std::string> names = NamesIn(folder.Path());
    const std::optional<FileStamp> saved = WriteBearingFileIfUnchanged(kNewLines, read.stamp, path);
    ASSERT_EQ(saved.has_value(), c.written);
    if (c.written) {
      EXPECT_EQ(ReadBytes(path), kNewText);
      EXPECT_TRUE(*saved == CurrentStampOf(path)) << "the stamp is the new file's";
      // Saved again with the new stamp, as the window does after a save.
      const std::optional<FileStamp> again = WriteBearingFileIfUnchanged(kOldLines, *saved, path);
      ASSERT_TRUE(again.has_value());
      EXPECT_EQ(ReadBytes(path), kOldText);
    } else {
      EXPECT_EQ(std::filesystem::exists(path), !changed.empty());
      if (!changed.empty()) {
        EXPECT_EQ(ReadBytes(path), changed);
      }
    }
    EXPECT_EQ(NamesIn(folder.Path()), names);
  }
}

}  // namespace
}  // namespace kord
