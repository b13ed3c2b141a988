#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Runs the built executable as a child process and collects what it did.

enum class StdoutTarget {
  kCapture,     // a file, read back after the run
  kFull,        // /dev/full: every write fails with "no space" (POSIX only)
  kClosed,      // no standard output at all
  kSlowReader,  // a non-blocking pipe, read a little at a time after a stall (POSIX only)
};

enum class StdinSource {
  kInherited,  // the test program's own
  kClosed,     // no standard input at all (POSIX only)
  kPipe,       // a pipe carrying the bytes of `ToolSetup::stdinFile` (POSIX only)
};

// How the tool is started, beyond its arguments.
struct ToolSetup {
  StdoutTarget target = StdoutTarget::kCapture;
  StdinSource input = StdinSource::kInherited;
  std::filesystem::path stdinFile;
  std::vector<std::string> wrapper;  // words that start the tool's command, such as strace's
  // Standard error into the same file as standard output (2>&1), which then holds both; only
  // with StdoutTarget::kCapture.
  bool errorsWithOutput = false;
};

struct ToolRun {
  int status = -1;  // the exit status; 128 + the signal number when a signal ended the child
  std::string out;
  std::string err;
  double cpuSeconds = 0;  // user and system time of the child (POSIX only)
};

// How long the slow reader (StdoutTarget::kSlowReader) stalls after its first chunk.
inline constexpr std::chrono::milliseconds kReaderStall{1500};

// The command that starts the tool: an emulator's words, if any, then the executable.
void setToolCommand(std::vector<std::string> command);
// Whether an emulator's words come before the executable.
bool toolHasEmulator();

// Runs the tool with `arguments` in the folder `workDir`, which also receives its captured streams.
ToolRun runTool(const std::vector<std::string>& arguments, const std::filesystem::path& workDir,
                StdoutTarget target = StdoutTarget::kCapture);
ToolRun runTool(const std::vector<std::string>& arguments, const std::filesystem::path& workDir,
                const ToolSetup& setup);

// `text` with each "\n" as the platform writes it to a text stream.
std::string platformLines(const std::string& text);
