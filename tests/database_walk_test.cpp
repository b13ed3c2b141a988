/*
 * Runs the database walk over in-memory databases made by the fixture builder and checks what it
 * writes to standard output and standard error, and the status it ends with. A table of cases
 * covers entry order, chained lists, stamp failures, truncation at each structure, and loops.
 * Separate tests cover long loops and a list at offset 1. The fault tests first run a walk with
 * nothing failing, counting or logging each read and move through a wrapping InputSource. They
 * then rerun it with the n-th operation of one kind failing with EIO, so each expectation comes
 * from the order of the clean run.
 */
#include "database_walk.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fault_input.h"
#include "memory_input.h"
#include "pdb_builder.h"
#include "walk_outcome.h"

namespace {

const Reading kMorning{palmStamp(2003, 5, 17, 7, 5), 128, 84, 66};
const Reading kEvening{palmStamp(2003, 5, 17, 21, 30), 122, 79, 70};
const Reading kNextDay{palmStamp(2003, 5, 18, 6, 55), 131, 86, 62};
const Reading kJune{palmStamp(2003, 6, 1, 8, 0), 119, 77, 71};
// A raw stamp of 100 cannot be turned into a calendar time by the walk. It is reported as a gmtime
// failure, and its reading is not printed.
const Reading kBefore1970{100, 1, 2, 3};

// Dates are month/day/year with no leading zeros, and times are hour:minute with a two-digit
// minute, followed by the three measurements in stored order.
constexpr const char* kMorningLine = "5/17/2003,7:05,128,84,66\n";
constexpr const char* kEveningLine = "5/17/2003,21:30,122,79,70\n";
constexpr const char* kNextDayLine = "5/18/2003,6:55,131,86,62\n";
constexpr const char* kJuneLine = "6/1/2003,8:00,119,77,71\n";
// The headline goes to standard output ahead of each read failure's detail line on standard error;
// a stamp failure prints no headline.
constexpr const char* kHeadline = "Error reading file: log.pdb\n";
// The text after the prefix depends on the platform, so this is only compared through linesMatch,
// where the * stands for that text.
constexpr const char* kStampFailure = "gmtime call failed: *\n";

// Offsets in a database whose lists each hold their readings after their entries.
constexpr std::uint32_t kFirstList = 72;
// A list is a 6-byte header followed by 8-byte entries, so entryAt(72, 1) is 72 + 6 + 8 = 86.
constexpr std::uint32_t entryAt(std::uint32_t list, std::uint32_t index) {
  return list + 6 + 8 * index;
}
// Readings follow the whole entry table at an 8-byte stride, although each needs only 7 bytes:
// dataAt(72, 2, 1) is 72 + 6 + 16 + 8 = 102.
constexpr std::uint32_t dataAt(std::uint32_t list, std::uint32_t count, std::uint32_t index) {
  return list + 6 + 8 * count + 8 * index;
}

DatabaseImage chained(const std::vector<std::vector<Reading>>& lists) {
  return chainedDatabase(lists);
}

// build makes the database, out and status must match exactly, and err is matched through
// linesMatch so that platform text can vary.
struct WalkCase {
  const char* name;
  std::function<DatabaseImage()> build;
  std::string out;
  std::string err;
  ExitStatus status;
};

std::string cat(std::initializer_list<const char*> parts) {
  std::string text;
  for (const char* part : parts) {
    text += part;
  }
  return text;
}

const std::vector<WalkCase>& walkCases() {
  // The table is built once, and each case's build lambda runs when the test reaches it.
  static const std::vector<WalkCase> cases{
      {"entries in their stored order, unsorted",
       [] {
         return chained({{kNextDay, kMorning, kEvening}});
       },
       cat({kNextDayLine, kMorningLine, kEveningLine}), "", ExitStatus::kSuccess},
      {"an empty list prints nothing", [] { return chained({{}}); }, "", "", ExitStatus::kSuccess},
      {"a chain of two lists, first list first",
       [] {
         return chained({{kMorning, kEvening}, {kJune}});
       },
       cat({kMorningLine, kEveningLine, kJuneLine}), "", ExitStatus::kSuccess},
      {"an unconvertible stamp: the list goes on, the chain stops",
       [] {
         // The failed stamp loses only its own reading: the rest of its list prints, but the walk
         // never reaches the second list.
         return chained({{kBefore1970, kMorning, kEvening}, {kJune}});
       },
       cat({kMorningLine, kEveningLine}), kStampFailure, ExitStatus::kStampFailed},
      {"a last record of seven bytes is complete",
       [] {
         DatabaseImage image = chained({{kMorning}});
         // The database is 94 bytes with its reading at 86, so dropping one byte leaves exactly
         // the 7 bytes the reading needs.
         image.truncate(image.size() - 1);
         return image;
       },
       kMorningLine, "", ExitStatus::kSuccess},
      {"attribute flags do not filter",
       [] {
         DatabaseImage image;
         // The 0xF0 passed here sets attribute flags that the walk must not use to skip readings.
         image.appendList(std::vector{kMorning, kEvening}, 0xF0);
         return image;
       },
       cat({kMorningLine, kEveningLine}), "", ExitStatus::kSuccess},
      {"two entries sharing a record print it twice",
       [] {
         DatabaseImage image;
         // Both entries point at 94, just past the two-entry table, which is where appendReading
         // places the single reading.
         const std::uint32_t data = dataAt(kFirstList, 2, 0);
         image.putList(kFirstList, 0, std::vector{data, data});
         image.appendReading(kJune);
         return image;
       },
       cat({kJuneLine, kJuneLine}), "", ExitStatus::kSuccess},
      {"an empty file",
       [] {
         DatabaseImage image;
         image.truncate(0);
         return image;
       },
       kHeadline,
       "file ends early: the database header at offset 0 needs 72 bytes, only 0 are there\n",
       ExitStatus::kReadFailed},
      {"a database header cut short",
       [] {
         DatabaseImage image;
         image.truncate(50);
         return image;
       },
       kHeadline,
       "file ends early: the database header at offset 0 needs 72 bytes, only 50 are there\n",
       ExitStatus::kReadFailed},
      {"a first list header cut short",
       [] {
         DatabaseImage image = chained({{kMorning}});
         // Only 3 of the 6 header bytes at 72 remain.
         image.truncate(75);
         return image;
       },
       kHeadline,
       "file ends early: the record list header at offset 72 needs 6 bytes, only 3 are there\n",
       ExitStatus::kReadFailed},
      {"an entry table cut short stops the walk",
       [] {
         // A second list whose entries point back at the first list's readings, cut inside
         // its second entry.
         DatabaseImage image = chained({{kMorning, kEvening}});
         const std::uint32_t second = image.size();
         // The second list starts at 110, right after the first list's two readings, and its
         // entries reuse offsets 94 and 102.
         image.putList(second, 0, std::vector{dataAt(kFirstList, 2, 0), dataAt(kFirstList, 2, 1)});
         image.linkList(kFirstList, second);
         // entryAt(110, 1) is 124, and keeping three bytes past it leaves that entry incomplete,
         // so the second list's first reading prints before the failure.
         image.truncate(entryAt(second, 1) + 3);
         return image;
       },
       cat({kMorningLine, kEveningLine, kMorningLine, kHeadline}),
       "file ends early: the record entry at offset 124 needs 8 bytes, only 3 are there\n",
       ExitStatus::kReadFailed},
      {"a reading past the end is lost alone, the list goes on, the chain stops",
       [] {
         DatabaseImage image = chained({{kMorning, kEvening, kNextDay}, {kJune}});
         // The second entry now points 16 bytes below 2^32, far past the end of the file.
         image.put32(entryAt(kFirstList, 1), 0xFFFFFFF0U);
         return image;
       },
       cat({kMorningLine, kHeadline, kNextDayLine}),
       "file ends early: the reading at offset 4294967280 needs 7 bytes, only 0 are there\n",
       ExitStatus::kReadFailed},
      {"a last reading of six bytes is lost",
       [] {
         DatabaseImage image = chained({{kMorning, kEvening}});
         // The file is 110 bytes with the second reading at 102, so two bytes fewer leave that
         // reading 6 bytes.
         image.truncate(image.size() - 2);
         return image;
       },
       cat({kMorningLine, kHeadline}),
       "file ends early: the reading at offset 102 needs 7 bytes, only 6 are there\n",
       ExitStatus::kReadFailed},
      {"a stamp failure after a lost reading sets the status last",
       [] {
         DatabaseImage image = chained({{kMorning, kBefore1970}});
         // The first reading's offset lies off the file and the stamp failure comes after it, so
         // the final status is kStampFailed.
         image.put32(entryAt(kFirstList, 0), 0xFFFFFFFFU);
         return image;
       },
       kHeadline,
       cat({"file ends early: the reading at offset 4294967295 needs 7 bytes, only 0 are there\n",
            kStampFailure}),
       ExitStatus::kStampFailed},
      {"a lost reading after a stamp failure sets the status last",
       [] {
         DatabaseImage image = chained({{kBefore1970, kMorning}});
         image.put32(entryAt(kFirstList, 1), 0xFFFFFFFFU);
         return image;
       },
       kHeadline,
       cat({kStampFailure,
            "file ends early: the reading at offset 4294967295 needs 7 bytes, only 0 are there\n"}),
       ExitStatus::kReadFailed},
      {"a list that leads to itself is visited once",
       [] {
         DatabaseImage image = chained({{kMorning}});
         // The first list's next offset points at itself; its reading still prints before the loop
         // is reported.
         image.linkList(kFirstList, kFirstList);
         return image;
       },
       cat({kMorningLine, kHeadline}),
       "the record lists form a loop: the list at offset 72 leads back to the list at offset 72\n",
       ExitStatus::kReadFailed},
      {"a third list leading back to the second ends the walk after it",
       [] {
         DatabaseImage image = chained({{kMorning}, {kEvening}, {kNextDay}});
         // Lists with one reading each are 22 bytes long, so they sit at 72, 94 and 116, and the
         // third now leads back to the second.
         image.linkList(116, 94);
         return image;
       },
       cat({kMorningLine, kEveningLine, kNextDayLine, kHeadline}),
       "the record lists form a loop: the list at offset 116 leads back to the list at offset 94\n",
       ExitStatus::kReadFailed},
      {"a next list beyond the end of the file",
       [] {
         DatabaseImage image = chained({{kMorning}});
         image.linkList(kFirstList, 0xFFFFFFFFU);
         return image;
       },
       cat({kMorningLine, kHeadline}),
       "file ends early: the record list header at offset 4294967295 needs 6 bytes, only 0 are "
       "there\n",
       ExitStatus::kReadFailed},
      {"an entry count far beyond the file",
       [] {
         DatabaseImage image;
         image.putList(kFirstList, 0, {});
         // The entry count sits 4 bytes into the list header; it now claims 65535 entries with
         // none present, so the first entry, at 78, is missing.
         image.put16(kFirstList + 4, 0xFFFF);
         return image;
       },
       kHeadline,
       "file ends early: the record entry at offset 78 needs 8 bytes, only 0 are there\n",
       ExitStatus::kReadFailed},
  };
  return cases;
}

TEST(DatabaseWalk, ExportsWhatTheFileHoldsAndReportsWhatIsWrong) {
  for (const WalkCase& c : walkCases()) {
    SCOPED_TRACE(c.name);
    const DatabaseImage image = c.build();
    MemoryInput input(image.bytes());
    const WalkOutcome outcome = walkCaptured(input);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_TRUE(linesMatch(outcome.err, c.err)) << outcome.err;
  }
}

TEST(DatabaseWalk, LongLoopsEndAfterEveryListWasVisitedOnce) {
  // 300 empty lists; the last leads back to list 200. Each list is then visited exactly once.
  DatabaseImage image;
  std::vector<std::uint32_t> lists;
  // Each list holds one reading a minute later than the one before, so all 300 lines differ and
  // any list visited twice would show up as a duplicate.
  for (int i = 0; i < 300; ++i) {
    lists.push_back(image.appendList(std::vector{
        Reading{palmStamp(2001, 1, 1, 0, 0) + static_cast<std::uint32_t>(i) * 60, 100, 70, 60}}));
    if (i > 0) {
      image.linkList(lists[lists.size() - 2], lists.back());
    }
  }
  // This closes the loop from the last list back to list 200.
  image.linkList(lists.back(), lists[200]);
  MemoryInput input(image.bytes());
  const WalkOutcome outcome = walkCaptured(input);
  EXPECT_EQ(outcome.status, ExitStatus::kReadFailed);
  // 300 readings plus the headline; a second pass over lists 200 to 299 would add lines.
  EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 301);
  std::set<std::string> distinct;
  std::size_t start = 0;
  for (std::size_t end = outcome.out.find('\n'); end != std::string::npos;
       start = end + 1, end = outcome.out.find('\n', start)) {
    distinct.insert(outcome.out.substr(start, end - start));
  }
  EXPECT_EQ(distinct.size(), 301U);  // 300 readings and the headline
  EXPECT_EQ(outcome.out.substr(outcome.out.size() - std::strlen(kHeadline)), kHeadline);
  // The loop is named by the last list and by list 200, the list it leads back to.
  EXPECT_EQ(outcome.err, "the record lists form a loop: the list at offset " +
                             std::to_string(lists.back()) + " leads back to the list at offset " +
                             std::to_string(lists[200]) + "\n");
}

