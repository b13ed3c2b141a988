#include "console.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "console_capture.h"

namespace {

TEST(Console, KeepsTheOrderOfLinesHeadlinesAndLongTextsAcrossManyBufferLoads) {
  CapturedConsole captured;
  std::string expected;
  const auto writeLines = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      const std::string line = "line " + std::to_string(i) + "\n";
      captured.console().write(line);
      expected += line;
    }
  };
  writeLines(0, 20000);
  captured.console().writeHeadline("Error reading file: %s\n", "-odd path.pdb");
  expected += "Error reading file: -odd path.pdb\n";
  // Long texts go past the buffer: straight after buffered lines, and before the ones after them.
  writeLines(20000, 20010);
  const std::string large(200000, 'x');
  captured.console().write(large);
  expected += large;
  writeLines(20010, 20020);
  const std::string longPath(100000, 'p');
  captured.console().writeHeadline("Error opening file: %s\n", longPath);
  expected += "Error opening file: " + longPath + "\n";
  EXPECT_TRUE(captured.finish());
  EXPECT_EQ(captured.out(), expected);
  EXPECT_EQ(captured.err(), "");
}

// A text that does not fit in what is left of the buffer goes after a flush, never past the
// buffer's end. The buffer here is the front of a larger array, whose rest must stay as it was.
TEST(Console, NeverWritesPastTheEndOfItsBuffer) {
  const ScratchFile out;
  const ScratchFile err;
  std::array<char, 256> memory{};
  memory.fill('#');
  constexpr std::size_t kBufferSize = 100;
  std::string expected;
  {
    Console console(out.descriptor(), err.descriptor(), std::span(memory).first(kBufferSize));
    for (std::size_t i = 0; i < 300; ++i) {
      // Lengths from 1 to 50 (half the buffer: longer ones are not buffered), and lines of 32
      // made in place, so that the end of the buffer is met at every distance.
      if (i % 5 == 4) {
        char* const line = console.reserve(32);
        const std::string made = "made in place " + std::to_string(i) + "\n";
        std::copy(made.begin(), made.end(), line);
        console.commit(line + made.size());
        expected += made;
        continue;
      }
      const std::string text = std::string(i % 50, static_cast<char>('a' + i % 26)) + "\n";
      console.write(text);
      expected += text;
    }
    EXPECT_TRUE(console.finish());
  }
  EXPECT_EQ(out.contents(), expected);
  EXPECT_EQ(err.contents(), "");
  EXPECT_TRUE(
      std::all_of(memory.begin() + kBufferSize, memory.end(), [](char c) { return c == '#'; }));
}

TEST(Console, ReportsLostOutputInThePerrorForm) {
  // A file open only for reading takes no writes, as a full disk or a closed descriptor.
  const ScratchFile written;
  std::FILE* readOnly = std::fopen(written.path().string().c_str(), "r");
  ASSERT_NE(readOnly, nullptr);
  const ScratchFile err;
  auto buffer = std::make_unique<OutputBuffer>();
#ifdef _WIN32
  Console console(_fileno(readOnly), err.descriptor(), *buffer);
#else
  Console console(fileno(readOnly), err.descriptor(), *buffer);
#endif
  console.write("5/17/2003,7:05,128,84,66\n");
  EXPECT_FALSE(console.finish());
  (void)std::fclose(readOnly);

  EXPECT_EQ(err.contents(),
            std::string("Error writing standard output: ") + std::strerror(EBADF) + "\n");
}

}  // namespace
