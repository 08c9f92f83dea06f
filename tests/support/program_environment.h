#pragma once
// The environment the program suites start the built program with: their
// own settings, the sanitizers' options and PATH passed on, and nothing
// else, so that no DISPLAY or WAYLAND_DISPLAY of the host leaks in. The
// program's settings (recent files, window place, language) go to a folder
// of the environment's own unless the suite names one: no run sees what an
// earlier one left.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace kord::testing {

// The offscreen platform with the window driver preloaded. A sanitizer
// build keeps its run-time options; the preloaded driver comes before the
// sanitizer's run-time, which it must accept.
inline std::vector<std::string> OffscreenDrivenSettings(const char* driver) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  return {"QT_QPA_PLATFORM=offscreen", std::string("LD_PRELOAD=") + driver,
          std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":verify_asan_link_order=0"};
}

class ProgramEnvironment {
 public:
  explicit ProgramEnvironment(std::vector<std::string> settings) : settings_(std::move(settings)) {
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view setting(*variable);
      if (setting.starts_with("UBSAN_OPTIONS=") || setting.starts_with("LSAN_OPTIONS=") ||
          setting.starts_with("PATH=")) {
        settings_.emplace_back(*variable);
      }
    }
    const bool ownConfig = std::any_of(settings_.begin(), settings_.end(),
                                       [](const std::string& s) { return s.starts_with("XDG_CONFIG_HOME="); });
    if (!ownConfig) settings_.push_back("XDG_CONFIG_HOME=" + config_.Path().string());
    for (std::string& setting : settings_) pointers_.push_back(setting.data());
    pointers_.push_back(nullptr);
  }
  // The pointers point into this object.
  ProgramEnvironment(const ProgramEnvironment&) = delete;
  ProgramEnvironment& operator=(const ProgramEnvironment&) = delete;

  // For posix_spawn's envp.
  char* const* Envp() const { return pointers_.data(); }

 private:
  TempFolder config_;
  std::vector<std::string> settings_;
  std::vector<char*> pointers_;
};

}  // namespace kord::testing
