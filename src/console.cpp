/*
 * Console's out-of-line methods. Standard output collects in the caller's buffer, which is flushed
 * before each standard-error write so that shared streams keep their order. After the first failed
 * output write nothing more goes out, and finish reports that failure.
 */
#include "console.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform.h"

void Console::writeHeadline(std::string_view format, std::string_view argument) {
  // Only the first "%s" is replaced.
  const std::size_t hole = format.find("%s");
  if (hole == std::string_view::npos) {
    write(format);
    return;
  }
  write(format.substr(0, hole));
  write(argument);
  write(format.substr(hole + 2));
}

ErrorLine& ErrorLine::add(std::string_view text) {
  // Text past the room is cut off; the array's last byte stays free for finish's newline.
  const std::size_t take = std::min(text.size(), kRoom - used_);
  std::memcpy(text_.data() + used_, text.data(), take);
  used_ += take;
  return *this;
}

ErrorLine& ErrorLine::add(std::uint64_t number) {
  const std::to_chars_result end =
      std::to_chars(text_.data() + used_, text_.data() + kRoom, number);
  // A number that does not fit makes to_chars fail, so no partial digits are kept.
  if (end.ec == std::errc{}) {
    used_ = static_cast<std::size_t>(end.ptr - text_.data());
  }
  return *this;
}

void Console::reportSystemError(const char* prefix, int errorNumber) {
  ErrorLine line;
  writeError(line.add(prefix).add(": ").add(std::strerror(errorNumber)).finish());
}

void Console::writeErrorLine(std::string_view line) {
  writeError(line);
  writeError("\n");
}

bool Console::finish() {
  flushBuffer();
  if (outputError_ != 0) {
    reportSystemError("Error writing standard output", outputError_);
    return false;
  }
  return true;
}

void Console::writeError(std::string_view text) {
  flushBuffer();
  // Standard error is the last resort: a failure to write there cannot be reported anywhere.
  (void)writeAll(err_, text);
}

void Console::flushBuffer() {
  writeThrough({buffer_.data(), used_});
  used_ = 0;
}

void Console::writeThrough(std::string_view text) {
  // After the first lost write nothing more is written: a later load would leave a gap.
  if (outputError_ == 0) {
    outputError_ = writeAll(out_, text);
  }
}
