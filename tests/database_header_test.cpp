/*
 * Tests the decoding of a database header and the classification of a file from its first bytes.
 * Small helpers build byte vectors from literal bytes or text, pad them with zeros, cut prefixes,
 * and build a one-reading database whose attributes, type and creator are then overwritten. The
 * decode test gives every field distinct bytes, so a field read at the wrong offset shows. The
 * name test covers which stored names count. The classification table pairs each input with the
 * expected kind and label, and each input is copied to a vector of exactly its size.
 */
#include "database_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "pdb_builder.h"

namespace {

using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

// Each int is cast to uint8_t, so a value above 255 keeps only its low byte; for example, 0x1FF
// becomes 0xFF.
Bytes bytesOf(std::initializer_list<int> values) {
  Bytes bytes(values.size());
  std::transform(values.begin(), values.end(), bytes.begin(),
                 [](int value) { return static_cast<std::uint8_t>(value); });
  return bytes;
}

// The string's own length counts, so NULs embedded by the s literals stay in the bytes.
Bytes bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// `head`, then zeros up to `size` bytes.
Bytes padded(Bytes head, std::size_t size = 96) {
  // A head already at or over size stays whole; for example, 11 bytes padded to 96 gain 85 zeros.
  head.resize(std::max(size, head.size()), 0);
  return head;
}

// The first `size` bytes of `bytes`.
Bytes prefix(const Bytes& bytes, std::size_t size) {
  // size must not exceed bytes.size(). The tests cut a full database to 72 and 71 bytes.
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)};
}

// A database named "BP Log" with a list of one reading, whose header then gets `type`, `creator`
// and `attributes`.
Bytes database(std::string_view type, std::string_view creator, std::uint16_t attributes = 0) {
  // A well-formed one-list log is the base, so each classification case differs from it only in
  // the three header fields set below.
  const std::vector<Reading> readings{{palmStamp(2003, 3, 3, 7, 5), 120, 80, 72}};
  DatabaseImage image = singleListDatabase(readings);
  image.put16(DatabaseHeader::kAttributesAt, attributes);
  image.put32(DatabaseHeader::kTypeAt, fourCharacterCode(type));
  image.put32(DatabaseHeader::kCreatorAt, fourCharacterCode(creator));
  return image.bytes();
}

// A header whose name field is `name` (32 bytes, as given) in a database of one reading.
DatabaseHeader headerNamed(const Bytes& name) {
  // Starting from a database that classifies as plausible, only the name bytes change between
  // cases; they overwrite the header from its first byte.
  Bytes bytes = database("DATA", "Vlrn");
  std::copy(name.begin(), name.end(), bytes.begin());
  return DatabaseHeader::decode(
      std::span<const std::uint8_t>(bytes).first<DatabaseHeader::kSize>());
}

TEST(DatabaseHeader, DecodesEveryFieldFromItsOwnBytes) {
  // Each field holds bytes of its own, so a field read at a neighbour's offset shows.
  const Bytes bytes = [] {
    // The name fills 15 bytes of its field, and the zeros that pad the header to full size end it.
    Bytes header = padded(bytesOf("Vellorin BP Log"), DatabaseHeader::kSize);
    const std::array<std::uint8_t, 40> fields{
        0x00, 0x08,              // attributes: backup wanted
        0x00, 0x03,              // version
        0xBA, 0x12, 0x34, 0x56,  // creation date
        0xBB, 0x23, 0x45, 0x67,  // modification date
        0xBC, 0x34, 0x56, 0x78,  // backup date
        0x00, 0x00, 0x01, 0x02,  // modification number
        0x00, 0x00, 0x02, 0x10,  // application info offset
        0x00, 0x00, 0x03, 0x20,  // sort info offset
        'D',  'A',  'T',  'A',   // type
        'V',  'l',  'r',  'n',   // creator
        0x00, 0x00, 0x00, 0x43,  // unique id seed
    };
    // The 40 bytes go in one run from the attributes offset, so the test expects the fields to
    // follow one another with no gaps.
    std::copy(fields.begin(), fields.end(), header.begin() + DatabaseHeader::kAttributesAt);
    return header;
  }();
  const DatabaseHeader header =
      DatabaseHeader::decode(std::span<const std::uint8_t>(bytes).first<DatabaseHeader::kSize>());
  // Only the 15 name bytes are compared; nameLength is checked separately.
  EXPECT_EQ(std::string(header.name.begin(), header.name.begin() + 15), "Vellorin BP Log");
  EXPECT_EQ(header.nameLength(), 15U);
  EXPECT_EQ(header.attributes, 0x0008U);
  EXPECT_EQ(header.version, 3U);
  EXPECT_EQ(header.creationDate, 0xBA123456U);
  EXPECT_EQ(header.modificationDate, 0xBB234567U);
  EXPECT_EQ(header.backupDate, 0xBC345678U);
  EXPECT_EQ(header.modificationNumber, 0x102U);
  EXPECT_EQ(header.appInfoOffset, 0x210U);
  EXPECT_EQ(header.sortInfoOffset, 0x320U);
  EXPECT_EQ(header.type, fourCharacterCode("DATA"));
  EXPECT_EQ(header.creator, fourCharacterCode("Vlrn"));
  EXPECT_EQ(header.uniqueIdSeed, 0x43U);
}

