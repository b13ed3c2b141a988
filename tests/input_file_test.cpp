#include "input_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memory_input.h"
#include "pdb_builder.h"
#ifndef _WIN32
#include <sys/stat.h>

#include "platform_posix.h"
#endif

namespace {

std::filesystem::path scratchFile(const char* name) {
  return std::filesystem::temp_directory_path() /
         (std::string("vellorin-input-") + std::to_string(std::random_device{}()) + name);
}

// `size` bytes that are the same every run for the same `seed`.
std::vector<std::uint8_t> randomBytes(std::size_t size, unsigned seed) {
  std::vector<std::uint8_t> bytes(size);
  std::mt19937 generator(seed);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same bytes every run
  std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<std::uint8_t>(generator()); });
  return bytes;
}

// The file input and the in-memory input must deliver the same bytes and the same short counts
// for every read, wherever it falls: inside a block, across a block boundary, across the end of
// the file, and after more distinct blocks than the file input keeps.
TEST(InputFile, DeliversTheFileExactlyAsMemoryWould) {
  std::vector<std::uint8_t> bytes(300 * 1024 + 77);
  std::mt19937 generator(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same bytes every run
  std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<std::uint8_t>(generator()); });
  // Bytes a text-mode open would change or stop at.
  bytes[5] = 0x1A;
  bytes[6] = 0x0D;
  bytes[7] = 0x0A;
  const std::filesystem::path path = scratchFile(".bin");
  writeFile(path, bytes);

  const auto storage = std::make_unique<FileInput::Storage>();
  FileInput file(*storage);
  ASSERT_EQ(file.open(path.string().c_str()), 0);
  MemoryInput memory(bytes);
  const std::uint64_t size = bytes.size();
  std::vector<std::pair<std::uint64_t, std::size_t>> reads{
      {0, 72},   {32 * 1024 - 3, 8}, {64 * 1024 - 1, 6}, {size - 5, 8},
      {size, 8}, {size + 100, 8},    {0xFFFFFFFFULL, 8}, {0x100000000ULL + 3, 6}};
  for (int i = 0; i < 2000; ++i) {
    reads.emplace_back(generator() % (size + 64), 1 + generator() % 72);
  }
  // Two interleaved sequential streams, as the entry table and its readings are read.
  constexpr std::uint64_t kSecondStream = std::uint64_t{150} * 1024;
  for (std::uint64_t at = 0; at + kSecondStream < size + 72; at += 60) {
    reads.emplace_back(at, 6 + at % 67);
    reads.emplace_back(at + kSecondStream, 8);
  }
  for (const auto& [offset, length] : reads) {
    std::vector<std::uint8_t> fromFile(length, 0xEE);
    std::vector<std::uint8_t> fromMemory(length, 0xEE);
    const ReadResult fileRead = readAt(file, offset, fromFile);
    const ReadResult memoryRead = readAt(memory, offset, fromMemory);
    ASSERT_EQ(fileRead.error, 0) << offset;
    ASSERT_EQ(fileRead.count, memoryRead.count) << offset;
    ASSERT_EQ(fromFile, fromMemory) << offset;
  }

  // A read goes on where the one before stopped.
  std::vector<std::uint8_t> first(10);
  std::vector<std::uint8_t> second(10);
  ASSERT_EQ(readAt(file, 32 * 1024 - 10, first).count, 10U);
  ASSERT_EQ(file.read(second).count, 10U);
  EXPECT_TRUE(std::equal(second.begin(), second.end(), bytes.begin() + std::ptrdiff_t{32} * 1024));

  file.close();
  std::filesystem::remove(path);
}

// A stand-in for the platform's read: the real one, counted.
struct CountedReads {
  static inline std::uint64_t calls = 0;

  static ReadResult read(int descriptor, std::uint64_t offset, std::span<std::uint8_t> into) {
    ++calls;
    return readFileAt(descriptor, offset, into);
  }
};

// A file smaller than the cache, read through twice in small steps: the second pass is served
// from the cache alone. Each set of blocks must be the one its block number gives, within the
// cache, or lookups miss (and fall outside the cache's storage, which the sanitizers see).
TEST(InputFile, AFileTheCacheHoldsIsReadFromTheSystemOnce) {
  const std::vector<std::uint8_t> bytes = randomBytes(600 * 1024 + 123, 11);
  const std::filesystem::path path = scratchFile(".twice");
  writeFile(path, bytes);

  const auto storage = std::make_unique<FileInput::Storage>();
  FileInput file(*storage, CountedReads::read);
  ASSERT_EQ(file.open(path.string().c_str()), 0);
  MemoryInput memory(bytes);
  std::vector<std::uint64_t> callsAfterPass;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::uint64_t offset = 0; offset < bytes.size(); offset += 60) {
      std::vector<std::uint8_t> fromFile(60, 0xEE);
      std::vector<std::uint8_t> fromMemory(60, 0xEE);
      const ReadResult fileRead = readAt(file, offset, fromFile);
      ASSERT_EQ(fileRead.error, 0) << offset;
      ASSERT_EQ(fileRead.count, readAt(memory, offset, fromMemory).count) << offset;
      ASSERT_EQ(fromFile, fromMemory) << offset;
    }
    callsAfterPass.push_back(CountedReads::calls);
  }
  EXPECT_GT(callsAfterPass[0], 0U);
  EXPECT_EQ(callsAfterPass[1], callsAfterPass[0]);
  file.close();
  std::filesystem::remove(path);
}

