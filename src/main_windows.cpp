#include <windows.h>
#include <array>
#include <cstdio>
#include <span>

#include "export_run.h"
#include "platform.h"

// Windows hands main its arguments in the ANSI code page, which cannot hold every file name:
// the tool takes them in UTF-16 and hands them on in UTF-8.
int wmain(int argc, wchar_t* argv[]) {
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
      return static_cast<int>(ExitStatus::kUsage);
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
  if (keepsWindowOpen(consoleFacts())) {
    sayAndWaitForEnter(kWindowAdvice);
  }
  return static_cast<int>(status);
}
