#include "database_header.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "byte_order.h"

namespace {

using namespace std::string_view_literals;

// The first bytes that other common formats begin with. Each holds a byte that a stored name
// cannot (a control character) or, like SQLite's, reads as a name but is no database of a
// handheld. Files copied from a backup folder beside the logs are these, as often as not.
struct Signature {
  std::string_view bytes;
  const char* seemsToBe;  // cppcheck-suppress unusedStructMember ; read through find_if
};
constexpr std::array kSignatures{
    Signature{"\xFF\xD8\xFF"sv, "jpeg-image"},
    Signature{"\x89PNG\r\n\x1A\n"sv, "png-image"},
    Signature{"GIF87a"sv, "gif-image"},
    Signature{"GIF89a"sv, "gif-image"},
    Signature{"%PDF-"sv, "pdf-document"},
    // Word and OpenDocument files are ZIP archives too.
    Signature{"PK\x03\x04"sv, "zip-archive"},
    Signature{"PK\x05\x06"sv, "empty-zip-archive"},
    Signature{"\x1F\x8B"sv, "gzip-file"},
    Signature{"7z\xBC\xAF\x27\x1C"sv, "7zip-archive"},
    Signature{"Rar!\x1A\x07"sv, "rar-archive"},
    Signature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, "office-document"},
    Signature{"SQLite format 3\0"sv, "sqlite-database"},
    Signature{"\x7F\x45LF"sv, "linux-program"},
    Signature{"\xEF\xBB\xBF"sv, "text-file"},
};

// Databases of Palm's own applications, by type and creator: the built-in applications of Palm
// OS up to 4 (Address Book, Date Book, Memo Pad, To Do List, Expense, Mail) and their successors
// of Palm OS 5 and Garnet (Contacts, Calendar, Memos, Tasks). Palm OS's own databases (saved
// preferences, the launcher's) carry the creator "psys" with various types; kAnyType matches them.
constexpr std::uint32_t kAnyType = 0;
struct Application {
  std::uint32_t type;
  std::uint32_t creator;
  const char* seemsToBe;  // cppcheck-suppress unusedStructMember ; read through find_if
};
constexpr std::array kApplications{
    Application{fourCharacterCode("DATA"), fourCharacterCode("addr"), "address-book"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("date"), "date-book"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("memo"), "memo-pad"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("todo"), "to-do-list"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("exps"), "expense"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("mail"), "mail"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("PAdd"), "contacts"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("PDat"), "calendar"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("PMem"), "memos"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("PTod"), "tasks"},
    Application{kAnyType, fourCharacterCode("psys"), "palm-os"},
};

constexpr std::uint8_t kNul = 0;
constexpr std::uint8_t kSpace = 0x20;
constexpr std::uint8_t kDelete = 0x7F;

// A character of a stored name. Palm's character set is Latin: every byte from the space up but
// DEL is a character; the control characters are not.
constexpr bool isNameCharacter(std::uint8_t byte) { return byte >= kSpace && byte != kDelete; }

// Text as a text editor writes it: characters (bytes of UTF-8 or Latin included), tabs, line ends.
constexpr bool isTextByte(std::uint8_t byte) {
  return isNameCharacter(byte) || byte == '\t' || byte == '\n' || byte == '\r';
}

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                    [](char expected, std::uint8_t byte) {
                      return static_cast<std::uint8_t>(expected) == byte;
                    });
}

}  // namespace

DatabaseHeader DatabaseHeader::decode(std::span<const std::uint8_t, kSize> bytes) {
  DatabaseHeader header;
  std::copy_n(bytes.begin() + kNameAt, kNameSize, header.name.begin());
  header.attributes = readBigEndian16(bytes, kAttributesAt);
  header.version = readBigEndian16(bytes, kVersionAt);
  header.creationDate = readBigEndian32(bytes, kCreationDateAt);
  header.modificationDate = readBigEndian32(bytes, kModificationDateAt);
  header.backupDate = readBigEndian32(bytes, kBackupDateAt);
  header.modificationNumber = readBigEndian32(bytes, kModificationNumberAt);
  header.appInfoOffset = readBigEndian32(bytes, kAppInfoOffsetAt);
  header.sortInfoOffset = readBigEndian32(bytes, kSortInfoOffsetAt);
  header.type = readBigEndian32(bytes, kTypeAt);
  header.creator = readBigEndian32(bytes, kCreatorAt);
  header.uniqueIdSeed = readBigEndian32(bytes, kUniqueIdSeedAt);
  return header;
}

std::size_t DatabaseHeader::nameLength() const {
  const auto end = std::find(name.begin(), name.end(), kNul);
  if (end == name.begin() || end == name.end() ||
      !std::all_of(name.begin(), end, isNameCharacter)) {
    return 0;
  }
  return static_cast<std::size_t>(end - name.begin());
}

FileClassification classifyDatabase(std::span<const std::uint8_t> firstBytes) {
  if (firstBytes.empty()) {
    return {FileKind::kNotPalmDatabase, "empty-file"};
  }
  const auto* const signature = std::find_if(
      kSignatures.begin(), kSignatures.end(),
      [&](const Signature& candidate) { return startsWith(firstBytes, candidate.bytes); });
  if (signature != kSignatures.end()) {
    return {FileKind::kNotPalmDatabase, signature->seemsToBe};
  }
  const auto headerBytes = firstBytes.first(std::min(firstBytes.size(), DatabaseHeader::kSize));
  if (std::all_of(headerBytes.begin(), headerBytes.end(), isTextByte)) {
    return {FileKind::kNotPalmDatabase, "text-file"};
  }
  if (headerBytes.size() < DatabaseHeader::kSize) {
    return {FileKind::kNotPalmDatabase, "too-short"};
  }
  const DatabaseHeader header = DatabaseHeader::decode(headerBytes.first<DatabaseHeader::kSize>());
  if (header.nameLength() == 0) {
    return {FileKind::kNotPalmDatabase, "not-palm-database"};
  }
  if ((header.attributes & DatabaseHeader::kResourceDatabase) != 0) {
    return {FileKind::kResourceDatabase, "palm-application"};
  }
  const auto* const application =
      std::find_if(kApplications.begin(), kApplications.end(), [&](const Application& candidate) {
        return header.creator == candidate.creator &&
               (candidate.type == kAnyType || header.type == candidate.type);
      });
  if (application != kApplications.end()) {
    return {FileKind::kApplicationData, application->seemsToBe};
  }
  return {};
}
