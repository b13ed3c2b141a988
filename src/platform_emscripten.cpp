#include <sys/types.h>
#include <unistd.h>

#include "platform_posix.h"

// emscripten's pread hands on only the low 32 bits of the offset, as a signed number, while its
// seek takes all 64: a block is read by a seek and a plain read from the position it sets.
long long readOnceAt(int descriptor, std::uint64_t offset, std::span<std::uint8_t> into) {
  if (::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) {
    return -1;
  }
  return ::read(descriptor, into.data(), into.size());
}
