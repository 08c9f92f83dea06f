#pragma once
// Root passes every permission check, so a test that needs "access denied"
// would never see it under root. While this object lives, file access on the
// current thread is checked as user "nobody": changing the file-system user
// id away from 0 drops the capabilities that override file permissions, and
// changing it back restores them. For any other user it does nothing.

#include <sys/fsuid.h>
#include <unistd.h>

namespace kord::testing {

class UnprivilegedFileAccess {
 public:
  UnprivilegedFileAccess() : active_(::geteuid() == 0) {
    if (active_) ::setfsuid(kNobody);
  }
  ~UnprivilegedFileAccess() {
    if (active_) ::setfsuid(0);
  }
  UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
  UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool active_;
};

}  // namespace kord::testing
