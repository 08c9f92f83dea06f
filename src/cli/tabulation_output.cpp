#include "cli/tabulation_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>

#include "calculation/design_file_texts.h"
#include "cli/cli_texts.h"
#include "cli/standard_output.h"
#include "cli/usage_error.h"
#include "io/io_error.h"
#include "io/replace_file.h"
#include "io/tabulation_file.h"

namespace cli {

namespace {

namespace texts = kord::design_file_texts;

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMostLinksFollowed = 40;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The standard stream open on the file `target` is, if any: standard output
// first, where the results go, for a file it shares with standard error.
std::optional<int> StreamOnFile(const struct stat& target) {
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO}) {
    struct stat stream;
    if (::fstat(fd, &stream) == 0 && SameFile(stream, target)) return fd;
  }
  return std::nullopt;
}

// The path with its folder's links resolved (the folder as written when it
// does not exist), so that /dev/fd/1 reads /proc/1234/fd/1 and a link to a
// folder hides nothing.
std::filesystem::path WithRealFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) absolute = path;
  std::filesystem::path folder = std::filesystem::canonical(absolute.parent_path(), error);
  if (error) folder = absolute.parent_path().lexically_normal();
  return folder / absolute.filename();
}

// Why a name the system gives an open descriptor is refused, whatever it
// leads to (a stream that is closed now, another descriptor); none for any
// other name.
std::optional<std::string> DescriptorNameReason(const std::string& path) {
  const std::filesystem::path real = WithRealFolder(path);
  if (real == "/dev/stdin") return cli_texts::StandardStreamReason(STDIN_FILENO);
  if (real == "/dev/stdout") return cli_texts::StandardStreamReason(STDOUT_FILENO);
  if (real == "/dev/stderr") return cli_texts::StandardStreamReason(STDERR_FILENO);
  // /proc/PID/fd/N, /proc/PID/task/TID/fd/N, and /dev/fd/N where /proc is
  // not there to resolve it.
  const std::filesystem::path folder = real.parent_path();
  const std::string folderText = folder.string();
  if (folder.filename() == "fd" && (folderText.starts_with("/proc/") || folderText == "/dev/fd")) {
    return std::string(cli_texts::kDescriptorNameReason);
  }
  return std::nullopt;
}

// The next name on a chain of symbolic links, or none at its end.
std::optional<std::string> LinkTarget(const std::string& path) {
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return std::nullopt;
  char target[PATH_MAX];
  const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
  if (n <= 0 || static_cast<std::size_t>(n) == sizeof target) return std::nullopt;
  const std::string text(target, static_cast<std::size_t>(n));
  if (text.front() == '/') return text;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? text : path.substr(0, slash + 1) + text;
}

// Why `path` is not to be replaced by the table, or none.
std::optional<std::string> RefusalReason(const std::string& path, const std::vector<std::string>& inputs) {
  struct stat status;
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (exists) {
    if (const std::optional<int> stream = StreamOnFile(status)) return cli_texts::StandardStreamReason(*stream);
  }
  // Each name on the way, as the replace follows the links.
  std::optional<std::string> name = path;
  for (int i = 0; name && i <= kMostLinksFollowed; ++i) {
    if (std::optional<std::string> reason = DescriptorNameReason(*name)) return reason;
    name = LinkTarget(*name);
  }
  if (!exists) return std::nullopt;
  if (!S_ISREG(status.st_mode)) return texts::KindReason(status.st_mode);
  for (const std::string& input : inputs) {
    struct stat read;
    if (::stat(input.c_str(), &read) == 0 && SameFile(read, status)) return cli_texts::InputFileReason(input);
  }
  return std::nullopt;
}

}  // namespace

void CheckTabulationTarget(const std::string& path, const std::vector<std::string>& inputs) {
  if (const std::optional<std::string> reason = RefusalReason(path, inputs)) {
    throw UsageError(cli_texts::TabulationNotWritten(path, *reason));
  }
}

bool WriteTabulation(const std::string& path, const kord::Tabulation& tabulation) {
  try {
    kord::ReplaceFileWith(path, kord::TabulationFileText(tabulation));
    return true;
  } catch (const kord::EInOutError& e) {
    PrintMessage(cli_texts::TabulationNotWritten(path, texts::ReasonOf(e)));
    return false;
  }
}

}  // namespace cli
