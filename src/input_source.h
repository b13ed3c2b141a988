#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform.h"

// A read's result and where its `count` bytes stand: inside the source itself when they lie there
// in one piece, which spares a copy, and otherwise in the scratch buffer the reader gave.
struct ReadView : ReadResult {
  const std::uint8_t* bytes = nullptr;

  // `Size` bytes from byte `at` on, once at least at + Size bytes were delivered.
  template <std::size_t Size>
  [[nodiscard]] std::span<const std::uint8_t, Size> piece(std::size_t at = 0) const {
    return std::span<const std::uint8_t, Size>{bytes + at, Size};
  }
};

// The input database as the walk sees it: reads at a current position that can be moved to any
// absolute offset. The platform file (input_file.h) and the in-memory input used by tests and
// fuzzing (memory_input.h) both fit.
class InputSource {
 public:
  InputSource() = default;
  InputSource(const InputSource&) = delete;
  InputSource& operator=(const InputSource&) = delete;
  InputSource(InputSource&&) = delete;
  InputSource& operator=(InputSource&&) = delete;
  virtual ~InputSource() = default;

  // Reads up to scratch.size() bytes at the current position and moves past them, copying them
  // into `scratch` only where they do not lie in one piece in the source. The view lasts until
  // the next read.
  virtual ReadView view(std::span<std::uint8_t> scratch) = 0;
  // Returns 0, or the platform's error number when the move is rejected.
  virtual int moveTo(std::uint64_t offset) {
    position_ = offset;
    return 0;
  }

  // Moves to `offset` and views the bytes there; a rejected move is reported like a failed read.
  // The walk's reads nearly all fall in the source's window, and cost no call.
  ReadView viewAt(std::uint64_t offset, std::span<std::uint8_t> scratch) {
    const std::uint64_t within = offset - window_.start;  // wraps round below the window
    if (within < window_.length && scratch.size() <= window_.length - within) {
      position_ = offset + scratch.size();
      return {{scratch.size(), 0}, window_.bytes + within};
    }
    if (const int error = moveTo(offset); error != 0) {
      return {{0, error}};
    }
    return view(scratch);
  }

  // The same read as view(), always into `buffer`.
  ReadResult read(std::span<std::uint8_t> buffer) {
    const ReadView got = view(buffer);
    if (got.count > 0 && got.bytes != buffer.data()) {
      std::memcpy(buffer.data(), got.bytes, got.count);
    }
    return got;
  }

 protected:
  // Bytes that reads may view without a call: `length` of them from offset `start`, at `bytes`.
  // A source shows them where it has them, and they must stay there until its next view or close.
  struct Window {
    const std::uint8_t* bytes = nullptr;
    std::uint64_t start = 0;
    std::size_t length = 0;
  };

  std::uint64_t position_ = 0;
  Window window_;
};

// Moves to `offset` and reads there into `buffer`; a rejected move is reported like a failed read.
inline ReadResult readAt(InputSource& input, std::uint64_t offset, std::span<std::uint8_t> buffer) {
  if (const int error = input.moveTo(offset); error != 0) {
    return {0, error};
  }
  return input.read(buffer);
}
