#pragma once

#include <string_view>

// What the platform's read and write calls need around them to be reliable: a call that was
// interrupted, or that found a non-blocking descriptor not ready, is repeated rather than taken
// for a failure.

enum class Readiness { kReadable, kWritable };

// Whether a call on `descriptor` that failed with `error` is to be repeated. Waits, when the
// descriptor was not ready, until it is; `error` then becomes the wait's own error if that fails.
bool retryAfter(int descriptor, Readiness wanted, int& error);

// Writes all of `bytes` to `descriptor`, going on after partial writes. Returns 0, or the
// platform's error number of the write that failed.
int writeAll(int descriptor, std::string_view bytes);