// Offset 1 is an odd place for a list, inside the database header, but a place: only 0 ends the
// chain.
TEST(DatabaseWalk, AListAtOffsetOneIsVisited) {
  DatabaseImage image;
  const std::vector<std::uint32_t> first{200};
  const std::vector<std::uint32_t> second{208};
  // The first list's next offset is 1. The second list's header and entry are then written at
  // offset 1, over database header bytes, with a next offset of 0 to end the chain.
  image.putList(kFirstList, 1, first);
  image.putList(1, 0, second);
  image.putReading(200, kMorning);
  image.putReading(208, kJune);
  MemoryInput input(image.bytes());
  const WalkOutcome outcome = walkCaptured(input);
  EXPECT_EQ(outcome.status, ExitStatus::kSuccess);
  EXPECT_EQ(outcome.out, cat({kMorningLine, kJuneLine}));
  EXPECT_EQ(outcome.err, "");
}

// The chain is measured before the export; on a loop, measuring goes over some lists a second
// time to find where the loop closes. A read failing anywhere in that, or later, ends the export
// with the platform's error after some of the readings, in their order, and nothing else.
TEST(DatabaseWalk, AFailedReadWhileALoopIsMeasuredIsReported) {
  DatabaseImage image = chained({{kMorning}, {kEvening}, {kNextDay}, {kJune}});
  // Each list is a header, one entry and one 8-byte reading slot, so the lists sit at 72, 94, 116
  // and 138, and the last now leads back to 94.
  constexpr std::uint32_t kListSize = 6 + 8 + 8;
  image.linkList(kFirstList + 3 * kListSize, kFirstList + kListSize);
  const std::string intact = cat({kMorningLine, kEveningLine, kNextDayLine, kJuneLine});

  MemoryInput counting(image.bytes());
  // kNone fails nothing: this wrapper only counts reads, which gives the range of read numbers to
  // fail next.
  FaultInput counter(counting, FaultInput::Kind::kNone, 0, 0);
  const WalkOutcome clean = walkCaptured(counter);
  ASSERT_EQ(clean.out, intact + kHeadline);
  ASSERT_EQ(clean.status, ExitStatus::kReadFailed);

  // Each read is failed in turn by its 1-based number, up to the count from the clean run.
  for (std::uint64_t failAt = 1; failAt <= counter.reads(); ++failAt) {
    SCOPED_TRACE("read " + std::to_string(failAt));
    MemoryInput memory(image.bytes());
    FaultInput faulty(memory, FaultInput::Kind::kRead, failAt, EIO);
    const WalkOutcome outcome = walkCaptured(faulty);
    EXPECT_EQ(outcome.status, ExitStatus::kReadFailed);
    // Only the EIO text reaches standard error, never the loop message, wherever the failure
    // falls.
    EXPECT_EQ(outcome.err, std::string("system error:: ") + std::strerror(EIO) + "\n");
    ASSERT_TRUE(outcome.out.ends_with(kHeadline)) << outcome.out;
    const std::string lines = outcome.out.substr(0, outcome.out.size() - std::strlen(kHeadline));
    // Whatever printed before the failure must be a prefix of the clean export, so no reading
    // repeats or comes early.
    EXPECT_TRUE(intact.starts_with(lines)) << lines;
  }
}

