// The bearing data file reader on arbitrary bytes, written to a real file in
// a temporary folder. The nine lines it returns must be exactly what the line
// rules give: walking the input, each line is the next run of text, followed
// by CR, CR LF or the end of the text (the end of the file or a Ctrl+Z), and
// the lines after the end of the text are empty.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "io/bearing_file.h"
#include "io/bearing_table_loader.h"
#include "io/io_error.h"
#include "io/line_reader.h"
#include "number/errors.h"

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;

[[noreturn]] void Fail(const char* what, int line) {
  std::fprintf(stderr, "line %d: %s\n", line + 1, what);
  std::abort();
}

// Kept for the exit handler, after the static objects are gone.
const std::string* folder = nullptr;

void RemoveFolder() { std::filesystem::remove_all(*folder); }

// In memory where the system has such a folder: rewriting a file on a disk
// that discards freed blocks costs more than the rest of a run.
std::filesystem::path TempBase() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

const std::string& FilePath() {
  static const std::string path = [] {
    std::string name = (TempBase() / "kord-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    folder = new std::string(name);
    std::atexit(RemoveFolder);
    return name + "/" + kord::kBearingFileName;
  }();
  return path;
}

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) std::abort();
}

void CheckLines(std::string_view input, const kord::BearingFileLines& lines) {
  std::size_t pos = 0;
  bool textEnded = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    if (line.find(kCR) != std::string::npos) Fail("holds a CR", i);
    if (line.find(kCtrlZ) != std::string::npos) Fail("holds a Ctrl+Z", i);
    if (textEnded) {
      if (!line.empty()) Fail("is not empty after the end of the text", i);
      continue;
    }
    if (input.substr(pos, line.size()) != line) Fail("is not the next part of the input", i);
    pos += line.size();
    if (pos < input.size() && input[pos] == kCR) {
      ++pos;
      if (pos < input.size() && input[pos] == kLF) ++pos;
    } else if (pos == input.size() || input[pos] == kCtrlZ) {
      textEnded = true;
    } else {
      Fail("stops before the end of its text", i);
    }
  }
}

void ReadAndCheck(std::string_view bytes) {
  Write(FilePath(), bytes);
  kord::BearingFileLines lines;
  try {
    lines = kord::ReadBearingFile(FilePath());
  } catch (const kord::EInOutError& e) {
    std::fprintf(stderr, "a readable file failed: %s\n", e.what());
    std::abort();
  }
  CheckLines(bytes, lines);
  // The lines become the bearing table as a run loads them: a text that is
  // not a number is the conversion error, and nothing else may escape.
  try {
    kord::LoadBearingTable(lines, ',');
  } catch (const kord::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  ReadAndCheck(input);

  // The same bytes after a first line that fills most of the reader's first
  // read, which puts the boundary between two reads in the middle of the
  // fuzzed bytes, so a CR LF or a Ctrl+Z can be split across them; for half
  // the inputs only, as the long file costs most of the time.
  constexpr std::size_t kReadSize = kord::kLineReaderBufferSize;
  if (size == 0 || data[0] % 2 == 0 || size / 2 + 2 > kReadSize) return 0;
  static std::string padded;  // kept, so that its memory is not allocated anew each time
  padded.assign(kReadSize - size / 2 - 2, 'x');
  padded += "\r\n";
  padded.append(input);
  ReadAndCheck(padded);
  return 0;
}
