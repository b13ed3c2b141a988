/*
 * Reports failures of the input file on the console: each reporter writes a headline naming the
 * path, then one detail line. That line is either the text of a system error or a sentence built
 * from offsets and byte counts with ErrorLine.
 */
#include "file_error.h"

#include "console.h"

void reportFileError(Console& console, const char* headline, const char* path, int errorNumber) {
  console.writeHeadline(headline, path);
  console.reportSystemError("system error:", errorNumber);
}

void reportDamagedFile(Console& console, const char* path, std::string_view detail) {
  console.writeHeadline(kReadErrorHeadline, path);
  console.writeErrorLine(detail);
}

void reportEarlyEnd(Console& console, const char* path, const char* what, std::uint64_t offset,
                    std::uint64_t needed, std::uint64_t count) {
  ErrorLine detail;
  // For example, what "record", offset 78, needed 8 and count 3 give "file ends early: the record
  // at offset 78 needs 8 bytes, only 3 are there".
  detail.add("file ends early: the ").add(what).add(" at offset ").add(offset).add(" needs ");
  detail.add(needed).add(" bytes, only ").add(count).add(" are there");
  console.writeHeadline(kReadErrorHeadline, path);
  console.writeError(detail.finish());
}

void reportLoop(Console& console, const char* path, std::uint64_t lastList, std::uint64_t target) {
  ErrorLine detail;
  detail.add("the record lists form a loop: the list at offset ").add(lastList);
  detail.add(" leads back to the list at offset ").add(target);
  console.writeHeadline(kReadErrorHeadline, path);
  console.writeError(detail.finish());
}
