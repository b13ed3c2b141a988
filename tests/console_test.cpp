#include "console.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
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