TEST(DatabaseHeader, TypeAndCreatorCodesAreTheirCharactersFirstHigh) {
  // 'D', 'A', 'T', 'A' are 0x44, 0x41, 0x54, 0x41, with the first character in the highest byte.
  EXPECT_EQ(fourCharacterCode("DATA"), 0x44415441U);
  EXPECT_EQ(fourCharacterCode("todo"), 0x746F646FU);
}

TEST(DatabaseHeader, AStoredNameIsPrintableAndEndedByANulInsideTheField) {
  struct Case {
    const char* what;
    Bytes name;
    std::size_t length;
  };
  // The expected length is 0 whenever the name is refused: no NUL inside the field, an empty name,
  // or a byte below the space or equal to 0x7F. Bytes such as 0xFC are accepted, so "Blutdruck M",
  // 0xFC and "nchen" give 11 + 1 + 5 = 17.
  const std::vector<Case> cases{
      {"a plain name", bytesOf("BP Log\0\0"s), 6},
      {"bytes after the NUL are left as they are", bytesOf("BP Log\0\x01\xFF"s), 6},
      {"31 characters and the NUL fill the field", bytesOf(std::string(31, 'x') + '\0'), 31},
      {"Latin letters of Palm's character set",
       bytesOf("Blutdruck M\xFC"
               "nchen\0"s),
       17},
      {"32 characters leave no room for the NUL", bytesOf(std::string(32, 'x')), 0},
      {"an empty name", bytesOf({0, 'B', 'P', 0}), 0},
      {"a control character", bytesOf("BP\x01Log\0"s), 0},
      {"the last control character", bytesOf("BP\x1FLog\0"s), 0},
      {"the space, the first character", bytesOf(" BP\0"s), 3},
      {"a line end", bytesOf("BP\nLog\0"s), 0},
      {"DEL", bytesOf("BP\x7FLog\0"s), 0},
  };
  for (const Case& c : cases) {
    Bytes field = c.name;
    // Padding with 0x55 means any NUL a case relies on must come from its own bytes; the
    // 32-character case therefore has none.
    field.resize(DatabaseHeader::kNameSize, 0x55);  // not NUL: the field's end is its own
    EXPECT_EQ(headerNamed(field).nameLength(), c.length) << c.what;
  }
}

// The label is empty exactly where the kind is kPlausible in the table below.
struct ClassifyCase {
  const char* what;
  Bytes firstBytes;
  FileKind kind;
  std::string seemsToBe;
};