// Notes the kind and offset of every operation of a walk, in order.
struct Operation {
  FaultInput::Kind kind;
  std::uint64_t offset;
};

// Passes every call on to inner_ and logs one Operation per call. A read is logged at position_,
// which advances by each read's count and is set by each move.
class RecordingInput final : public InputSource {
 public:
  RecordingInput(InputSource& inner, std::vector<Operation>& log) : inner_(inner), log_(log) {}

  ReadView view(std::span<std::uint8_t> scratch) override {
    log_.push_back({FaultInput::Kind::kRead, position_});
    const ReadView result = inner_.view(scratch);
    position_ += result.count;
    return result;
  }

  int moveTo(std::uint64_t offset) override {
    log_.push_back({FaultInput::Kind::kMove, offset});
    position_ = offset;
    // position_ is updated even when the inner move fails.
    return inner_.moveTo(offset);
  }

 private:
  InputSource& inner_;
  std::vector<Operation>& log_;
};

// The operations of a walk over `image` with nothing failing, in order, and the walk's status.
struct RecordedWalk {
  std::vector<Operation> operations;
  ExitStatus status;
};

RecordedWalk recordWalk(const DatabaseImage& image) {
  // The status starts as kSuccess and is overwritten by the walk's own; operations fill in through
  // recorder as the walk runs.
  RecordedWalk walk{{}, ExitStatus::kSuccess};
  MemoryInput memory(image.bytes());
  RecordingInput recorder(memory, walk.operations);
  walk.status = walkCaptured(recorder).status;
  return walk;
}

