#include "database_walk.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "console.h"
#include "file_error.h"
#include "pdb_layout.h"
#include "reading_line.h"
#include "record_chain.h"

namespace {

// Reports a read that failed, or that the file cut short before `needed` bytes of `what` at
// `offset` arrived.
void reportIncompleteRead(Console& console, const char* path, const char* what,
                          std::uint64_t offset, ReadResult read, std::size_t needed) {
  if (read.error != 0) {
    reportFileError(console, kReadErrorHeadline, path, read.error);
    return;
  }
  reportEarlyEnd(console, path, what, offset, needed, read.count);
}

// The entries of a list are read this many at a time.
constexpr std::size_t kBatchEntries = 16;

// Exports the readings of the `entryCount` entries of the list at `listOffset`, in order. Returns
// the status of the last failure, or kSuccess.
ExitStatus exportList(InputSource& input, const char* path, std::uint64_t listOffset,
                      std::size_t entryCount, ReadingExporter& exporter, Console& console) {
  ExitStatus status = ExitStatus::kSuccess;
  // Left uncleared: only what a read delivered is ever used. Many lists are empty.
  std::array<std::uint8_t, kBatchEntries * RecordEntry::kSize> entries;
  std::array<std::uint8_t, ReadingRecord::kSize> recordScratch;
  for (std::size_t first = 0; first < entryCount; first += kBatchEntries) {
    const std::uint64_t at = entryOffset(listOffset, first);
    const std::size_t batch = std::min(kBatchEntries, entryCount - first);
    // The batch is copied out: a view of it would last only until the next read.
    const ReadView batchRead =
        input.viewAt(at, std::span(entries).first(batch * RecordEntry::kSize));
    if (batchRead.count > 0 && batchRead.bytes != entries.data()) {
      std::memcpy(entries.data(), batchRead.bytes, batchRead.count);
    }
    const std::size_t whole = batchRead.count / RecordEntry::kSize;

    // Each reading is decoded where it lies in the input, nearly always.
    for (std::size_t i = 0; i < whole; ++i) {
      const std::uint32_t dataOffset =
          RecordEntry::decode(std::span<const std::uint8_t, RecordEntry::kSize>{
                                  entries.data() + i * RecordEntry::kSize, RecordEntry::kSize})
              .dataOffset;
      const ReadView read = input.viewAt(dataOffset, recordScratch);
      if (read.error != 0) {
        reportIncompleteRead(console, path, "reading", dataOffset, read, ReadingRecord::kSize);
        return ExitStatus::kReadFailed;
      }
      if (read.count < ReadingRecord::kBytesUsed) {
        // One reading is lost, not the list: the entries after it still lead to their readings.
        reportIncompleteRead(console, path, "reading", dataOffset, read, ReadingRecord::kBytesUsed);
        status = ExitStatus::kReadFailed;
        continue;
      }
      if (!exporter.exportReading(read.piece<ReadingRecord::kBytesUsed>())) {
        status = ExitStatus::kStampFailed;
      }
    }

    if (whole < batch) {
      // The entry after the last whole one failed, or the file ends inside it.
      const ReadResult cut{batchRead.count - whole * RecordEntry::kSize, batchRead.error};
      reportIncompleteRead(console, path, "record entry", at + whole * RecordEntry::kSize, cut,
                           RecordEntry::kSize);
      return ExitStatus::kReadFailed;
    }
  }
  return status;
}

}  // namespace

ExitStatus walkDatabase(InputSource& input, const char* path, Console& console) {
  {
    // Read whole and examined no further.
    std::array<std::uint8_t, kDatabaseHeaderSize> header{};
    if (const ReadView read = input.viewAt(0, header);
        read.error != 0 || read.count < header.size()) {
      reportIncompleteRead(console, path, "database header", 0, read, header.size());
      return ExitStatus::kReadFailed;
    }
  }

  const RecordChain chain = measureRecordChain(input);
  ReadingExporter exporter(console);
  ExitStatus status = ExitStatus::kSuccess;
  std::uint64_t previousList = 0;
  std::uint64_t listOffset = kFirstListOffset;
  for (std::uint64_t listIndex = 0;; ++listIndex) {
    if (listIndex == chain.listCount) {
      // Only what measuring the chain found stops here; every list before was visited once.
      if (chain.end == RecordChain::End::kLoop) {
        reportLoop(console, path, previousList, listOffset);
        return ExitStatus::kReadFailed;
      }
      if (chain.end == RecordChain::End::kBroken) {
        reportIncompleteRead(console, path, "record list header", listOffset, chain.breakingRead,
                             RecordListHeader::kSize);
        return ExitStatus::kReadFailed;
      }
      return status;
    }

    std::array<std::uint8_t, RecordListHeader::kSize> listScratch{};
    const ReadView listRead = input.viewAt(listOffset, listScratch);
    if (listRead.error != 0 || listRead.count < RecordListHeader::kSize) {
      reportIncompleteRead(console, path, "record list header", listOffset, listRead,
                           RecordListHeader::kSize);
      return ExitStatus::kReadFailed;
    }
    const RecordListHeader list =
        RecordListHeader::decode(listRead.piece<RecordListHeader::kSize>());

    status = exportList(input, path, listOffset, list.entryCount, exporter, console);

    // After any failure the chain is not followed further.
    if (list.nextListOffset == 0 || status != ExitStatus::kSuccess) {
      return status;
    }
    previousList = listOffset;
    listOffset = list.nextListOffset;
  }
}
