/*
 * Copies what stat reports into a FileStamp, whose equality compares every field.
 */
#include "io/file_stamp.h"

#include <cerrno>

#include "io/io_error.h"

namespace kord {

FileStamp StampFromStatus(const struct stat& status) {
  FileStamp stamp;
  stamp.exists = true;
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.size = status.st_size;
  stamp.modifiedSeconds = status.st_mtim.tv_sec;
  stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
  stamp.changedSeconds = status.st_ctim.tv_sec;
  stamp.changedNanoseconds = status.st_ctim.tv_nsec;
  return stamp;
}

FileStamp CurrentStampOf(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) == 0) return StampFromStatus(status);
  // A missing folder in the path gives ENOENT too, so it also yields this stamp, equal to that of
  // any other absent file.
  if (errno == ENOENT) return FileStamp{};
  throw InOutErrorFromErrno(errno);
}

}  // namespace kord
