#pragma once

// Windows only. Windows gives a program's narrow interfaces their names in the ANSI code page,
// which cannot hold every character a file name may have; the tool takes its arguments and opens
// its file through the UTF-16 interfaces instead, and in between keeps every name in UTF-8.
#ifdef _WIN32

#include <cstddef>
#include <span>
#include <string>

#include "exit_status.h"

// runExport with the arguments of wmain, in UTF-8. A console shows the messages in UTF-8 while
// the tool runs.
ExitStatus runExportWithWideArguments(int argc, const wchar_t* const* argv);

// `text` in UTF-8, with U+FFFD for a lone surrogate, into `utf8`, ended by a null. Returns the
// bytes written with the null, or 0 when they do not fit.
std::size_t utf16ToUtf8(const wchar_t* text, std::span<char> utf8);

// `text` (UTF-8) in UTF-16. False, with `wide` unchanged, when `text` is not valid UTF-8.
bool utf8ToUtf16(const char* text, std::wstring& wide);

// The same into `wide`, ended by a null, with no memory of its own. Returns 0, EILSEQ when `text`
// is not valid UTF-8, or ENAMETOOLONG when it does not fit.
int utf8ToUtf16(const char* text, std::span<wchar_t> wide);

#endif
