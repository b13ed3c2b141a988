#include "platform.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>

#include <windows.h>

OpenedFile openFile(const char* path) {
  // Only the UTF-16 call opens every name Windows holds. The longest name Windows takes fits in
  // static storage: opening needs no memory of its own.
  static std::array<wchar_t, 32768> wide;
  if (const int error = utf8ToUtf16(path, wide); error != 0) {
    return {-1, error};
  }
  const int descriptor = ::_wopen(wide.data(), _O_RDONLY | _O_BINARY);
  if (descriptor < 0) {
    return {-1, errno};
  }
  return {descriptor, 0};
}

// Windows has no pread: a 64-bit seek, then a read from the position it set.
ReadResult readFileAt(int descriptor, std::uint64_t offset, std::span<std::uint8_t> into) {
  if (::_lseeki64(descriptor, static_cast<__int64>(offset), SEEK_SET) < 0) {
    return {0, errno};
  }
  const int got = ::_read(descriptor, into.data(),
                          static_cast<unsigned>(std::min<std::size_t>(into.size(), INT_MAX)));
  if (got < 0) {
    return {0, errno};
  }
  return {static_cast<std::size_t>(got), 0};
}

ContentsCheck checkContents(int descriptor) {
  struct _stat64 status {};
  if (::_fstat64(descriptor, &status) != 0) {
    return {false, errno};
  }
  return {(status.st_mode & _S_IFMT) == _S_IFCHR, 0};
}

void closeFile(int descriptor) { ::_close(descriptor); }

// Windows' descriptors are never non-blocking, and its calls are never interrupted.
int writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const int wrote = ::_write(descriptor, bytes.data(),
                               static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX)));
    if (wrote < 0) {
      return errno;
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
  void* const memory = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (memory == nullptr) {
    return {};
  }
  return {static_cast<std::uint8_t*>(memory), size};
}

void releaseMemory(std::span<std::uint8_t> memory) {
  if (!memory.empty()) {
    VirtualFree(memory.data(), 0, MEM_RELEASE);
  }
}

ConsoleFacts consoleFacts() {
  // The count comes back even when the list is too short to hold every program: one will do.
  DWORD first = 0;
  const DWORD programs = GetConsoleProcessList(&first, 1);
  DWORD mode = 0;
  return {programs, GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0,
          GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0};
}

void sayAndWaitForEnter(std::string_view text) {
  DWORD written = 0;
  (void)WriteConsoleA(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
                      &written, nullptr);
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  // Keys pressed while the program ran do not close the window before this is read.
  (void)FlushConsoleInputBuffer(input);
  std::array<char, 64> keys{};
  for (;;) {
    DWORD got = 0;
    if (ReadConsoleA(input, keys.data(), static_cast<DWORD>(keys.size()), &got, nullptr) == 0 ||
        got == 0) {
      return;
    }
    if (std::ranges::any_of(std::span(keys).first(got),
                            [](char key) { return key == '\r' || key == '\n'; })) {
      return;
    }
  }
}

std::size_t utf16ToUtf8(const wchar_t* text, std::span<char> utf8) {
  // No WC_ERR_INVALID_CHARS: a name with a lone surrogate still arrives, with U+FFFD in its place,
  // and is then reported as a file that cannot be opened, instead of refusing the command line.
  const int room = static_cast<int>(std::min<std::size_t>(utf8.size(), INT_MAX));
  const int written =
      WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), room, nullptr, nullptr);
  return written > 0 ? static_cast<std::size_t>(written) : 0;
}

// Measures first, then converts into a string of that size; the size Windows gives counts the
// terminating null, which the string keeps in its own storage.
bool utf8ToUtf16(const char* text, std::wstring& wide) {
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (size <= 0) {
    return false;
  }
  std::wstring converted(static_cast<std::size_t>(size - 1), L'\0');
  if (utf8ToUtf16(text, {converted.data(), static_cast<std::size_t>(size)}) != 0) {
    return false;
  }
  wide = std::move(converted);
  return true;
}

int utf8ToUtf16(const char* text, std::span<wchar_t> wide) {
  const int room = static_cast<int>(std::min<std::size_t>(wide.size(), INT_MAX));
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), room) > 0) {
    return 0;
  }
  return GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ENAMETOOLONG : EILSEQ;
}
