// Runs the built executable where the system works against it: system calls failed in turn by
// strace's fault injection, and address-space and stack limits set by prlimit. Whatever fails,
// standard output must hold an exact prefix of the intact export followed at most by the tool's
// headline, with the right status and messages, and the tool must never die by a signal.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdb_builder.h"
#include "tool_process.h"

namespace {

// The empty C++ program built as the tool is (empty_program.cpp).
std::string& emptyProgram() {
  static std::string path;
  return path;
}

// Readings a few hours apart from 1995 on, with values that vary.
std::vector<Reading> manyReadings(std::size_t count) {
  std::vector<Reading> readings;
  const std::uint32_t first = palmStamp(1995, 1, 1, 6, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const auto step = static_cast<std::uint32_t>(i);
    readings.push_back({first + step * 21617U, static_cast<std::uint8_t>(100 + step % 61),
                        static_cast<std::uint8_t>(60 + step % 37),
                        static_cast<std::uint8_t>(50 + step % 53), 0});
  }
  return readings;
}

// One list whose readings stand at random places of a file several times the read cache, so that
// reading them needs many cache loads.
DatabaseImage scatteredDatabase(std::size_t count) {
  const std::vector<Reading> readings = manyReadings(count);
  constexpr std::uint32_t kFirstSlot = 65536;
  constexpr std::uint32_t kSlots = 400000;  // 8 bytes each: a file of about 3 MiB
  std::vector<std::uint32_t> slots(kSlots);
  std::iota(slots.begin(), slots.end(), 0U);
  std::mt19937 generator(11);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same file every run
  std::shuffle(slots.begin(), slots.end(), generator);
  std::vector<std::uint32_t> offsets;
  DatabaseImage image;
  for (std::size_t i = 0; i < count; ++i) {
    offsets.push_back(kFirstSlot + slots[i] * 8U);
    image.putReading(offsets.back(), readings[i]);
  }
  image.putList(72, 0, offsets);
  return image;
}

class HostileEnvironment : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ =
        new std::filesystem::path(std::filesystem::temp_directory_path() /
                                  ("vellorin-hostile-" + std::to_string(std::random_device{}())));
    std::filesystem::create_directories(*folder_);
    std::filesystem::copy_file(std::filesystem::path(VELLORIN_EXAMPLES_DIR) / "sample.pdb",
                               *folder_ / "sample.pdb");
    // Over 128 KiB of lines: several loads of the output buffer.
    const std::vector<std::vector<Reading>> longList{manyReadings(20000)};
    writeFile(*folder_ / "long.pdb", chainedDatabase(longList).bytes());
    writeFile(*folder_ / "scattered.pdb", scatteredDatabase(3000).bytes());
    // The sample cut short: readings lost, each with its message.
    std::ifstream sample(*folder_ / "sample.pdb", std::ios::binary);
    std::vector<std::uint8_t> cut(300);
    sample.read(reinterpret_cast<char*>(cut.data()), static_cast<std::streamsize>(cut.size()));
    writeFile(*folder_ / "cut.pdb", cut);
  }

  static void TearDownTestSuite() {
    std::filesystem::remove_all(*folder_);
    delete folder_;
    folder_ = nullptr;
  }

  static ToolRun run(const std::string& database, const std::vector<std::string>& wrapper = {}) {
    ToolSetup setup;
    setup.wrapper = wrapper;
    return runTool({database}, *folder_, setup);
  }

  // The export when nothing goes wrong.
  static std::string intact(const std::string& database) {
    const ToolRun clean = run(database);
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.err, "");
    return clean.out;
  }

  // The 1-based numbers of the calls of `syscall` that the tool makes on the database (or, for
  // writes, on standard output) in an intact run; the dynamic loader's own calls come first.
  static std::vector<std::uint64_t> callsOnTheDatabase(const std::string& database,
                                                       const std::string& syscall) {
    const std::filesystem::path trace = *folder_ / "trace.txt";
    (void)run(database,
              {"strace", "-f", "-qq", "-o", trace.string(), "-e", "trace=openat," + syscall});
    std::ifstream lines(trace);
    std::vector<std::uint64_t> numbers;
    std::uint64_t count = 0;
    bool opened = false;
    for (std::string line; std::getline(lines, line);) {
      if (line.find("openat(") != std::string::npos && line.find(database) != std::string::npos) {
        opened = true;
      }
      if (line.find(syscall + "(") != std::string::npos) {
        ++count;
        if (opened || syscall == "write") {
          numbers.push_back(count);
        }
      }
    }
    return numbers;
  }

  // Fails call `when` of `syscall` with `error`.
  static std::vector<std::string> failing(const std::string& syscall, const char* error,
                                          std::uint64_t when) {
    return injecting(syscall, {syscall + ":error=" + error + ":when=" + std::to_string(when)});
  }

  // strace's words that trace `syscalls` and make each of `injections` (inject=...) happen.
  static std::vector<std::string> injecting(const std::string& syscalls,
                                            const std::vector<std::string>& injections) {
    std::vector<std::string> words{"strace",    "-f", "--seccomp-bpf",    "-qq", "-o",
                                   "/dev/null", "-e", "trace=" + syscalls};
    for (const std::string& injection : injections) {
      words.insert(words.end(), {"-e", "inject=" + injection});
    }
    return words;
  }

  // Under `option`=N of prlimit, for each N from `from` to `to` in steps of `step` at which the
  // empty program starts, each database is exported exactly as without a limit, or the tool exits
  // with a message; it never dies by a signal. The stack's place is not randomised (setarch -R):
  // otherwise the randomisation takes a different part of a stack limit in each run.
  static void exportsOrSaysWhyUnderEveryLimit(const std::string& option, std::uint64_t from,
                                              std::uint64_t to, std::uint64_t step) {
    const std::vector<std::string> databases{"sample.pdb", "long.pdb", "cut.pdb"};
    std::vector<ToolRun> unlimited(databases.size());
    std::transform(databases.begin(), databases.end(), unlimited.begin(),
                   [](const std::string& database) { return run(database); });
    std::size_t started = 0;
    std::size_t exported = 0;
    for (std::uint64_t limit = from; limit <= to; limit += step) {
      ToolSetup setup;
      setup.wrapper = {"setarch", "-R", "prlimit", "--" + option + "=" + std::to_string(limit)};
      // The empty program gets the tool's command line after its own name and ignores it: both
      // start with nearly the same arguments and environment.
      ToolSetup empty = setup;
      empty.wrapper.push_back(emptyProgram());
      if (runTool({databases.front()}, *folder_, empty).status != 0) {
        continue;
      }
      ++started;
      for (std::size_t i = 0; i < databases.size(); ++i) {
        const ToolRun limited = runTool({databases[i]}, *folder_, setup);
        SCOPED_TRACE("--" + option + "=" + std::to_string(limit) + " " + databases[i] +
                     ": status " + std::to_string(limited.status) + ", " + limited.err);
        EXPECT_LT(limited.status, 128);
        if (limited.status == unlimited[i].status && limited.err == unlimited[i].err) {
          EXPECT_TRUE(limited.out == unlimited[i].out);
          ++exported;
        } else {
          EXPECT_NE(limited.status, 0);
          EXPECT_NE(limited.err, "");
        }
      }
    }
    EXPECT_GT(started, 0U);
    EXPECT_GT(exported, 0U);
  }

  static std::filesystem::path* folder_;
};

