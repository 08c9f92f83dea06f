#include "io/bearing_file.h"

#include <cerrno>
#include <new>

#include "io/io_error.h"
#include "io/line_reader.h"

namespace kord {

StampedBearingFile ReadStampedBearingFile(const std::string& path) {
  try {
    LineReader reader(path);
    StampedBearingFile file;
    for (std::string& line : file.lines) line = reader.ReadLine();
    file.stamp = reader.Stamp();
    return file;
  } catch (const std::bad_alloc&) {
    // A line longer than the memory left cannot be read: a read failure.
    throw InOutErrorFromErrno(ENOMEM);
  }
}

BearingFileLines ReadBearingFile(const std::string& path) { return ReadStampedBearingFile(path).lines; }

}  // namespace kord
