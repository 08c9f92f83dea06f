#pragma once
// How much memory the process holds, for checks that a long run does not
// keep growing it: the resident set size, and the heap bytes allocated and
// not freed. The first is what the system sees, but freed heap memory stays
// resident and is reused, so a slow leak may hide in it for a long time; the
// second shows every unfreed byte.

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#define KORD_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORD_TEST_UNDER_ASAN 1
#endif
#endif

#ifdef KORD_TEST_UNDER_ASAN
// From the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kord::testing {

// AddressSanitizer keeps freed blocks resident in its quarantine (up to
// 256 MB), so there the resident set grows by design.
#ifdef KORD_TEST_UNDER_ASAN
inline constexpr bool kResidentSizeTracksLeaks = false;
#else
inline constexpr bool kResidentSizeTracksLeaks = true;
#endif

inline std::int64_t ResidentBytes() {
  // /proc/self/statm: total program size, then resident pages.
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0, resident = 0;
  if (!(statm >> size >> resident)) throw std::runtime_error("cannot read /proc/self/statm");
  return resident * ::sysconf(_SC_PAGESIZE);
}

inline std::int64_t HeapBytesInUse() {
#ifdef KORD_TEST_UNDER_ASAN
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<std::int64_t>(::mallinfo2().uordblks);
#endif
}

}  // namespace kord::testing
