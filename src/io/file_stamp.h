#pragma once
// What tells whether a file is still the one the program read or wrote:
// another program that writes to it changes its size or its modification
// time, and one that saves a new file under its name (as this program does)
// or removes it changes which file the name stands for. The modification
// time can be set back (touch -r, cp -p, rsync -t, unzip), so an in-place
// change of the same size may leave it as it was; the change time cannot be
// set by any user program, and moves with every such write.

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace kord {

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file `status` describes (from stat or fstat).
FileStamp StampFromStatus(const struct stat& status);

// The stamp of the file `path` names now, through any symbolic links; one
// that does not exist when nothing has that name. Raises EInOutError when
// the name cannot be looked up.
FileStamp CurrentStampOf(const std::string& path);

}  // namespace kord
