#pragma once

#include <cstdint>
#include <string_view>

// A double-click in Explorer, or a file dropped on the program, starts it in a console window of
// its own, which closes the moment it ends: the usage or the readings flash by unread. Then, and
// only then, the program says what to do instead and waits for Enter. The facts come from the
// system (platform.h on Windows); what they mean is decided here, where tests can give them.

// What the system tells of the console of a run.
struct ConsoleFacts {
  std::uint32_t programsOnConsole = 0;  // attached to it, this one included; 0 without a console
  bool outputIsConsole = false;         // standard output is the console, not a file or a pipe
  bool inputIsConsole = false;          // standard input is the console, where Enter is read
};

// Whether the run's window closes with it: it is the only program on its console (no command
// prompt, PowerShell or script shares it) and writes there. It waits only where Enter can come.
constexpr bool keepsWindowOpen(const ConsoleFacts& facts) {
  return facts.programsOnConsole == 1 && facts.outputIsConsole && facts.inputIsConsole;
}

// What is said before the wait.
inline constexpr std::string_view kWindowAdvice =
    "To save the readings, run in a command prompt: vellorin-export LOG.pdb > readings.csv\n"
    "or open vellorin-export.html from this folder in a web browser. Press Enter to close.\n";
