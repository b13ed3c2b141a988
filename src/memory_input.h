#pragma once

#include <cstdint>
#include <span>

#include "input_source.h"

// A database held in memory, for tests and fuzzing. Every read is a view of the memory itself.
class MemoryInput final : public InputSource {
 public:
  explicit MemoryInput(std::span<const std::uint8_t> bytes) noexcept : bytes_(bytes) {
    window_ = {bytes.data(), 0, bytes.size()};
  }

  ReadView view(std::span<std::uint8_t> scratch) override;

 private:
  std::span<const std::uint8_t> bytes_;
};