std::filesystem::path* HostileEnvironment::folder_ = nullptr;

// Every call up to the first `dense`, then about `strided` more spread evenly over the rest.
std::vector<std::uint64_t> schedule(const std::vector<std::uint64_t>& calls, std::size_t dense,
                                    std::size_t strided) {
  if (calls.size() <= dense + strided) {
    return calls;
  }
  std::vector<std::uint64_t> chosen(calls.begin(),
                                    calls.begin() + static_cast<std::ptrdiff_t>(dense));
  const std::size_t stride = (calls.size() - dense) / strided + 1;
  for (std::size_t i = dense; i < calls.size(); i += stride) {
    chosen.push_back(calls[i]);
  }
  chosen.push_back(calls.back());
  return chosen;
}

TEST_F(HostileEnvironment, AFailedReadOfTheDatabaseEndsTheExportWhereItHappened) {
  for (const std::string database : {"sample.pdb", "scattered.pdb"}) {
    const std::string whole = intact(database);
    const std::vector<std::uint64_t> calls = callsOnTheDatabase(database, "pread64");
    ASSERT_FALSE(calls.empty()) << database;
    for (const std::uint64_t when : schedule(calls, 48, 48)) {
      SCOPED_TRACE(database + ", read " + std::to_string(when));
      const ToolRun failed = run(database, failing("pread64", "EIO", when));
      EXPECT_EQ(failed.status, 3);
      EXPECT_EQ(failed.err, std::string("system error:: ") + std::strerror(EIO) + "\n");
      const std::string headline = "Error reading file: " + database + "\n";
      ASSERT_TRUE(failed.out.ends_with(headline)) << failed.out.substr(0, 200);
      const std::string lines = failed.out.substr(0, failed.out.size() - headline.size());
      EXPECT_TRUE(whole.starts_with(lines)) << lines.size() << " bytes";
    }
  }
}

