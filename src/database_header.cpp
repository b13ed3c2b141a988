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
    Signature{"\xFF\xD8\xFF"sv, "a JPEG image"},
    Signature{"\x89PNG\r\n\x1A\n"sv, "a PNG image"},
    Signature{"GIF87a"sv, "a GIF image"},
    Signature{"GIF89a"sv, "a GIF image"},
    Signature{"%PDF-"sv, "a PDF document"},
    // Word and OpenDocument files are ZIP archives too.
    Signature{"PK\x03\x04"sv, "a ZIP archive (or a document stored as one, such as .docx or .odt)"},
    Signature{"PK\x05\x06"sv, "an empty ZIP archive"},
    Signature{"\x1F\x8B"sv, "a gzip-compressed file"},
    Signature{"7z\xBC\xAF\x27\x1C"sv, "a 7-Zip archive"},
    Signature{"Rar!\x1A\x07"sv, "a RAR archive"},
    Signature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv,
              "an older Microsoft Office document (.doc, .xls)"},
    Signature{"SQLite format 3\0"sv, "an SQLite database"},
    Signature{"\x7F\x45LF"sv, "a program for Linux (ELF)"},
    Signature{"\xEF\xBB\xBF"sv, "a text file"},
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
    Application{fourCharacterCode("DATA"), fourCharacterCode("addr"),
                "the address book of Palm's Address Book"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("date"),
                "the calendar of Palm's Date Book"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("memo"),
                "the memos of Palm's Memo Pad"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("todo"),
                "the to-do list of Palm's To Do List"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("exps"),
                "the expenses of Palm's Expense"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("mail"), "the mail of Palm's Mail"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("PAdd"),
                "the address book of Palm's Contacts"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("PDat"),
                "the calendar of Palm's Calendar"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("PMem"), "the memos of Palm's Memos"},
    Application{fourCharacterCode("DATA"), fourCharacterCode("PTod"),
                "the to-do list of Palm's Tasks"},
    Application{kAnyType, fourCharacterCode("psys"), "a database of Palm OS itself"},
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
    return {FileKind::kNotPalmDatabase, "an empty file"};
  }
  const auto* const signature = std::find_if(
      kSignatures.begin(), kSignatures.end(),
      [&](const Signature& candidate) { return startsWith(firstBytes, candidate.bytes); });
  if (signature != kSignatures.end()) {
    return {FileKind::kNotPalmDatabase, signature->seemsToBe};
  }
  const auto headerBytes = firstBytes.first(std::min(firstBytes.size(), DatabaseHeader::kSize));
  if (std::all_of(headerBytes.begin(), headerBytes.end(), isTextByte)) {
    return {FileKind::kNotPalmDatabase, "a text file"};
  }
  if (headerBytes.size() < DatabaseHeader::kSize) {
    return {FileKind::kNotPalmDatabase, "a file too short to be a Palm database"};
  }
  const DatabaseHeader header = DatabaseHeader::decode(headerBytes.first<DatabaseHeader::kSize>());
  if (header.nameLength() == 0) {
    return {FileKind::kNotPalmDatabase, "a file that is not a Palm database"};
  }
  if ((header.attributes & DatabaseHeader::kResourceDatabase) != 0) {
    return {FileKind::kResourceDatabase,
            "a Palm application or its resources (a resource database, .prc)"};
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