// A loop of lists is measured up front, going over its first lists twice to find where the loop
// closes. Wherever a read of the first list's header fails, in either pass or in the export, no
// reading stands before it: the export holds the headline and nothing else.
TEST(DatabaseWalk, AFailedReadOfTheFirstListWhileALoopIsMeasuredComesBeforeEveryReading) {
  DatabaseImage image = chained({{kMorning}, {kEvening}, {kNextDay}, {kJune}});
  constexpr std::uint32_t kListSize = 6 + 8 + 8;
  image.linkList(kFirstList + 3 * kListSize, kFirstList + kListSize);

  const RecordedWalk intact = recordWalk(image);
  ASSERT_EQ(intact.status, ExitStatus::kReadFailed);
  std::uint64_t reads = 0;
  std::size_t firstListReads = 0;
  // Moves are skipped, so reads counts reads alone, matching the numbering that FaultInput's
  // failAt uses for kRead.
  for (const Operation& operation : intact.operations) {
    if (operation.kind != FaultInput::Kind::kRead) {
      continue;
    }
    ++reads;
    // Only reads of the first list's header at 72 are failed here.
    if (operation.offset != kFirstList) {
      continue;
    }
    ++firstListReads;
    SCOPED_TRACE("read " + std::to_string(reads));
    MemoryInput memory(image.bytes());
    FaultInput faulty(memory, FaultInput::Kind::kRead, reads, EIO);
    const WalkOutcome outcome = walkCaptured(faulty);
    EXPECT_EQ(outcome.status, ExitStatus::kReadFailed);
    // Nothing from any list may precede a failure at the first list's header, so the output is the
    // headline alone.
    EXPECT_EQ(outcome.out, kHeadline);
    EXPECT_EQ(outcome.err, std::string("system error:: ") + std::strerror(EIO) + "\n");
  }
  // Measuring reads it twice (the first pass, then the second from the start), the export once.
  EXPECT_GE(firstListReads, 3U);
}

