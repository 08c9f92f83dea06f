#include "io/bearing_file.h"

#include <cerrno>
#include <new>

#include "io/io_error.h"
#include "io/line_reader.h"

namespace kord {

BearingFileLines ReadBearingFile(const std::string& path) {
  try {
    LineReader reader(path);
    BearingFileLines lines;
    for (std::string& line : lines) line = reader.ReadLine();
    return lines;
  } catch (const std::bad_alloc&) {
    // A line longer than the memory left cannot be read: a read failure.
    throw InOutErrorFromErrno(ENOMEM);
  }
}

}  // namespace kord
