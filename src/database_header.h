#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>

#include "pdb_layout.h"

// The database header, decoded. The export passes over it (it exports any file whose record lists
// hold); the page reads it to tell a blood-pressure log from the other files a backup folder holds.
struct DatabaseHeader {
  static constexpr std::size_t kSize = kDatabaseHeaderSize;
  static constexpr std::size_t kNameAt = 0;
  static constexpr std::size_t kNameSize = 32;
  static constexpr std::size_t kAttributesAt = 32;
  static constexpr std::size_t kVersionAt = 34;
  static constexpr std::size_t kCreationDateAt = 36;
  static constexpr std::size_t kModificationDateAt = 40;
  static constexpr std::size_t kBackupDateAt = 44;
  static constexpr std::size_t kModificationNumberAt = 48;
  static constexpr std::size_t kAppInfoOffsetAt = 52;
  static constexpr std::size_t kSortInfoOffsetAt = 56;
  static constexpr std::size_t kTypeAt = 60;
  static constexpr std::size_t kCreatorAt = 64;
  static constexpr std::size_t kUniqueIdSeedAt = 68;

  // Attribute flag of a database of resources (an application, .prc) rather than records.
  static constexpr std::uint16_t kResourceDatabase = 0x0001;

  std::array<std::uint8_t, kNameSize> name{};  // the name's bytes as stored, NUL and what follows
  std::uint16_t attributes = 0;
  std::uint16_t version = 0;
  std::uint32_t creationDate = 0;      // seconds since 1904-01-01 00:00:00, the handheld's clock
  std::uint32_t modificationDate = 0;  // the same scale; 0 when never set
  std::uint32_t backupDate = 0;        // the same scale; 0 when never backed up
  std::uint32_t modificationNumber = 0;
  std::uint32_t appInfoOffset = 0;  // 0 when there is no application info block
  std::uint32_t sortInfoOffset = 0;
  std::uint32_t type = 0;     // four characters, the first in the high byte: "DATA"
  std::uint32_t creator = 0;  // the application that owns the database, four characters too
  std::uint32_t uniqueIdSeed = 0;

  static DatabaseHeader decode(std::span<const std::uint8_t, kSize> bytes);

  // How many bytes of `name` make the stored name when it is one: printable characters ended by a
  // NUL inside the field. 0 when the field holds no such name.
  [[nodiscard]] std::size_t nameLength() const;
};

// A type or creator code from its four characters: fourCharacterCode("DATA") == 0x44415441.
constexpr std::uint32_t fourCharacterCode(std::string_view text) {
  const std::string_view characters = text.substr(0, 4);
  return std::accumulate(characters.begin(), characters.end(), std::uint32_t{0},
                         [](std::uint32_t code, char character) {
                           return (code << 8U) | static_cast<std::uint8_t>(character);
                         });
}

// What a file seems to be, judged from its first bytes alone.
enum class FileKind : std::uint8_t {
  kPlausible,         // a database of records that no other application is known to own
  kNotPalmDatabase,   // a known signature of another format, too short, or no stored name
  kApplicationData,   // the records of one of Palm's own applications
  kResourceDatabase,  // an application or its resources (.prc)
};

struct FileClassification {
  FileKind kind = FileKind::kPlausible;
  // What the file seems to be, as a name the page puts into words in the reader's language
  // ("jpeg-image", "to-do-list"). Empty for kPlausible.
  const char* seemsToBe = "";
};

// Judges the first bytes of a file (all of them, or at least the header's 72): a signature of a
// common format comes first, then the name field, the resource flag, the type and creator.
FileClassification classifyDatabase(std::span<const std::uint8_t> firstBytes);
