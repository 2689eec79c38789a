#include "tests/support/failing_flock.h"

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

std::atomic<bool> FailFlocks{false};

extern "C" int flock(int descriptor, int operation) noexcept {
  if (FailFlocks) {
    errno = ENOLCK;
    return -1;
  }
  return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}
