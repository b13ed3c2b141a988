#include "export_run.h"

#include <array>
#include <new>

#include "console.h"
#include "database_walk.h"
#include "file_error.h"
#include "input_file.h"
#include "platform.h"
#include "version.h"

namespace {

// The memory a run works best with: a large output buffer and read cache, mapped at run time.
struct RunMemory {
  OutputBuffer output;
  FileInput::Storage cache;
};

// What a run falls back on when the system has no memory to map. Small, as the loader must find
// room for it before the tool runs at all: under a tight data limit a large static buffer would
// end the process before it could say anything.
std::array<char, 4096> smallOutput;
FileInput::SmallStorage smallCache;

ExitStatus exportNamedFile(const char* path, FileInput& input, Console& console) {
  if (const int error = input.open(path); error != 0) {
    reportFileError(console, kOpenErrorHeadline, path, error);
    return ExitStatus::kOpenFailed;
  }
  ExitStatus status = ExitStatus::kReadFailed;
  // A device such as /dev/urandom never repeats and never ends: no walk over it would finish.
  if (const ContentsCheck check = input.checkContents(); check.error != 0) {
    reportFileError(console, kReadErrorHeadline, path, check.error);
  } else if (check.unstable) {
    reportDamagedFile(console, path,
                      "not a database file: a device or socket, whose bytes may change from one "
                      "read to the next and need not end");
  } else {
    status = walkDatabase(input, path, console);
  }
  input.close();
  return status;
}

ExitStatus runWith(int argc, const char* const* argv, std::span<char> output, FileInput& input) {
  Console console(kStandardOutput, kStandardError, output);
  ExitStatus status = ExitStatus::kUsage;
  if (argc != 2) {
    printUsage(console);
  } else {
    // A path is a path even when it begins with '-': there are no options.
    status = exportNamedFile(argv[1], input, console);
  }
  return console.finish() ? status : ExitStatus::kOutputFailed;
}

}  // namespace

ExitStatus runExport(int argc, const char* const* argv) {
  const std::span<std::uint8_t> mapped = mapMemory(sizeof(RunMemory));
  if (mapped.empty()) {
    FileInput input(smallCache);
    return runWith(argc, argv, smallOutput, input);
  }
  // Fresh memory of the right size and page alignment; its bytes need no clearing (see Console and
  // FileInput::CacheStorage).
  auto* const memory = new (mapped.data()) RunMemory;
  ExitStatus status = ExitStatus::kSuccess;
  {
    FileInput input(memory->cache);
    status = runWith(argc, argv, memory->output, input);
  }
  releaseMemory(mapped);
  return status;
}

void printUsage(Console& console) {
  console.write("VellorinExport v" VELLORIN_VERSION " -> Vellorin Export utility\n");
  console.write("Usage: vellorin-export DATABASE.pdb > readings.csv\n\n");
  console.write("Error: you must supply the input PDB file!\n");
  console.write("\nFor further information go to: https://example.org/vellorin\n\n");
}
