// The program is built on the Qt-free core alone: the libraries its ELF
// file names as NEEDED, read from its dynamic section, include no Qt.

#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kord::testing {
namespace {

// The DT_NEEDED names of a 64-bit little-endian ELF file.
std::vector<std::string> NeededLibraries(const std::string& bytes) {
  std::vector<std::string> needed;
  Elf64_Ehdr header;
  if (bytes.size() < sizeof header) return {"not an ELF file"};
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    return {"not a 64-bit ELF file"};
  }
  const auto section = [&](std::size_t i) {
    Elf64_Shdr s;
    std::memcpy(&s, bytes.data() + header.e_shoff + i * header.e_shentsize, sizeof s);
    return s;
  };
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr dynamic = section(i);
    if (dynamic.sh_type != SHT_DYNAMIC) continue;
    const Elf64_Shdr strings = section(dynamic.sh_link);
    for (std::size_t at = 0; at + sizeof(Elf64_Dyn) <= dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry;
      std::memcpy(&entry, bytes.data() + dynamic.sh_offset + at, sizeof entry);
      if (entry.d_tag == DT_NEEDED) needed.emplace_back(bytes.data() + strings.sh_offset + entry.d_un.d_val);
    }
  }
  return needed;
}

TEST(CalcProgramFile, LinksNoQt) {
  const std::vector<std::string> needed = NeededLibraries(ReadBytes(KORD_CALC_PROGRAM));
  std::string listed;
  for (const std::string& name : needed) listed += name + " ";
  EXPECT_NE(listed.find("libc.so"), std::string::npos) << listed;
  for (const std::string& name : needed) EXPECT_FALSE(name.starts_with("libQt")) << listed;
}

}  // namespace
}  // namespace kord::testing
