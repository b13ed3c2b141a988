#include "console.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform.h"

void Console::writeHeadline(std::string_view format, std::string_view argument) {
  const std::size_t hole = format.find("%s");
  if (hole == std::string_view::npos) {
    write(format);
    return;
  }
  write(format.substr(0, hole));
  write(argument);
  write(format.substr(hole + 2));
}

void Console::reportSystemError(const char* prefix, int errorNumber) {
  std::array<char, 256> line{};
  const int length =
      std::snprintf(line.data(), line.size(), "%s: %s\n", prefix, std::strerror(errorNumber));
  if (length > 0) {
    writeError({line.data(), std::min(static_cast<std::size_t>(length), line.size() - 1)});
  }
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
