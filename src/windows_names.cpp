#include "windows_names.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include <windows.h>

#include "export_run.h"

// Both conversions measure first, then convert into a string of that size. The sizes Windows
// gives count the terminating null, which the strings keep in their own storage.

bool utf16ToUtf8(const wchar_t* text, std::string& utf8) {
  // No WC_ERR_INVALID_CHARS: a name with a lone surrogate still arrives, with U+FFFD in its place,
  // and is then reported as a file that cannot be opened, instead of refusing the command line.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) {
    return false;
  }
  std::string converted(static_cast<std::size_t>(size - 1), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr) != size) {
    return false;
  }
  utf8 = std::move(converted);
  return true;
}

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
  std::vector<std::string> arguments(static_cast<std::size_t>(argc));
  std::vector<const char*> pointers(arguments.size() + 1, nullptr);  // ends with null like argv
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (!utf16ToUtf8(argv[i], arguments[i])) {
      (void)std::fprintf(stderr, "Error reading the command line: Windows error %lu\n",
                         GetLastError());
      return ExitStatus::kUsage;
    }
    pointers[i] = arguments[i].c_str();
  }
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
