#pragma once
// Writes a whole file so that a failure at any step leaves the old one as it
// was and nothing half-written under its name: the bytes go to a temporary
// file in the same folder, which is flushed to the disk and then renamed
// over the old one. The temporary file has no name while it is written, so
// that a crash then leaves nothing behind; it gets a short one just before
// the rename (or from the start, on a file system that cannot make a file
// without a name).

#include <optional>
#include <string>
#include <string_view>

#include "io/file_stamp.h"

namespace kord {

// The new file keeps the old file's permission bits (0666 less the umask
// when there was none), without the set-user-id and set-group-id bits;
// when `path` is a symbolic link, the file it points to is replaced, not
// the link. Returns the stamp of the file written.
//
// Raises EInOutError with the system's errno when any step fails, after
// removing the temporary file; the old file is then unchanged. Raises code 5
// when the name belongs to something other than a regular file or to a
// read-only one.
FileStamp ReplaceFileWith(const std::string& path, std::string_view bytes);

// ReplaceFileWith only while the file is still the one `expected` describes:
// when another program has changed, replaced or removed it, nothing is
// written and the result is empty. The check comes after the new bytes are
// on the disk, just before the rename.
std::optional<FileStamp> ReplaceFileIfUnchanged(const std::string& path, std::string_view bytes,
                                                const FileStamp& expected);

}  // namespace kord
