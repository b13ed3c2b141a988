/*
 * Serves reads of a platform file from the caller's cache storage. view returns a pointer into one
 * cached block when the read fits there. Otherwise readThroughBlocks copies block by block into
 * scratch and loads misses with loadBlock, which refills the set's other way. open and close clear
 * the block records and the window, so nothing cached outlives its file.
 */
#include "input_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

FileInput::~FileInput() { close(); }

int FileInput::open(const char* path) {
  // Closing first releases any earlier file, and if the open then fails, the object stays closed.
  close();
  const OpenedFile opened = openFile(path);
  if (opened.error != 0) {
    return opened.error;
  }
  descriptor_ = opened.descriptor;
  position_ = 0;
  forgetBlocks();
  return 0;
}

ContentsCheck FileInput::checkContents() const {
  if (descriptor_ < 0) {
    return {false, EBADF};
  }
  return ::checkContents(descriptor_);
}

void FileInput::close() {
  if (descriptor_ >= 0) {
    closeFile(descriptor_);
    descriptor_ = -1;
    forgetBlocks();
  }
}

void FileInput::forgetBlocks() {
  window_ = {};
  // kNoBlock is never a multiple of kBlockSize, so no lookup matches an emptied record.
  std::fill_n(blocks_, kWays * setCount_, Block{kNoBlock, 0});
  std::fill_n(lastUsedWay_, setCount_, std::uint8_t{0});
}

ReadView FileInput::view(std::span<std::uint8_t> scratch) {
  // Nearly every read lies whole inside a cached block.
  if (const Block* block = cachedBlock(position_); block != nullptr) {
    const std::uint64_t within = position_ - block->start;
    // Written so as not to overflow: with length 4096, within 4090 and 8 bytes asked, 4090 > 4088,
    // and the read takes the slow way across blocks.
    if (scratch.size() <= block->length && within <= block->length - scratch.size()) {
      window_ = {bytesOf(*block), block->start, block->length};
      position_ += scratch.size();
      return {{scratch.size(), 0}, bytesOf(*block) + within};
    }
  }
  return readThroughBlocks(scratch);
}

ReadView FileInput::readThroughBlocks(std::span<std::uint8_t> scratch) {
  ReadView result;
  result.bytes = scratch.data();
  while (result.count < scratch.size()) {
    const Block* block = cachedBlock(position_);
    if (block == nullptr) {
      block = loadBlock(position_, result.error);
    }
    if (block == nullptr) {
      return result;
    }
    const std::uint64_t within = position_ - block->start;
    // A block shorter than kBlockSize is where the file ends, and the count left below
    // scratch.size() tells the caller so.
    if (within >= block->length) {
      break;  // the file ends here
    }
    const std::size_t take =
        std::min(scratch.size() - result.count, block->length - static_cast<std::size_t>(within));
    std::memcpy(scratch.data() + result.count, bytesOf(*block) + within, take);
    result.count += take;
    position_ += take;
  }
  return result;
}

const FileInput::Block* FileInput::cachedBlock(std::uint64_t offset) {
  const std::uint64_t index = offset / kBlockSize;
  // Masking acts as modulo because the set count is a power of two: with 128 sets, offset 36864 is
  // block 9, in set 9.
  const auto set = static_cast<std::size_t>(index & (setCount_ - 1));
  for (std::size_t way = 0; way < kWays; ++way) {
    const Block& block = blocks_[blockNumber(way, set)];
    if (block.start == index * kBlockSize) {
      lastUsedWay_[set] = static_cast<std::uint8_t>(way);
      return &block;
    }
  }
  return nullptr;
}

const FileInput::Block* FileInput::loadBlock(std::uint64_t offset, int& error) {
  if (descriptor_ < 0) {
    error = EBADF;
    return nullptr;
  }
  window_ = {};  // the load may replace the block it shows
  const std::uint64_t index = offset / kBlockSize;
  const auto set = static_cast<std::size_t>(index & (setCount_ - 1));
  const std::size_t way = 1U - lastUsedWay_[set];
  const bool continuesStream = index > 0 && cachedBlock((index - 1) * kBlockSize) != nullptr;
  // A run stops where the sets wrap around, as its storage must be one piece.
  const std::size_t run = continuesStream ? std::min(kRunBlocks, setCount_ - set) : 1;

  Block* const first = blocks_ + blockNumber(way, set);
  const ReadResult loaded = readWhole(
      index * kBlockSize, {bytes_ + blockNumber(way, set) * kBlockSize, run * kBlockSize});
  for (std::size_t i = 0; i < run; ++i) {
    Block& block = first[i];
    if (loaded.error != 0) {
      block.start = kNoBlock;  // partly overwritten
      continue;
    }
    const std::size_t before = i * kBlockSize;
    block.start = (index + i) * kBlockSize;
    // For example, 9000 bytes over a 3-block run give lengths 4096, 4096 and 808, and a block
    // wholly past the end gets length 0.
    block.length = loaded.count > before ? std::min(loaded.count - before, kBlockSize) : 0;
    lastUsedWay_[set + i] = static_cast<std::uint8_t>(way);
  }
  if (loaded.error != 0) {
    error = loaded.error;
    return nullptr;
  }
  return first;
}

ReadResult FileInput::readWhole(std::uint64_t offset, std::span<std::uint8_t> into) {
  ReadResult result;
  while (result.count < into.size()) {
    const ReadResult got = read_(descriptor_, offset + result.count, into.subspan(result.count));
    if (got.error != 0) {
      result.error = got.error;
      return result;
    }
    if (got.count == 0) {
      // Zero bytes means the file ended, and the short count reports it.
      break;
    }
    result.count += got.count;
  }
  return result;
}
