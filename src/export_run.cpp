#include "export_run.h"

#include "console.h"
#include "database_walk.h"
#include "file_error.h"
#include "input_file.h"
#include "version.h"

namespace {

// The run's two large buffers live here rather than on the stack, which may be small, or on the
// heap, which may have no room: either would end the run with a crash instead of an export.
OutputBuffer outputBuffer;
FileInput::Storage readCache;

ExitStatus exportNamedFile(int argc, const char* const* argv, Console& console) {
  if (argc != 2) {
    printUsage(console);
    return ExitStatus::kUsage;
  }
  // A path is a path even when it begins with '-': there are no options.
  const char* const path = argv[1];
  FileInput input(readCache);
  if (const int error = input.open(path); error != 0) {
    reportFileError(console, kOpenErrorHeadline, path, error);
    return ExitStatus::kOpenFailed;
  }
  ExitStatus status = ExitStatus::kReadFailed;
  // A device such as /dev/urandom never repeats and never ends: no walk over it would finish.
  if (const FileInput::ContentsCheck check = input.checkContents(); check.error != 0) {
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

}  // namespace

ExitStatus runExport(int argc, const char* const* argv) {
  Console console(kStandardOutput, kStandardError, outputBuffer);
  const ExitStatus status = exportNamedFile(argc, argv, console);
  return console.finish() ? status : ExitStatus::kOutputFailed;
}

void printUsage(Console& console) {
  console.write("VellorinExport v" VELLORIN_VERSION " -> Vellorin Export utility\n");
  console.write("Usage: vellorin-export DATABASE.pdb > readings.csv\n\n");
  console.write("Error: you must supply the input PDB file!\n");
  console.write("\nFor further information go to: https://example.org/vellorin\n\n");
}
