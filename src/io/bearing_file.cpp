#include "io/bearing_file.h"

#include "io/line_reader.h"

namespace kord {

BearingFileLines ReadBearingFile(const std::string& path) {
  LineReader reader(path);
  BearingFileLines lines;
  for (std::string& line : lines) line = reader.ReadLine();
  return lines;
}

}  // namespace kord
