/*
 * Reads with one pread at the offset, leaving the descriptor's file position unchanged.
 */
#include <sys/types.h>
#include <unistd.h>

#include "platform_posix.h"

long long readOnceAt(int descriptor, std::uint64_t offset, std::span<std::uint8_t> into) {
  return ::pread(descriptor, into.data(), into.size(), static_cast<off_t>(offset));
}
