// Fuzz target: the database walk over arbitrary bytes, through the in-memory input, and the
// page's judgement of the same bytes' header. Built with libFuzzer for fuzzing sessions, and with
// the replay driver (replay_main.cpp) for regression runs.

#include <fcntl.h>
#include <cstddef>
#include <cstdint>

#include "console.h"
#include "database_header.h"
#include "database_walk.h"
#include "memory_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both streams go nowhere: only crashes, sanitizer reports and hangs matter here.
#ifdef _WIN32
  static const int discard = ::_open("NUL", _O_WRONLY);
#else
  static const int discard = ::open("/dev/null", O_WRONLY);
#endif
  static OutputBuffer buffer;
  MemoryInput input({data, size});
  Console console(discard, discard, buffer);
  walkDatabase(input, "fuzz.pdb", console);
  console.finish();
  (void)classifyDatabase({data, size});
  return 0;
}
