#include "io/replace_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "io/io_error.h"
#include "io/open_without_waiting.h"

namespace kord {
namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMostLinksFollowed = 40;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a chain of symbolic links ends at; the path itself when it names
// no link, and also when it names nothing yet (a link may point to a file
// still to be made).
std::string ResolveLinks(std::string path) {
  for (int i = 0; i < kMostLinksFollowed; ++i) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno == ENOENT) return path;
      throw InOutErrorFromErrno(errno);
    }
    if (!S_ISLNK(status.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n < 0) throw InOutErrorFromErrno(errno);
    if (static_cast<std::size_t>(n) == sizeof target) throw InOutErrorFromErrno(ENAMETOOLONG);
    const std::string_view text(target, static_cast<std::size_t>(n));
    path = text.front() == '/' ? std::string(text) : FolderOf(path) + "/" + std::string(text);
  }
  throw InOutErrorFromErrno(ELOOP);
}

// The permission bits for the new file: the old file's, which must be
// writable, or those a newly created file gets. The umask can only be read
// by setting it; the program has no other threads that create files
// meanwhile.
mode_t ModeForNewFile(const std::string& target) {
  struct stat status;
  if (::stat(target.c_str(), &status) == 0) {
    // Renaming over a device or a FIFO would remove it: only a regular file
    // is data, as for the reader.
    if (!S_ISREG(status.st_mode)) throw InOutErrorFromErrno(S_ISDIR(status.st_mode) ? EISDIR : EACCES);
    // A file its owner made read-only stays as it is, although the rename
    // would be allowed: the open tells, under the same rights as any write.
    ::close(OpenWithoutWaiting(target, O_WRONLY));
    return status.st_mode & 07777;
  }
  if (errno != ENOENT) throw InOutErrorFromErrno(errno);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw InOutErrorFromErrno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The temporary file: written, flushed to the disk, given its mode and
// closed; removed again when any of it fails.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : path_(target + ".XXXXXX") {
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) throw InOutErrorFromErrno(errno);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Complete(std::string_view bytes, mode_t mode) {
    WriteAll(fd_, bytes);
    if (::fsync(fd_) != 0) throw InOutErrorFromErrno(errno);
    if (::fchmod(fd_, mode) != 0) throw InOutErrorFromErrno(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) throw InOutErrorFromErrno(errno);
  }

  void RenameTo(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) throw InOutErrorFromErrno(errno);
    renamed_ = true;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

// Makes the rename itself last. The new file is in place by now, so a
// failure here is not reported: the old file is gone, and saying that the
// save failed would be wrong.
void FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void ReplaceFileWith(const std::string& path, std::string_view bytes) {
  const std::string target = ResolveLinks(path);
  const mode_t mode = ModeForNewFile(target);
  TemporaryFile temporary(target);
  temporary.Complete(bytes, mode);
  temporary.RenameTo(target);
  FlushFolder(FolderOf(target));
}

}  // namespace kord
