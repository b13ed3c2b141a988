/*
 * Reads are pointers into the held span with no copy, and a position past its end delivers zero
 * bytes.
 */
#include "memory_input.h"

#include <algorithm>

ReadView MemoryInput::view(std::span<std::uint8_t> scratch) {
  ReadView result;
  if (position_ < bytes_.size()) {
    const auto at = static_cast<std::size_t>(position_);
    result.count = std::min(scratch.size(), bytes_.size() - at);
    result.bytes = bytes_.data() + at;
  }
  position_ += result.count;
  return result;
}
