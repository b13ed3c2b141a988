#include "platform.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "platform_posix.h"

namespace {

// Whether a call on `descriptor` that failed with `error` is to be repeated: when it was
// interrupted, or when the descriptor was not ready, after waiting until it is. `error` becomes
// the wait's own error when the wait fails.
bool retryAfter(int descriptor, short readiness, int& error) {
  if (error == EINTR) {
    return true;
  }
  if (error != EAGAIN && error != EWOULDBLOCK) {
    return false;
  }
  pollfd ready{descriptor, readiness, 0};
  // Whatever poll then says of the descriptor, the call itself tells what became of it.
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) {
      error = errno;
      return false;
    }
  }
  return true;
}

}  // namespace

OpenedFile openFile(const char* path) {
  const int descriptor = ::open(path, O_RDONLY);
  if (descriptor < 0) {
    return {-1, errno};
  }
  return {descriptor, 0};
}

ReadResult readFileAt(int descriptor, std::uint64_t offset, std::span<std::uint8_t> into) {
  for (;;) {
    const long long got = readOnceAt(descriptor, offset, into);
    if (got >= 0) {
      return {static_cast<std::size_t>(got), 0};
    }
    int error = errno;
    if (!retryAfter(descriptor, POLLIN, error)) {
      return {0, error};
    }
  }
}

bool unstableContents(mode_t type) {
  // A block device (a disk, a raw disk image on a loop device) holds the same bytes at each read
  // and ends where the device does, as a file does: it is read like one.
  return S_ISCHR(type) || S_ISSOCK(type);
}

ContentsCheck checkContents(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    return {false, errno};
  }
  return {unstableContents(status.st_mode), 0};
}

void closeFile(int descriptor) { ::close(descriptor); }

int writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(descriptor, bytes.data(), bytes.size());
    if (wrote < 0) {
      int error = errno;
      if (retryAfter(descriptor, POLLOUT, error)) {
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

std::span<std::uint8_t> mapMemory(std::size_t size) {
  void* const memory =
      ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    return {};
  }
  return {static_cast<std::uint8_t*>(memory), size};
}

void releaseMemory(std::span<std::uint8_t> memory) {
  if (!memory.empty()) {
    ::munmap(memory.data(), memory.size());
  }
}
