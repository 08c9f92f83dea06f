#include "io/bearing_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "io/io_error.h"
#include "io/line_reader.h"
#include "support/child_process.h"
#include "support/file_outcome.h"
#include "support/open_descriptors.h"
#include "support/temp_folder.h"
#include "support/unprivileged_file_access.h"

namespace kord {
namespace {

using testing::TempFolder;
using testing::WriteBytes;
using namespace std::string_literals;

struct LineCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> lines;  // the first ones; the rest are empty
};

std::vector<LineCase> LineCases() {
  const std::string fill(kLineReaderBufferSize - 1, 'x');    // CR lands on the buffer's last byte
  const std::string fullBuffer(kLineReaderBufferSize, 'x');  // CR lands on the next buffer's first byte
  // As long as the file's limit leaves room for with the next line.
  const std::string longest(kDataFileSizeLimit - 4, '7');
  return {
      {"nine CR LF lines keep their spaces",
       " 25\r\n45 \r\n 60 \r\n60\r\n110\r\n150\r\n100\r\n220\r\n330\r\n",
       {" 25", "45 ", " 60 ", "60", "110", "150", "100", "220", "330"}},
      {"five lines", "25\r\n45\r\n60\r\n60\r\n110\r\n", {"25", "45", "60", "60", "110"}},
      {"empty file", "", {}},
      {"lines after the ninth are ignored",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"ninth line without a line end",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n330",
       {"1", "2", "3", "4", "5", "6", "7", "8", "330"}},
      {"lone CR ends a line",
       "25\r45\r60\r60\r110\r150\r100\r220\r330\r",
       {"25", "45", "60", "60", "110", "150", "100", "220", "330"}},
      {"CR then CR LF is an empty line", "25\r\r\n45\r\n", {"25", "", "45"}},
      {"LF after a CR LF starts the next line", "25\r\n\n45\r\n", {"25", "\n45"}},
      {"LF alone does not end a line", "25\n45\n60\n", {"25\n45\n60\n"}},
      {"Ctrl+Z right after the sixth line end",
       "25\r\n45\r\n60\r\n60\r\n110\r\n150\r\n\x1a"
       "100\r\n220\r\n330\r\n",
       {"25", "45", "60", "60", "110", "150"}},
      {"Ctrl+Z in the middle of a line",
       "25\r\n4\x1a"
       "5\r\n60\r\n",
       {"25", "4"}},
      {"CR followed by Ctrl+Z",
       "25\r\x1a"
       "45\r\n",
       {"25"}},
      {"UTF-8 byte-order mark is part of the first line",
       "\xEF\xBB\xBF"
       "25\r\n45\r\n",
       {"\xEF\xBB\xBF"
        "25",
        "45"}},
      {"other bytes pass unchanged",
       "2\0"
       "5\r\n\xC0\xFF\t\r\n"s,
       {"2\0"
        "5"s,
        "\xC0\xFF\t"}},
      {"CR LF split across the read buffer", fill + "\r\n45\r\n", {fill, "45"}},
      {"CR at the start of the next read buffer", fullBuffer + "\r\n45\r\n", {fullBuffer, "45"}},
      {"CR then Ctrl+Z across the read buffer",
       fill + "\r\x1a"
              "45\r\n",
       {fill}},
      {"Ctrl+Z at the start of the next read buffer",
       fullBuffer + "\x1a"
                    "45\r\n",
       {fullBuffer}},
      {"a line filling the file to its limit is read whole", longest + "\r\n45", {longest, "45"}},
  };
}

TEST(ReadBearingFile, SplitsLinesByTheDataFileRules) {
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  for (const LineCase& c : LineCases()) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, c.bytes);
    const BearingFileLines lines = ReadBearingFile(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string expected = i < c.lines.size() ? c.lines[i] : "";
      // Compare sizes first so that a mismatch in a long line stays readable.
      ASSERT_EQ(lines[i].size(), expected.size()) << "line " << i + 1;
      EXPECT_EQ(lines[i], expected) << "line " << i + 1;
    }
  }
}

TEST(ReadBearingFile, ReadsTheShippedData) {
  const BearingFileLines lines = ReadBearingFile(KORD_DATA_FILE);
  EXPECT_EQ(lines, (BearingFileLines{"25", "45", "60", "60", "110", "150", "100", "220", "330"}));
}

// Restores the working directory on leaving the test.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& path) : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~CurrentDirectory() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

