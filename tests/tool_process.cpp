#include "tool_process.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include "platform.h"
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>
#endif

namespace {

std::vector<std::string>& toolCommand() {
  static std::vector<std::string> command;
  return command;
}

std::string readWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

#ifdef _WIN32

// Quotes a word so that the child's C runtime splits the command line back into exactly it.
std::string quoteArgument(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) {
    return word;
  }
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count double only in front of a quote, which gets one more of its own.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

HANDLE createCapture(const std::filesystem::path& path) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    throw std::runtime_error("cannot create " + path.string());
  }
  return file;
}

// Starts the tool as a shell does: its standard handles are plain files, which its C runtime
// opens as text streams. (A child made with _spawn would take over the modes of our descriptors
// instead, binary ones included, and so not write the line ends a user gets.)
int spawnAndWait(std::vector<std::string>& words, const std::filesystem::path& workDir,
                 StdoutTarget target, bool errorsWithOutput) {
  if (target == StdoutTarget::kFull) {
    throw std::runtime_error("Windows has no device whose writes fail for want of space");
  }
  std::string commandLine;
  for (const std::string& word : words) {
    if (!commandLine.empty()) {
      commandLine += ' ';
    }
    commandLine += quoteArgument(word);
  }
  // The words are UTF-8, as the tool keeps them; the UTF-16 call passes every name unchanged.
  std::wstring wideCommandLine;
  std::wstring wideProgram;
  if (!utf8ToUtf16(commandLine.c_str(), wideCommandLine) ||
      !utf8ToUtf16(words.front().c_str(), wideProgram)) {
    throw std::runtime_error("not UTF-8: " + commandLine);
  }
  const HANDLE out =
      target == StdoutTarget::kClosed ? nullptr : createCapture(workDir / "stdout.txt");
  const HANDLE err = errorsWithOutput ? out : createCapture(workDir / "stderr.txt");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // Wine, which runs this suite, has failed to start a process with ERROR_INTERNAL_ERROR on a busy
  // machine, where the same start succeeds otherwise: that error is tried again twice. Any other
  // error, or that one three times, fails the test.
  BOOL started = FALSE;
  DWORD startError = 0;
  for (int attempt = 0; attempt < 3 && started == FALSE; ++attempt) {
    if (attempt > 0) {
      Sleep(500);
    }
    started = CreateProcessW(wideProgram.c_str(), wideCommandLine.data(), nullptr, nullptr, TRUE, 0,
                             nullptr, workDir.c_str(), &startup, &process);
    startError = GetLastError();
    if (started == FALSE && startError != ERROR_INTERNAL_ERROR) {
      break;
    }
  }
  if (out != nullptr) {
    CloseHandle(out);
  }
  if (err != out) {
    CloseHandle(err);
  }
  if (!started) {
    throw std::runtime_error("CreateProcess failed with error " + std::to_string(startError));
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}

#else

// A pipe whose read end gets `bytes` now: they must fit in the pipe, as nobody writes later.
int pipeHolding(const std::string& bytes) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) {
    throw std::runtime_error("pipe failed");
  }
  if (write(ends[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("the standard input does not fit in a pipe");
  }
  close(ends[1]);
  return ends[0];
}

// Reads the pipe a little at a time, as a slow consumer does, into `path`, until it ends; after
// the first chunk it stalls for a while, as a reader busy elsewhere does.
void drainSlowly(int pipeEnd, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  std::array<char, 4096> chunk{};
  for (bool stalled = false;; stalled = true) {
    const ssize_t got = read(pipeEnd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      break;
    }
    file.write(chunk.data(), got);
    std::this_thread::sleep_for(stalled ? std::chrono::microseconds(500) : kReaderStall);
  }
  close(pipeEnd);
}

struct Ended {
  int status;
  double cpuSeconds;
};

Ended spawnAndWait(std::vector<std::string>& words, const std::filesystem::path& workDir,
                   const ToolSetup& setup) {
  std::vector<char*> argv(words.size() + 1, nullptr);  // ends with the null that execvp needs
  std::transform(words.begin(), words.end(), argv.begin(),
                 [](std::string& word) { return word.data(); });
  const int stdinPipe =
      setup.input == StdinSource::kPipe ? pipeHolding(readWhole(setup.stdinFile)) : -1;
  std::array<int, 2> stdoutPipe{-1, -1};
  if (setup.target == StdoutTarget::kSlowReader) {
    // Only the tool's end is non-blocking: its writes meet a full pipe and must wait.
    if (pipe(stdoutPipe.data()) != 0 || fcntl(stdoutPipe[1], F_SETFL, O_NONBLOCK) != 0) {
      throw std::runtime_error("no non-blocking pipe");
    }
  }
  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    if (chdir(workDir.c_str()) != 0) {
      _exit(126);
    }
    if (setup.input == StdinSource::kClosed) {
      close(0);
    } else if (setup.input == StdinSource::kPipe) {
      dup2(stdinPipe, 0);
      close(stdinPipe);
    }
    if (!setup.errorsWithOutput) {
      const int errFile = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(errFile, 2);
      close(errFile);
    }
    if (setup.target == StdoutTarget::kClosed) {
      close(1);
    } else if (setup.target == StdoutTarget::kSlowReader) {
      dup2(stdoutPipe[1], 1);
      close(stdoutPipe[0]);
      close(stdoutPipe[1]);
    } else {
      const int outFile = setup.target == StdoutTarget::kFull
                              ? open("/dev/full", O_WRONLY)
                              : open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(outFile, 1);
      close(outFile);
    }
    if (setup.errorsWithOutput) {
      dup2(1, 2);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (stdinPipe >= 0) {
    close(stdinPipe);
  }
  if (setup.target == StdoutTarget::kSlowReader) {
    close(stdoutPipe[1]);
    drainSlowly(stdoutPipe[0], workDir / "stdout.txt");
  }
  int waitStatus = 0;
  rusage usage{};
  if (wait4(child, &waitStatus, 0, &usage) != child) {
    throw std::runtime_error("wait4 failed");
  }
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return {WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus),
          seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

#endif

}  // namespace

void setToolCommand(std::vector<std::string> command) { toolCommand() = std::move(command); }

bool toolHasEmulator() { return toolCommand().size() > 1; }

ToolRun runTool(const std::vector<std::string>& arguments, const std::filesystem::path& workDir,
                StdoutTarget target) {
  ToolSetup setup;
  setup.target = target;
  return runTool(arguments, workDir, setup);
}

ToolRun runTool(const std::vector<std::string>& arguments, const std::filesystem::path& workDir,
                const ToolSetup& setup) {
  std::vector<std::string> words = setup.wrapper;
  words.insert(words.end(), toolCommand().begin(), toolCommand().end());
  words.insert(words.end(), arguments.begin(), arguments.end());

  std::filesystem::remove(workDir / "stdout.txt");
  std::filesystem::remove(workDir / "stderr.txt");
  ToolRun run;
#ifdef _WIN32
  if (setup.input != StdinSource::kInherited || setup.target == StdoutTarget::kSlowReader) {
    throw std::runtime_error("this way of starting the tool is for POSIX systems only");
  }
  run.status = spawnAndWait(words, workDir, setup.target, setup.errorsWithOutput);
#else
  const Ended ended = spawnAndWait(words, workDir, setup);
  run.status = ended.status;
  run.cpuSeconds = ended.cpuSeconds;
#endif
  run.out = readWhole(workDir / "stdout.txt");
  run.err = readWhole(workDir / "stderr.txt");
  return run;
}

std::string platformLines(const std::string& text) {
#ifdef _WIN32
  std::string converted;
  for (const char c : text) {
    if (c == '\n') {
      converted += '\r';
    }
    converted += c;
  }
  return converted;
#else
  return text;
#endif
}