// The file's type is learnt right after it was opened; when that fails, the run says so and ends.
TEST_F(HostileEnvironment, AFailedReadOfTheFileTypeIsReported) {
  // The fstat calls before the database is opened are the loader's.
  const std::filesystem::path trace = *folder_ / "trace.txt";
  (void)run("sample.pdb",
            {"strace", "-f", "-qq", "-o", trace.string(), "-e", "trace=openat,%fstat"});
  std::ifstream lines(trace);
  std::uint64_t before = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("openat(") == std::string::npos) {
      ++before;
    } else if (line.find("sample.pdb") != std::string::npos) {
      break;
    }
  }
  const ToolRun failed = run("sample.pdb", failing("%fstat", "EIO", before + 1));
  EXPECT_EQ(failed.status, 3);
  EXPECT_EQ(failed.out, "Error reading file: sample.pdb\n");
  EXPECT_EQ(failed.err, std::string("system error:: ") + std::strerror(EIO) + "\n");
}

TEST_F(HostileEnvironment, AFailedWriteOfStandardOutputLeavesAnExactPrefix) {
  const std::string whole = intact("long.pdb");
  ASSERT_GT(whole.size(), std::size_t{3} * 128 * 1024);
  const std::vector<std::uint64_t> calls = callsOnTheDatabase("long.pdb", "write");
  ASSERT_GE(calls.size(), 4U);
  for (const char* error : {"EIO", "ENOSPC", "EPIPE"}) {
    for (const std::uint64_t when : calls) {
      SCOPED_TRACE(std::string(error) + " at write " + std::to_string(when));
      const ToolRun failed = run("long.pdb", failing("write", error, when));
      EXPECT_EQ(failed.status, 5);
      EXPECT_LT(failed.out.size(), whole.size());
      EXPECT_TRUE(whole.starts_with(failed.out)) << failed.out.size() << " bytes";
      EXPECT_TRUE(failed.err.starts_with("Error writing standard output: ")) << failed.err;
    }
  }
  const ToolRun eio = run("long.pdb", failing("write", "EIO", calls[1]));
  EXPECT_EQ(eio.err, std::string("Error writing standard output: ") + std::strerror(EIO) + "\n");
}

