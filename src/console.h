#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// The bytes of standard output a run gathers before it writes them, when it can map that much.
using OutputBuffer = std::array<char, std::size_t{128} * 1024>;

// A line for standard error, put together from pieces in fixed storage; what does not fit is cut
// off. No printf: its own frames would need more stack than the whole tool.
class ErrorLine {
 public:
  ErrorLine& add(std::string_view text);
  ErrorLine& add(std::uint64_t number);
  // The line so far, ended by a newline.
  std::string_view finish() {
    text_[used_] = '\n';  // the last byte is kept for it
    return {text_.data(), used_ + 1};
  }

 private:
  static constexpr std::size_t kRoom = 191;  // characters before the newline
  std::array<char, kRoom + 1> text_{};
  std::size_t used_ = 0;
};

// The two standard streams of a run, as file descriptors. Standard output is gathered in a buffer
// and written a buffer load at a time; standard error is written at once, after what standard
// output holds, so that with both streams on one file every message stands whole and in its
// place. The first lost write to standard output ends all output there, so that what arrived is
// always an exact prefix of the export, and the loss is reported when the run finishes: a full
// disk never passes for a complete export.
class Console {
 public:
  // `buffer` holds standard output's bytes until they are written; any size above a line's works.
  Console(int out, int err, std::span<char> buffer) noexcept
      : out_(out), err_(err), buffer_(buffer) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console() = default;
  Console(Console&&) = delete;
  Console& operator=(Console&&) = delete;

  void write(std::string_view text) {
    if (text.size() > buffer_.size() / 2) {
      // Long texts are not worth copying: they go straight after what is buffered.
      flushBuffer();
      writeThrough(text);
      return;
    }
    if (text.size() > buffer_.size() - used_) {
      flushBuffer();
    }
    std::memcpy(buffer_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }

  // Room for up to `size` bytes (at most the buffer's size) at the end of the output, to be
  // written in place and kept by commit(), which is given the end of what was written.
  char* reserve(std::size_t size) {
    if (size > buffer_.size() - used_) {
      flushBuffer();
    }
    return buffer_.data() + used_;
  }
  void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  // Writes `format`, whose one "%s" stands for `argument`, after all lines before it.
  void writeHeadline(std::string_view format, std::string_view argument);

  // The perror form on standard error: the prefix, ": ", the text of `errorNumber`, a newline.
  void reportSystemError(const char* prefix, int errorNumber);

  // One line of the tool's own words on standard error; the newline is added.
  void writeErrorLine(std::string_view line);

  // Writes `text` to standard error, after everything before it on standard output.
  void writeError(std::string_view text);

  // Writes what is buffered. Returns false, after reporting why on standard error, when any
  // output was lost.
  bool finish();

 private:
  void flushBuffer();
  void writeThrough(std::string_view text);

  int out_;
  int err_;
  std::span<char> buffer_;  // only the first used_ bytes are ever read
  std::size_t used_ = 0;
  int outputError_ = 0;  // error number of the first lost write; 0 while nothing was lost
};