// A stand-in for the platform's read: the real one, giving at most `cap` bytes a call, as some
// network file systems do before the end of a file, and failing every `failEvery`-th call.
struct ShortReads {
  static inline std::size_t cap = 0;
  static inline std::uint64_t failEvery = 0;  // 0: never
  static inline std::uint64_t calls = 0;

  static ReadResult read(int descriptor, std::uint64_t offset, std::span<std::uint8_t> into) {
    ++calls;
    if (failEvery != 0 && calls % failEvery == 0) {
      return {0, EIO};
    }
    return readFileAt(descriptor, offset, into.first(std::min(into.size(), cap)));
  }
};

// Random reads of up to 72 bytes in the first `span` bytes of `bytes`, the file at `path`, through
// a small cache and the stand-in. Every read that reports no error must deliver what memory
// delivers. Returns how many reads failed.
std::size_t compareShortReads(const std::filesystem::path& path,
                              const std::vector<std::uint8_t>& bytes, std::uint64_t span) {
  const auto storage = std::make_unique<FileInput::SmallStorage>();
  FileInput file(*storage, ShortReads::read);
  EXPECT_EQ(file.open(path.string().c_str()), 0);
  MemoryInput memory(bytes);
  std::mt19937 generator(3);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same reads every run
  std::size_t failed = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t offset = generator() % span;
    const std::size_t length = 1 + generator() % 72;
    std::vector<std::uint8_t> fromFile(length, 0xEE);
    std::vector<std::uint8_t> fromMemory(length, 0xEE);
    const ReadResult fileRead = readAt(file, offset, fromFile);
    if (fileRead.error != 0) {
      EXPECT_EQ(fileRead.error, EIO);
      ++failed;
      continue;
    }
    const ReadResult memoryRead = readAt(memory, offset, fromMemory);
    EXPECT_EQ(fileRead.count, memoryRead.count) << offset;
    EXPECT_EQ(fromFile, fromMemory) << offset;
  }
  return failed;
}

// Short counts are read on from where they stopped; a block whose load failed, even after a short
// count had already overwritten part of it, is not taken for the block it held before.
TEST(InputFile, ShortReadsAreReadOnAndAFailedLoadLeavesNoStaleBlock) {
  const std::vector<std::uint8_t> bytes = randomBytes(40 * 1024 + 11, 5);
  const std::filesystem::path path = scratchFile(".short");
  writeFile(path, bytes);

  struct Case {
    std::size_t cap;
    std::uint64_t failEvery;
  };
  for (const Case c : {Case{61, 0}, Case{1000, 0}, Case{4095, 0}, Case{1000, 5}, Case{3000, 3}}) {
    SCOPED_TRACE("at most " + std::to_string(c.cap) + " bytes a call, failing every " +
                 std::to_string(c.failEvery) + "th");
    ShortReads::cap = c.cap;
    ShortReads::failEvery = c.failEvery;
    ShortReads::calls = 0;
    // Within 32 KiB, eight blocks over the four the cache holds: loads replace blocks all along.
    const std::size_t failed = compareShortReads(path, bytes, std::uint64_t{32} * 1024);
    EXPECT_EQ(failed > 0, c.failEvery != 0) << failed;
    // And across the end of the file.
    EXPECT_EQ(compareShortReads(path, bytes, bytes.size() + 64) > 0, c.failEvery != 0);
  }
  std::filesystem::remove(path);
}

#ifndef _WIN32
// What a file's type says of its contents, as the system would report the type. A block device
// (a raw disk image on a loop device) is read to its end like a file; a character device or a
// socket may never end.
TEST(InputFile, OnlyCharacterDevicesAndSocketsAreRefusedForTheirType) {
  struct Case {
    const char* what;
    mode_t type;
    bool unstable;
  };
  const std::vector<Case> cases{
      {"a regular file", S_IFREG | 0644, false},    {"a block device", S_IFBLK | 0660, false},
      {"a directory", S_IFDIR | 0755, false},       {"a pipe", S_IFIFO | 0600, false},
      {"a character device", S_IFCHR | 0666, true}, {"a socket", S_IFSOCK | 0777, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unstableContents(c.type), c.unstable) << c.what;
  }
}
#endif

TEST(InputFile, OpenReportsThePlatformError) {
  const auto storage = std::make_unique<FileInput::Storage>();
  FileInput file(*storage);
  EXPECT_EQ(file.open(scratchFile(".missing").string().c_str()), ENOENT);
}

}  // namespace
