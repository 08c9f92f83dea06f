#pragma once
// A locale whose decimal separator is a comma, for the program's
// environment.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kord::testing {

// The locale's name where it is installed, or one compiled into `folder`
// for LOCPATH; nothing where neither can be had.
inline std::optional<std::vector<std::string>> CommaLocale(const TempFolder& folder) {
  const std::string installed = folder.File("installed");
  if (std::system(("locale -a > " + installed + " 2>/dev/null").c_str()) == 0) {
    for (const std::string name : {"ru_RU.utf8", "ru_RU.UTF-8"}) {
      if (ReadBytes(installed).find(name + "\n") != std::string::npos) {
        return std::vector<std::string>{"LC_ALL=" + name};
      }
    }
  }
  const std::string compiled = folder.File("ru_RU.UTF-8");
  if (std::system(("localedef -i ru_RU -f UTF-8 " + compiled + " >/dev/null 2>&1").c_str()) != 0) return std::nullopt;
  return std::vector<std::string>{"LC_ALL=ru_RU.UTF-8", "LOCPATH=" + folder.Path().string()};
}

}  // namespace kord::testing
