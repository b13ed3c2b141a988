#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "input_source.h"
#include "platform.h"

// A file of the platform, opened read-only in binary mode, with 64-bit positions. Reads are served
// from a fixed cache of small file blocks, so that the walk's many small reads cost few system
// calls, and a read that lies inside one block is a view of it, with no copy. The cache is two-way
// set-associative: the entry table and the readings it points at, which the walk alternates
// between, never push each other out. A miss right after the block before it loads a run of
// blocks in one read, so a sequential stream costs a system call per run; any other miss loads
// one small block, so that jumping about a large file stays cheap. The block read last is the
// window (input_source.h): until a miss, reads there need not even look up the cache.
class FileInput final : public InputSource {
  static constexpr std::size_t kBlockSize = std::size_t{4} * 1024;
  static constexpr std::size_t kWays = 2;

 public:
  // Where a block of the file is cached.
  struct Block {
    std::uint64_t start;  // kNoBlock when the block holds nothing
    std::size_t length;   // below kBlockSize where the file ends inside the block
  };

  // The memory of a cache of `Sets` sets (a power of two): the blocks' bytes, their records and
  // the way of each set used last. It may stay uncleared: open() clears the records, and a
  // block's bytes are only read once they were loaded.
  template <std::size_t Sets>
  struct CacheStorage {
    static_assert(Sets > 0 && (Sets & (Sets - 1)) == 0);
    std::array<std::uint8_t, Sets * kWays * kBlockSize> bytes;
    std::array<Block, Sets * kWays> blocks;
    std::array<std::uint8_t, Sets> lastUsedWay;
  };
  // The cache a run maps when it can: 1 MiB.
  using Storage = CacheStorage<128>;
  // The one it has in static storage for when it cannot: 16 KiB.
  using SmallStorage = CacheStorage<2>;

  // The platform's readFileAt, or a stand-in for it.
  using ReadFunction = ReadResult (*)(int descriptor, std::uint64_t offset,
                                      std::span<std::uint8_t> into);

  template <std::size_t Sets>
  explicit FileInput(CacheStorage<Sets>& storage, ReadFunction readFunction = readFileAt) noexcept
      : bytes_(storage.bytes.data()),
        blocks_(storage.blocks.data()),
        lastUsedWay_(storage.lastUsedWay.data()),
        setCount_(Sets),
        read_(readFunction) {}
  FileInput(const FileInput&) = delete;
  FileInput& operator=(const FileInput&) = delete;
  FileInput(FileInput&&) = delete;
  FileInput& operator=(FileInput&&) = delete;
  ~FileInput() override;

  // Returns 0, or the platform's error number when the file cannot be opened.
  int open(const char* path);
  void close();
  // A regular file holds the same bytes at each read, and ends, and so does a block device. So
  // does a directory or a pipe, as far as the walk goes: reading them fails at once.
  [[nodiscard]] ContentsCheck checkContents() const;

  ReadView view(std::span<std::uint8_t> scratch) override;

 private:
  static constexpr std::size_t kRunBlocks = 8;
  static constexpr std::uint64_t kNoBlock = ~std::uint64_t{0};  // no block starts there

  // The blocks of one way lie in consecutive sets and consecutive storage, so that a run of
  // blocks is read with one system call.
  [[nodiscard]] std::size_t blockNumber(std::size_t way, std::size_t set) const {
    return way * setCount_ + set;
  }
  [[nodiscard]] const std::uint8_t* bytesOf(const Block& block) const {
    return bytes_ + static_cast<std::size_t>(&block - blocks_) * kBlockSize;
  }
  // Marks every block empty.
  void forgetBlocks();
  // The cached block holding `offset`, or null.
  const Block* cachedBlock(std::uint64_t offset);
  // Loads the block holding `offset` in place of the less recently used block of its set, with
  // the blocks after it when it continues a stream. Null when loading failed; `error` says why.
  const Block* loadBlock(std::uint64_t offset, int& error);
  // Reads all of `into` at `offset`, going on after short reads until the file ends.
  ReadResult readWhole(std::uint64_t offset, std::span<std::uint8_t> into);
  // Any read: across blocks, up to the end of the file, through misses; copied into `scratch`.
  ReadView readThroughBlocks(std::span<std::uint8_t> scratch);

  int descriptor_ = -1;
  std::uint8_t* bytes_;
  Block* blocks_;
  std::uint8_t* lastUsedWay_;
  std::size_t setCount_;
  ReadFunction read_;
};