// Every read and every move of a walk over two chained lists fails in turn. The walk then prints
// the readings that stand before the failure in the export's order, the headline, the platform's
// error text, and nothing else.
TEST(DatabaseWalk, AFailedReadOrMoveAnywhereStopsTheExportThere) {
  const DatabaseImage image = chained({{kMorning, kEvening}, {kJune}});
  // The second list starts after the first list's header, two entries and two readings: 72 + 6 +
  // 16 + 16 = 110.
  constexpr std::uint32_t kSecondList = dataAt(kFirstList, 2, 2);
  // The readings sit at 94, 102 and 110 + 6 + 8 = 124.
  const std::set<std::uint32_t> readingOffsets{dataAt(kFirstList, 2, 0), dataAt(kFirstList, 2, 1),
                                               dataAt(kSecondList, 1, 0)};
  const std::vector<std::string> lines{kMorningLine, kEveningLine, kJuneLine};

  const RecordedWalk intact = recordWalk(image);
  ASSERT_EQ(intact.status, ExitStatus::kSuccess);

  std::uint64_t readsSoFar = 0;
  std::uint64_t movesSoFar = 0;
  std::size_t readingsBefore = 0;
  for (const Operation& operation : intact.operations) {
    // Reads and moves are numbered separately: the third read is failAt 3 for kRead, whatever
    // moves come between.
    const std::uint64_t failAt =
        operation.kind == FaultInput::Kind::kRead ? ++readsSoFar : ++movesSoFar;
    // A failure at a list header stands, in the export's order, after every reading of the lists
    // before it, even when it happens while the chain is measured up front.
    std::size_t expectedLines = readingsBefore;
    if (operation.offset == kFirstList) {
      expectedLines = 0;
    } else if (operation.offset == kSecondList) {
      expectedLines = 2;
    }
    SCOPED_TRACE(std::string(operation.kind == FaultInput::Kind::kRead ? "read " : "move ") +
                 std::to_string(failAt) + " at offset " + std::to_string(operation.offset));

    MemoryInput memory(image.bytes());
    FaultInput faulty(memory, operation.kind, failAt, EIO);
    const WalkOutcome outcome = walkCaptured(faulty);
    std::string expectedOut;
    for (std::size_t i = 0; i < expectedLines; ++i) {
      expectedOut += lines[i];
    }
    expectedOut += kHeadline;
    EXPECT_EQ(outcome.status, ExitStatus::kReadFailed);
    EXPECT_EQ(outcome.out, expectedOut);
    EXPECT_EQ(outcome.err, std::string("system error:: ") + std::strerror(EIO) + "\n");

    // This is counted after the case runs, so when a reading's own read fails, only the readings
    // before it are expected.
    if (operation.kind == FaultInput::Kind::kRead &&
        readingOffsets.count(static_cast<std::uint32_t>(operation.offset)) != 0) {
      ++readingsBefore;
    }
  }
  // The clean walk reads each of the three readings exactly once, so readingsBefore ends at 3.
  EXPECT_EQ(readingsBefore, lines.size());
}

}  // namespace
