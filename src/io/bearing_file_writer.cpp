/*
 * Joins the nine lines into one checked text before either replace function is called, so a
 * refused value leaves the file untouched. The two saves differ only in whether a change since
 * `expected` prevents the write.
 */
#include "io/bearing_file_writer.h"

#include "io/io_error.h"
#include "io/line_reader.h"
#include "io/replace_file.h"

namespace kord {
namespace {

constexpr int kInvalidNumericInput = 106;

std::string FileText(const BearingFileLines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // A line break inside a value would move the later stiffnesses to another type or diameter.
    if (line.find_first_of("\r\n\x1a") != std::string::npos) {
      throw EInOutError(kInvalidNumericInput, InOutErrorMessage(kInvalidNumericInput));
    }
    text += line;
    // These bytes count towards the size limit: 18 for nine lines.
    text += "\r\n";
  }
  // Not a file the program would read again (a value of a megabyte typed).
  if (text.size() > kDataFileSizeLimit) throw DataFileTooLarge();
  return text;
}

}  // namespace

FileStamp WriteBearingFile(const BearingFileLines& lines, const std::string& path) {
  return ReplaceFileWith(path, FileText(lines));
}

std::optional<FileStamp> WriteBearingFileIfUnchanged(const BearingFileLines& lines, const FileStamp& expected,
                                                     const std::string& path) {
  return ReplaceFileIfUnchanged(path, FileText(lines), expected);
}

}  // namespace kord