// An interrupted call, or a descriptor that was not ready, is tried again: nothing is lost.
TEST_F(HostileEnvironment, InterruptedAndNotReadyCallsAreRepeated) {
  struct Side {
    const char* database;
    const char* syscall;
  };
  std::vector<Side> sides{{"scattered.pdb", "pread64"}};
#ifndef VELLORIN_SANITIZED  // AddressSanitizer makes write calls of its own, and fails with them
  sides.push_back({"long.pdb", "write"});
#endif
  for (const Side side : sides) {
    const std::string whole = intact(side.database);
    const std::vector<std::uint64_t> calls = callsOnTheDatabase(side.database, side.syscall);
    for (const char* error : {"EINTR", "EAGAIN"}) {
      for (const std::uint64_t when : schedule(calls, 8, 8)) {
        SCOPED_TRACE(std::string(side.syscall) + " " + std::to_string(when) + ": " + error);
        const ToolRun run =
            HostileEnvironment::run(side.database, failing(side.syscall, error, when));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out == whole) << run.out.size() << " of " << whole.size() << " bytes";
      }
    }
  }
}

// The wait after a descriptor was not ready goes on when it is interrupted, and when it fails,
// that is reported as the failure of the read or write that waited.
TEST_F(HostileEnvironment, InterruptedAndNotReadyWaitsGoOnOrAreReported) {
  struct Side {
    const char* database;
    const char* syscall;
    int failedStatus;
    std::string failedErr;
  };
  std::vector<Side> sides{
      {"sample.pdb", "pread64", 3, std::string("system error:: ") + std::strerror(ENOMEM) + "\n"}};
#ifndef VELLORIN_SANITIZED  // AddressSanitizer makes write calls of its own, and fails with them
  sides.push_back({"long.pdb", "write", 5,
                   std::string("Error writing standard output: ") + std::strerror(ENOMEM) + "\n"});
#endif
  for (const Side& side : sides) {
    const std::string whole = intact(side.database);
    const std::vector<std::uint64_t> calls = callsOnTheDatabase(side.database, side.syscall);
    ASSERT_GE(calls.size(), 2U);
    for (const std::uint64_t when : {calls.front(), calls[1]}) {
      const auto waitFailing = [&](const char* error) {
        return injecting(std::string("poll,ppoll,") + side.syscall,
                         {side.syscall + std::string(":error=EAGAIN:when=") + std::to_string(when),
                          std::string("poll,ppoll:error=") + error + ":when=1"});
      };
      SCOPED_TRACE(std::string(side.syscall) + " " + std::to_string(when));
      const ToolRun interrupted = run(side.database, waitFailing("EINTR"));
      EXPECT_EQ(interrupted.status, 0);
      EXPECT_EQ(interrupted.err, "");
      EXPECT_TRUE(interrupted.out == whole) << interrupted.out.size() << " bytes";

      const ToolRun failed = run(side.database, waitFailing("ENOMEM"));
      EXPECT_EQ(failed.status, side.failedStatus);
      EXPECT_EQ(failed.err, side.failedErr);
      const std::string headline = std::string("Error reading file: ") + side.database + "\n";
      const std::string lines = failed.out.ends_with(headline)
                                    ? failed.out.substr(0, failed.out.size() - headline.size())
                                    : failed.out;
      EXPECT_LT(lines.size(), whole.size());
      EXPECT_TRUE(whole.starts_with(lines)) << lines.size() << " bytes";
    }
  }
}

TEST_F(HostileEnvironment, ANonBlockingPipeWithASlowReaderGetsTheWholeExport) {
  const std::string whole = intact("long.pdb");
  ToolSetup setup;
  setup.target = StdoutTarget::kSlowReader;
  const ToolRun slow = runTool({"long.pdb"}, *folder_, setup);
  EXPECT_EQ(slow.status, 0);
  EXPECT_EQ(slow.err, "");
  EXPECT_TRUE(slow.out == whole) << slow.out.size() << " of " << whole.size() << " bytes";
  // While the reader stalls, the tool waits without a time limit rather than trying again and
  // again: a wait that returns at once would spin for the whole stall.
  EXPECT_LT(slow.cpuSeconds, 0.2 * std::chrono::duration<double>(kReaderStall).count());
}

