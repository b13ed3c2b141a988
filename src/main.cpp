#include "export_run.h"

#ifdef _WIN32
#include "windows_names.h"

// Windows hands main its arguments in the ANSI code page, which cannot hold every file name.
int wmain(int argc, wchar_t* argv[]) {
  return static_cast<int>(runExportWithWideArguments(argc, argv));
}
#else
int main(int argc, char* argv[]) { return static_cast<int>(runExport(argc, argv)); }
#endif
