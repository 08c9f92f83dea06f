#include "io/replace_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "io/descriptor.h"
#include "io/io_error.h"
#include "io/open_without_waiting.h"
#include "io/write_all.h"

namespace kord {
namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMostLinksFollowed = 40;

// The temporary file's name is short whatever the target's is, so that it
// fits wherever the target's name does; the dot keeps it out of listings.
constexpr std::string_view kTemporaryPrefix = ".kord";
constexpr std::size_t kRandomCharacters = 8;
// Names tried before giving up when each is taken already.
constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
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
// writable, or those a newly created file gets. The set-id bits are not
// carried over: whoever saves data or a report over a program's file makes
// no program that runs with its owner's rights. The umask can only be read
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
    return status.st_mode & 0777;
  }
  if (errno != ENOENT) throw InOutErrorFromErrno(errno);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A name for the temporary file that is most likely free.
std::string TemporaryName() {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[kRandomCharacters];
  std::size_t got = 0;
  while (got < sizeof random) {
    const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw InOutErrorFromErrno(errno);
    }
    got += static_cast<std::size_t>(n);
  }
  std::string name(kTemporaryPrefix);
  for (const unsigned char byte : random) name += kLetters[byte % kLetters.size()];
  return name;
}

// The folder the file is replaced in, held open so that every step happens
// in the same folder whatever is renamed meanwhile.
class Folder {
 public:
  explicit Folder(const std::string& path) : fd_(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) throw InOutErrorFromErrno(errno);
    // A removed folder (the working folder deleted under the program) takes
    // no new file; some file systems would say "not permitted" instead.
    struct stat status;
    int error = 0;
    if (::fstat(fd_, &status) != 0) {
      error = errno;
    } else if (status.st_nlink == 0) {
      error = ENOENT;
    }
    if (error != 0) {
      ::close(fd_);
      throw InOutErrorFromErrno(error);
    }
  }
  ~Folder() { ::close(fd_); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  int Descriptor() const { return fd_; }

  // Makes the rename itself last. The new file is in place by now, so a
  // failure here is not reported: the old file is gone, and saying that the
  // save failed would be wrong.
  void Flush() const {
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }

 private:
  int fd_;
};

// Whether a file without a name can be given one: through its descriptor's
// link in /proc, which a root without /proc mounted lacks.
bool CanNameUnnamedFiles() { return ::access("/proc/self/fd", F_OK) == 0; }

// The temporary file: written, flushed to the disk and given its mode, then
// named and renamed over the target; removed again when any of it fails. It
// is made without a name where the file system can do that, and otherwise
// with a name from the start.
class TemporaryFile {
 public:
  explicit TemporaryFile(const Folder& folder) : folder_(folder.Descriptor()) {
    if (CanNameUnnamedFiles()) {
      fd_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
      if (fd_ >= 0) return;
      // The file system cannot make a file without a name (EOPNOTSUPP), or
      // the system does not know O_TMPFILE and takes it for a directory.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) throw InOutErrorFromErrno(errno);
    }
    OpenNamed();
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty() && !renamed_) ::unlinkat(folder_, name_.c_str(), 0);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The bytes on the disk with their mode.
  void Complete(std::string_view bytes, mode_t mode) {
    if (const int error = WriteAll(fd_, bytes)) throw InOutErrorFromErrno(error);
    if (::fsync(fd_) != 0) throw InOutErrorFromErrno(errno);
    if (::fchmod(fd_, mode) != 0) throw InOutErrorFromErrno(errno);
  }

  // Gives the file a name, when it has none yet, and renames it to `target`
  // in the same folder. Only the moment between the two leaves a name that
  // a crash could strand. Returns the file's stamp as it is after the
  // rename: naming and renaming move its change time.
  FileStamp RenameTo(const std::string& target) {
    if (name_.empty()) LinkName();
    // A second descriptor outlives the close, whose failure must be seen
    // before the rename, and tells the stamp of exactly this file after it.
    const int kept = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (kept < 0) throw InOutErrorFromErrno(errno);
    const Descriptor keptFile(kept);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) throw InOutErrorFromErrno(errno);
    if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) throw InOutErrorFromErrno(errno);
    renamed_ = true;
    struct stat status;
    if (::fstat(kept, &status) != 0) throw InOutErrorFromErrno(errno);
    return StampFromStatus(status);
  }

 private:
  void OpenNamed() {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      std::string name = TemporaryName();
      fd_ = ::openat(folder_, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
      if (fd_ >= 0) {
        name_ = std::move(name);
        return;
      }
      if (errno != EEXIST) throw InOutErrorFromErrno(errno);
    }
    throw InOutErrorFromErrno(EEXIST);
  }

  void LinkName() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      std::string name = TemporaryName();
      if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        name_ = std::move(name);
        return;
      }
      if (errno != EEXIST) throw InOutErrorFromErrno(errno);
    }
    throw InOutErrorFromErrno(EEXIST);
  }

  int folder_;
  int fd_ = -1;
  std::string name_;  // empty while the file has no name
  bool renamed_ = false;
};

std::optional<FileStamp> Replace(const std::string& path, std::string_view bytes, const FileStamp* expected) {
  const std::string target = ResolveLinks(path);
  const mode_t mode = ModeForNewFile(target);
  const Folder folder(FolderOf(target));
  TemporaryFile temporary(folder);
  temporary.Complete(bytes, mode);
  if (expected && CurrentStampOf(target) != *expected) return std::nullopt;
  const FileStamp written = temporary.RenameTo(NameOf(target));
  folder.Flush();
  return written;
}

}  // namespace

FileStamp ReplaceFileWith(const std::string& path, std::string_view bytes) { return *Replace(path, bytes, nullptr); }

std::optional<FileStamp> ReplaceFileIfUnchanged(const std::string& path, std::string_view bytes,
                                                const FileStamp& expected) {
  return Replace(path, bytes, &expected);
}

}  // namespace kord
