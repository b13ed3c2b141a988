#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Everything the tool asks of the system. One file per platform implements it, and the build
// picks the file: platform_posix.cpp (with platform_pread.cpp, or with platform_emscripten.cpp
// where pread loses the high bits of an offset) and platform_windows.cpp. Each call repeats what
// was interrupted itself, so that its caller sees only success, the end of the file, or an error.

// What a read delivered: `count` bytes, and the platform's error number when it failed.
// A count below the size asked for with no error means the file ended.
struct ReadResult {
  std::size_t count = 0;
  int error = 0;
};

// What opening a file gave: its descriptor, or the platform's error number.
struct OpenedFile {
  int descriptor = -1;
  int error = 0;
};

// Opens the file named `path` (UTF-8) read-only, in binary mode.
OpenedFile openFile(const char* path);

// Reads into `into` at `offset`, with one call of the system's read: it may deliver fewer bytes
// than asked for before the file ends, and delivers none at the end.
ReadResult readFileAt(int descriptor, std::uint64_t offset, std::span<std::uint8_t> into);

// What the open file's type says of its contents.
struct ContentsCheck {
  bool unstable = false;  // a character device or a socket: its bytes may change, and not end
  int error = 0;          // the platform's error number when the type could not be learnt
};
ContentsCheck checkContents(int descriptor);

void closeFile(int descriptor);

// Writes all of `bytes` to `descriptor`, going on after partial writes and waiting while a
// non-blocking descriptor is full. Returns 0, or the platform's error number of what failed.
int writeAll(int descriptor, std::string_view bytes);

// `size` bytes of fresh zeroed memory of the process's own, or an empty span when the system has
// none to give. Given back with releaseMemory.
std::span<std::uint8_t> mapMemory(std::size_t size);
void releaseMemory(std::span<std::uint8_t> memory);

#ifdef _WIN32
#include <string>

#include "console_window.h"

// What the system says of the console the run is attached to.
ConsoleFacts consoleFacts();

// Writes `text` on the console and waits until Enter is pressed there, or its input ends or fails.
void sayAndWaitForEnter(std::string_view text);

// Windows gives a program's narrow interfaces their names in the ANSI code page, which cannot hold
// every character a file name may have: the tool takes its arguments and opens its file through
// the UTF-16 interfaces, and in between keeps every name in UTF-8.

// `text` in UTF-8, with U+FFFD for a lone surrogate, into `utf8`, ended by a null. Returns the
// bytes written with the null, or 0 when they do not fit.
std::size_t utf16ToUtf8(const wchar_t* text, std::span<char> utf8);

// `text` (UTF-8) in UTF-16. False, with `wide` unchanged, when `text` is not valid UTF-8.
bool utf8ToUtf16(const char* text, std::wstring& wide);

// The same into `wide`, ended by a null, with no memory of its own. Returns 0,
// EILSEQ when `text` is not valid UTF-8, or ENAMETOOLONG when it does not fit.
int utf8ToUtf16(const char* text, std::span<wchar_t> wide);
#endif