TEST(ReadBearingFile, LooksInTheCurrentDirectoryByDefault) {
  const TempFolder folder;
  WriteBytes(folder.File("KordMavren.con"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  const CurrentDirectory inFolder(folder.Path());
  EXPECT_EQ(ReadBearingFile(), (BearingFileLines{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

struct FailureCase {
  const char* name;
  std::string path;
  int code;
  const char* message;
};

TEST(ReadBearingFile, ReportsFilesThatCannotBeRead) {
  const TempFolder folder;
  const std::string unreadable = folder.File("unreadable");
  std::filesystem::create_directory(unreadable);
  WriteBytes(unreadable + "/KordMavren.con", "25\r\n");
  ASSERT_EQ(::chmod((unreadable + "/KordMavren.con").c_str(), 0200), 0);
  const std::string directory = folder.File("directory");
  std::filesystem::create_directories(directory + "/KordMavren.con");
  WriteBytes(folder.File("plain"), "25\r\n");

  const FailureCase cases[] = {
      {"missing file", folder.File("KordMavren.con"), 2, "File not found"},
      {"missing folder", folder.File("missing/KordMavren.con"), 2, "File not found"},
      {"no read permission", unreadable + "/KordMavren.con", 5, "File access denied"},
      {"a directory of that name", directory + "/KordMavren.con", 5, "File access denied"},
      {"a file where a folder should be", folder.File("plain/KordMavren.con"), 3, "Invalid filename"},
  };
  const testing::UnprivilegedFileAccess asNobody;
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const long openBefore = testing::OpenDescriptorCount();
    try {
      ReadBearingFile(c.path);
      ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.ErrorCode(), c.code);
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(testing::OpenDescriptorCount(), openBefore) << "the file was left open";
  }
}

// The first three lines joined, or the I/O error of the load.
std::string LoadOutcome(const std::string& path) {
  return testing::FileOutcome([&] {
    const BearingFileLines lines = ReadBearingFile(path);
    return "read " + lines[0] + "|" + lines[1] + "|" + lines[2];
  });
}

// Only a regular file is loaded. A FIFO would hold the start-up waiting for a
// writer, /dev/zero would grow the first line without end, and /dev/null
// would be taken for an empty file. A symbolic link counts as what it points
// to. Each load runs in a child with an alarm and a memory limit, so that a
// hang or a runaway line fails the test instead of stalling it.
TEST(ReadBearingFile, RefusesWhatIsNotARegularFile) {
  const TempFolder folder;
  const auto linkTo = [&](const char* name, const std::string& target) {
    std::filesystem::create_symlink(target, folder.File(name));
    return folder.File(name);
  };
  const std::string fifo = folder.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  WriteBytes(folder.File("plain"), "25\r\n45\r\n60\r\n");

  const struct {
    const char* name;
    std::string path;
    std::string outcome;
  } cases[] = {
      {"a FIFO without a writer", fifo, "EInOutError 5: File access denied"},
      {"a link to /dev/zero", linkTo("zero", "/dev/zero"), "EInOutError 5: File access denied"},
      {"a link to /dev/null", linkTo("null", "/dev/null"), "EInOutError 5: File access denied"},
      {"a link to a regular file", linkTo("link", folder.File("plain")), "read 25|45|60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(testing::OutcomeInChild([&] { return LoadOutcome(c.path); }), c.outcome);
  }
}

// A file over the limit is refused before it is read: a terabyte with
// nothing written took half a minute and gigabytes of memory to fail. Each
// load runs in a child with an alarm and a memory limit, so that a reading
// of the whole file fails the test instead of stalling it.
TEST(ReadBearingFile, RefusesAFileOverTheLimitAtOnce) {
  const TempFolder folder;
  const auto sized = [&](const char* name, std::uintmax_t size) {
    WriteBytes(folder.File(name), "25\r\n45\r\n60\r\n");
    std::filesystem::resize_file(folder.File(name), size);
    return folder.File(name);
  };
  const std::string refusal =
      "EInOutError " + std::to_string(EFBIG) + ": файл больше 1 МБ, файлы данных подшипников не бывают такими большими";
  const struct {
    const char* name;
    std::string path;
    std::string outcome;
  } cases[] = {
      {"exactly the limit", sized("limit", kDataFileSizeLimit), "read 25|45|60"},
      {"one byte over the limit", sized("over", kDataFileSizeLimit + 1), refusal},
      {"a terabyte with nothing written", sized("sparse", std::uintmax_t{1} << 40), refusal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(testing::OutcomeInChild([&] { return LoadOutcome(c.path); }, {.seconds = 5}), c.outcome);
  }
}

// A file that grows past the limit after it was opened (a log written to)
// is refused as well, once the reader has read that much.
TEST(LineReader, RefusesAFileThatGrowsPastTheLimitWhileRead) {
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  WriteBytes(path, "25");
  LineReader reader(path);
  std::filesystem::resize_file(path, kDataFileSizeLimit + 1);
  try {
    reader.ReadLine();
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode(), EFBIG);
    EXPECT_EQ(e.Message(), "файл больше 1 МБ, файлы данных подшипников не бывают такими большими");
  }
}

// Memory that runs out while a line is read is a read failure in words like
// any other, not an escaping std::bad_alloc. The child takes all the memory
// its limit leaves and gives back no more than the reader's buffer and some
// small blocks, far less than the line needs.
// Not built under AddressSanitizer, which ends the process instead of
// raising std::bad_alloc (and reserves its shadow memory beyond any limit).
#if !defined(__SANITIZE_ADDRESS__)
// Blocks of memory kept in a chain through their first bytes, so that
// keeping them takes no memory of its own.
struct Block {
  Block* next;
};

// All the blocks of `size` the allocator still gives.
Block* TakeAll(std::size_t size) {
  Block* chain = nullptr;
  while (void* memory = std::malloc(size)) chain = new (memory) Block{chain};
  return chain;
}

void GiveBack(Block* chain) {
  while (chain) std::free(std::exchange(chain, chain->next));
}

TEST(ReadBearingFile, RunningOutOfMemoryIsAReadFailure) {
  const TempFolder folder;
  const std::string path = folder.File(kBearingFileName);
  WriteBytes(path, std::string(kDataFileSizeLimit - 8, '7') + "\r\n45\r\n");
  const std::string outcome = testing::OutcomeInChild(
      [&] {
        TakeAll(std::size_t{1} << 20);  // kept until the child ends
        Block* buffers = TakeAll(kLineReaderBufferSize);
        Block* small = TakeAll(4096);
        GiveBack(TakeAll(64));
        GiveBack(small);
        if (buffers) std::free(std::exchange(buffers, buffers->next));
        return LoadOutcome(path);
      },
      {.seconds = 30, .extraAddressSpace = 64 << 20});
  EXPECT_EQ(outcome, "EInOutError 8: Not enough memory");
}
#endif

}  // namespace
}  // namespace kord
