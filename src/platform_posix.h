#pragma once

#include <sys/types.h>
#include <cstdint>
#include <span>

// For the POSIX implementations of platform.h only.

// The one call in which they differ. One read of the system into `into` at `offset`, returning what
// the read returns (-1 with errno set when it failed). platform_pread.cpp reads with pread;
// platform_emscripten.cpp seeks, then reads.
long long readOnceAt(int descriptor, std::uint64_t offset, std::span<std::uint8_t> into);

// Whether a file of `type` (stat's st_mode) is refused for contents that may change between reads
// or never end: a character device or a socket. checkContents asks it of the open file.
bool unstableContents(mode_t type);
