#include "descriptor_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

bool retryAfter(int descriptor, Readiness wanted, int& error) {
  if (error == EINTR) {
    return true;
  }
#ifdef _WIN32
  (void)descriptor;
  (void)wanted;
  return false;  // Windows' descriptors are never non-blocking
#else
  if (error != EAGAIN && error != EWOULDBLOCK) {
    return false;
  }
  pollfd ready{descriptor, static_cast<short>(wanted == Readiness::kReadable ? POLLIN : POLLOUT),
               0};
  // Whatever poll then says of the descriptor, the call itself tells what became of it.
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) {
      error = errno;
      return false;
    }
  }
  return true;
#endif
}

int writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
#ifdef _WIN32
    const int wrote = ::_write(descriptor, bytes.data(),
                               static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX)));
#else
    const ssize_t wrote = ::write(descriptor, bytes.data(), bytes.size());
#endif
    if (wrote < 0) {
      int error = errno;
      if (retryAfter(descriptor, Readiness::kWritable, error)) {
        continue;
      }
      return error;
    }
    // A write that takes nothing would take nothing again: give up rather than spin.
    if (wrote == 0) {
      return EIO;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return 0;
}
