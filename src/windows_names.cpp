#include "windows_names.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>

#include <windows.h>

#include "export_run.h"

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

ExitStatus runExportWithWideArguments(int argc, const wchar_t* const* argv) {
  // A command line holds at most 32767 UTF-16 units, each at most 3 bytes of UTF-8, and as many
  // arguments as there are units: static storage of that size takes any command line, with no
  // memory to be found at run time.
  constexpr std::size_t kCommandLineUnits = 32768;
  static std::array<char, 4 * kCommandLineUnits> text;
  static std::array<const char*, kCommandLineUnits + 1> pointers;  // ends with null like argv
  std::span<char> free(text);
  for (std::size_t i = 0; i < static_cast<std::size_t>(argc); ++i) {
    const std::size_t written = i < kCommandLineUnits ? utf16ToUtf8(argv[i], free) : 0;
    if (written == 0) {
      (void)std::fprintf(stderr, "Error reading the command line: Windows error %lu\n",
                         GetLastError());
      return ExitStatus::kUsage;
    }
    pointers[i] = free.data();
    free = free.subspan(written);
  }
  pointers[static_cast<std::size_t>(argc)] = nullptr;
  // A console shows the bytes it is given in its output code page, so it gets UTF-8 while the
  // tool runs and its own code page back afterwards. A console that refuses shows the name in its
  // own code page, which is no reason to fail the export. Files and pipes take the bytes as they
  // are, and without a console the code page is 0.
  const UINT consoleCodePage = GetConsoleOutputCP();
  if (consoleCodePage != 0) {
    (void)SetConsoleOutputCP(CP_UTF8);
  }
  const ExitStatus status = runExport(argc, pointers.data());
  if (consoleCodePage != 0) {
    (void)SetConsoleOutputCP(consoleCodePage);
  }
  return status;
}