// A device never repeats and never ends: no walk over it would finish, so it is refused at once.
TEST_F(HostileEnvironment, ADeviceWithoutEndIsRefusedAtOnce) {
  for (const std::string device : {"/dev/urandom", "/dev/zero"}) {
    SCOPED_TRACE(device);
    const ToolRun refused = run(device, {"timeout", "10"});
    EXPECT_EQ(refused.status, 3);
    EXPECT_EQ(refused.out, "Error reading file: " + device + "\n");
    EXPECT_EQ(refused.err,
              "not a database file: a device or socket, whose bytes may change from one read to "
              "the next and need not end\n");
  }
}

#ifndef VELLORIN_SANITIZED  // the sanitizers' own shadow memory and stacks need far more

TEST_F(HostileEnvironment, ASmallStackIsEnough) {
  for (const std::string database : {"sample.pdb", "long.pdb"}) {
    SCOPED_TRACE(database);
    const ToolRun small = run(database, {"prlimit", "--stack=65536"});
    EXPECT_EQ(small.status, 0);
    EXPECT_EQ(small.err, "");
    EXPECT_TRUE(small.out == intact(database));
  }
}

// Below some limit the loader cannot even start the tool. From the smallest limit at which it
// does, the tool either exports or says why it cannot: it never dies by a signal.
TEST_F(HostileEnvironment, UnderAnyAddressSpaceLimitItExportsOrSaysWhyNot) {
  const std::string whole = intact("sample.pdb");
  bool started = false;
  bool exported = false;
  for (std::uint64_t limit = std::uint64_t{1} << 20U; limit <= std::uint64_t{48} << 20U;
       limit += std::uint64_t{32} << 10U) {
    const ToolRun limited = run("sample.pdb", {"prlimit", "--as=" + std::to_string(limit)});
    const bool bySignal = limited.status > 128;
    started = started || !bySignal;
    if (!started) {
      continue;
    }
    SCOPED_TRACE("limit " + std::to_string(limit) + ", status " + std::to_string(limited.status) +
                 ", " + limited.err);
    EXPECT_FALSE(bySignal);
    if (limited.status == 0) {
      exported = true;
      EXPECT_TRUE(limited.out == whole);
      EXPECT_EQ(limited.err, "");
    } else {
      EXPECT_NE(limited.err, "");
    }
  }
  EXPECT_TRUE(exported);
}

// The kernel maps a program's static data before it runs, and kills it when they exceed the data
// limit: the tool's static buffers are small, and its large ones are mapped at run time, when the
// system gives them.
TEST_F(HostileEnvironment, UnderAnyDataLimitItExportsOrSaysWhyNot) {
  exportsOrSaysWhyUnderEveryLimit("data", std::uint64_t{16} << 10U, std::uint64_t{2} << 20U,
                                  std::uint64_t{4} << 10U);
}

// A stack overflow cannot be turned into a message: no frame of the tool is large.
TEST_F(HostileEnvironment, UnderAnyStackLimitItExportsOrSaysWhyNot) {
  exportsOrSaysWhyUnderEveryLimit("stack", std::uint64_t{2} << 10U, std::uint64_t{64} << 10U,
                                  std::uint64_t{2} << 10U);
}

#endif

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    (void)std::fprintf(stderr, "usage: %s TOOL EMPTY_PROGRAM\n", argv[0]);
    return 2;
  }
  setToolCommand({std::filesystem::absolute(argv[1]).string()});
  emptyProgram() = std::filesystem::absolute(argv[2]).string();
  return RUN_ALL_TESTS();
}
