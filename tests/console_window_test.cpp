#include "console_window.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// The facts as Windows gives them in each way the program is started, and whether its window is
// kept open for Enter.
TEST(ConsoleWindow, WaitsOnlyWhenAloneOnAConsoleItWritesToAndReadsFrom) {
  struct Case {
    const char* what;
    ConsoleFacts facts;
    bool keepsOpen;
  };
  const std::vector<Case> cases{
      {"a double-click in Explorer, or a file dropped on the program", {1, true, true}, true},
      {"a command prompt or PowerShell, which shares the console", {2, true, true}, false},
      {"a script run from a command prompt", {3, true, true}, false},
      {"alone, with output redirected to a file or a pipe", {1, false, true}, false},
      {"alone, with input that is a file or a pipe, or none", {1, true, false}, false},
      {"no console at all (a service, Wine's tests with their own handles)",
       {0, false, false},
       false},
      {"no console, yet the handles look like one", {0, true, true}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keepsWindowOpen(c.facts), c.keepsOpen) << c.what;
  }
}

}  // namespace