TEST(ClassifyDatabase, TellsLogsFromOtherFiles) {
  const Bytes jpeg = padded(bytesOf({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0}));
  // A 72-byte prefix still classifies as a plausible log while 71 bytes is "too-short", so these
  // two cases pin the header length at 72. Attributes 0x0009 and 0x0008 differ only in bit 0,
  // which decides kResourceDatabase here.
  const std::vector<ClassifyCase> cases{
      // A log: records of an application no one else owns.
      {"the log's own database", database("DATA", "Vlrn"), FileKind::kPlausible, ""},
      {"a log of another application", database("Blod", "BPlg"), FileKind::kPlausible, ""},
      {"only the header", prefix(database("DATA", "Vlrn"), 72), FileKind::kPlausible, ""},

      {"empty-file", {}, FileKind::kNotPalmDatabase, "empty-file"},
      // A JPEG's first bytes read as the name "\xFF\xD8\xFF\xE0" ended by a NUL: only its
      // signature tells it.
      {"a JPEG", jpeg, FileKind::kNotPalmDatabase, "jpeg-image"},
      {"a JPEG of 4 bytes", bytesOf({0xFF, 0xD8, 0xFF, 0xDB}), FileKind::kNotPalmDatabase,
       "jpeg-image"},
      {"a PNG", padded(bytesOf({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D})),
       FileKind::kNotPalmDatabase, "png-image"},
      {"a GIF", padded(bytesOf("GIF89a\x10\0\x10\0"s)), FileKind::kNotPalmDatabase, "gif-image"},
      {"a PDF", padded(bytesOf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"s)), FileKind::kNotPalmDatabase,
       "pdf-document"},
      {"a ZIP", padded(bytesOf("PK\x03\x04\x14\0\0\0\x08\0"s)), FileKind::kNotPalmDatabase,
       "zip-archive"},
      {"a gzip file", padded(bytesOf({0x1F, 0x8B, 0x08, 0x00})), FileKind::kNotPalmDatabase,
       "gzip-file"},
      {"an SQLite database, whose first bytes read as a name",
       padded(bytesOf("SQLite format 3\0\x10\0\x01\x01"s)), FileKind::kNotPalmDatabase,
       "sqlite-database"},
      {"text", bytesOf("Blood pressure, morning and evening\n120/80 72\n"s),
       FileKind::kNotPalmDatabase, "text-file"},
      {"text longer than a header", bytesOf(std::string(50, 'a') + "\r\n\t" + std::string(50, 'b')),
       FileKind::kNotPalmDatabase, "text-file"},
      {"text but for one control character",
       bytesOf(std::string(50, 'a') + "\x1F" + std::string(50, 'b')), FileKind::kNotPalmDatabase,
       "not-palm-database"},
      {"a database cut inside its header", prefix(database("DATA", "Vlrn"), 71),
       FileKind::kNotPalmDatabase, "too-short"},
      {"no NUL in the name field", padded(Bytes(40, 0x01)), FileKind::kNotPalmDatabase,
       "not-palm-database"},
      {"zeros", Bytes(4096, 0), FileKind::kNotPalmDatabase, "not-palm-database"},

      {"an application", database("appl", "Vlrn", DatabaseHeader::kResourceDatabase),
       FileKind::kResourceDatabase, "palm-application"},
      // The flag decides, whatever type and creator say, and whatever other flags are set.
      {"resources of the to-do list", database("DATA", "todo", 0x0009), FileKind::kResourceDatabase,
       "palm-application"},
      {"other flags only", database("DATA", "Vlrn", 0x0008), FileKind::kPlausible, ""},

      {"Address Book", database("DATA", "addr"), FileKind::kApplicationData, "address-book"},
      {"Date Book", database("DATA", "date"), FileKind::kApplicationData, "date-book"},
      {"Memo Pad", database("DATA", "memo"), FileKind::kApplicationData, "memo-pad"},
      {"To Do List", database("DATA", "todo"), FileKind::kApplicationData, "to-do-list"},
      {"Expense", database("DATA", "exps"), FileKind::kApplicationData, "expense"},
      {"Mail", database("DATA", "mail"), FileKind::kApplicationData, "mail"},
      {"Contacts", database("DATA", "PAdd"), FileKind::kApplicationData, "contacts"},
      {"Calendar", database("DATA", "PDat"), FileKind::kApplicationData, "calendar"},
      {"Memos", database("DATA", "PMem"), FileKind::kApplicationData, "memos"},
      {"Tasks", database("DATA", "PTod"), FileKind::kApplicationData, "tasks"},
      {"saved preferences", database("sprf", "psys"), FileKind::kApplicationData, "palm-os"},
      // The applications' creators with another type are someone else's records.
      {"an application's creator, another type", database("Vlrn", "todo"), FileKind::kPlausible,
       ""},
  };
  for (const ClassifyCase& c : cases) {
    // A copy of exactly its size, so that a read past the end shows under the sanitizers.
    const Bytes exact = c.firstBytes;
    const FileClassification classification = classifyDatabase(exact);
    // All cases share one loop, so c.what names the one that failed.
    EXPECT_EQ(classification.kind, c.kind) << c.what;
    EXPECT_EQ(classification.seemsToBe, c.seemsToBe) << c.what;
  }
}

}  // namespace
