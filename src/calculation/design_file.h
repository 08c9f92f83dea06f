#pragma once
// A design file ("*.kordmavren"): a whole design as UTF-8 JSON text, so that
// it can be read, diffed and kept under version control. Every text is kept
// exactly as it was typed, so that a design opened again calculates exactly
// as it did before it was saved. The result of the last completed run may
// ride along for the reader; opening ignores it. docs/design-file.md lists
// the keys.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/design.h"
#include "calculation/design_fields.h"
#include "io/file_stamp.h"
#include "number/errors.h"

namespace kord {

inline constexpr const char* kDesignFileExtension = ".kordmavren";
// The value of the "format" key, which tells a design file from other JSON.
inline constexpr const char* kDesignFileFormat = "kordmavren-design";
// The version this program writes. It reads every version from the first:
// a file of an older one lacks the inputs added since (design_fields.h),
// which open with Design{}'s values.
inline constexpr int kDesignFileVersion = 2;
// A design file is well under a kilobyte; anything larger than this is
// refused before it is read.
inline constexpr std::uintmax_t kDesignFileSizeLimit = 1024 * 1024;
// The longest text of a design's input field (the stiffness, the precision,
// the bore), in UTF-16 units: as much as the window's fields keep. A longer
// one is refused rather than cut.
inline constexpr std::size_t kLongestDesignText = 32767;

// What the window showed after the design's last completed run.
struct DesignResult {
  std::string diameter;    // mm, as the result field showed it
  std::string iterations;  // as the iteration field showed it

  bool operator==(const DesignResult&) const = default;
};

struct DesignDocument {
  Design design;
  std::optional<DesignResult> result;  // for the reader only

  bool operator==(const DesignDocument&) const = default;
};

// A file that is not a design this program can open: the message names the
// file and the key or the line at fault, in Russian, ready for the error box.
class DesignFileError : public Error {
 public:
  using Error::Error;
};

// The file's text: one key per line, in a fixed order, ending in a newline.
// The design's texts must be UTF-8 (as the window's are).
std::string DesignFileText(const DesignDocument& document);

// The document a file's text holds. `fileName` is only for the messages.
// Raises DesignFileError for anything but a complete, valid design of a
// version up to kDesignFileVersion: text that is not UTF-8 or not JSON or holds a
// NUL byte (the line and the column are named), a missing or unknown version
// or format, a key missing, repeated or unknown, a value of the wrong kind
// or not in its list, an elastic modulus the design cannot take, a text
// with a NUL, an input field's text longer than
// kLongestDesignText. A number text comes with DecimalSeparator, whichever
// of the point and the comma it was saved with; any other text comes as it
// is.
DesignDocument ParseDesignFileText(std::string_view text, const std::string& fileName);

// Reads and parses a file. Raises DesignFileError also when the file cannot
// be opened or read, is a folder, a FIFO or a device (refused without
// waiting for a writer), or is larger than kDesignFileSizeLimit (refused
// without reading it).
DesignDocument ReadDesignFile(const std::string& path);

// The document with the stamp of the file it was read from, so that a save
// can tell whether another program has changed the file since.
struct StampedDesignDocument {
  DesignDocument document;
  FileStamp stamp;
};
StampedDesignDocument ReadStampedDesignFile(const std::string& path);

// Writes the file through ReplaceFileWith: a failure raises EInOutError and
// leaves the old file as it was. Returns the stamp of the file written.
FileStamp WriteDesignFile(const std::string& path, const DesignDocument& document);

// WriteDesignFile only while the file is still the one `expected` describes;
// empty, with nothing written, when another program has changed, replaced
// or removed it.
std::optional<FileStamp> WriteDesignFileIfUnchanged(const std::string& path, const DesignDocument& document,
                                                    const FileStamp& expected);

}  // namespace kord
