#include "reading_line.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "byte_order.h"
#include "console.h"

namespace {

// The longest line, "12/31/2040,23:59,255,255,255\n", has 29 characters. A value's text is
// copied as four bytes whatever its length, and those copies too end within the longest line.
constexpr std::size_t kLineRoom = 32;

// Appends `value` in decimal with no leading zeros, in at most `digits` characters, which the
// caller has room for.
template <typename Number>
char* appendNumber(char* out, Number value, std::ptrdiff_t digits) {
  return std::to_chars(out, out + digits, value).ptr;
}

constexpr char digit(unsigned value) { return static_cast<char>('0' + value); }

// The text of a value after its comma (",7", ",120"): a value has only 256 forms, so each is
// written once, at compile time, and a line copies four bytes and moves on by the length.
struct ValueText {
  std::array<char, 4> text;
  std::uint8_t length;
};

constexpr std::array<ValueText, 256> makeValueTexts() {
  std::array<ValueText, 256> texts{};
  for (unsigned value = 0; value < texts.size(); ++value) {
    ValueText& entry = texts[value];
    std::size_t used = 0;
    entry.text[used++] = ',';
    if (value >= 100) {
      entry.text[used++] = digit(value / 100);
    }
    if (value >= 10) {
      entry.text[used++] = digit(value / 10 % 10);
    }
    entry.text[used++] = digit(value % 10);
    entry.length = static_cast<std::uint8_t>(used);
  }
  return texts;
}

constexpr std::array<ValueText, 256> kValueTexts = makeValueTexts();

// "00" to "59": the minute, two digits always.
constexpr std::array<std::array<char, 2>, 60> makeMinuteTexts() {
  std::array<std::array<char, 2>, 60> texts{};
  for (unsigned minute = 0; minute < texts.size(); ++minute) {
    texts[minute] = {digit(minute / 10), digit(minute % 10)};
  }
  return texts;
}

constexpr std::array<std::array<char, 2>, 60> kMinuteTexts = makeMinuteTexts();

}  // namespace

void ReadingExporter::startDay(std::uint32_t seconds) {
  const std::chrono::sys_days day{std::chrono::days{seconds / kSecondsPerDay}};
  const std::chrono::year_month_day date{day};
  char* out = appendNumber(dateText_.data(), static_cast<unsigned>(date.month()), 2);
  *out++ = '/';
  out = appendNumber(out, static_cast<unsigned>(date.day()), 2);
  *out++ = '/';
  out = appendNumber(out, static_cast<int>(date.year()), 4);
  *out++ = ',';
  dateLength_ = static_cast<std::size_t>(out - dateText_.data());
  dayStart_ = seconds - seconds % kSecondsPerDay;
}

bool ReadingExporter::exportReading(
    std::span<const std::uint8_t, ReadingRecord::kBytesUsed> record) {
  const std::uint32_t stamp = readBigEndian32(record, ReadingRecord::kStampAt);
  if (stamp < kPalmEpochOffset) {
    // Nothing on the platform failed, so the text is that of whatever error number is current.
    console_.reportSystemError("gmtime call failed", errno);
    return false;
  }
  // Unsigned 32-bit stamps reach 2040: counted from 1970 they still fit in 32 bits, unsigned.
  const std::uint32_t seconds = stamp - kPalmEpochOffset;
  if (seconds - dayStart_ >= kSecondsPerDay) {
    startDay(seconds);
  }
  const std::uint32_t minuteOfDay = (seconds - dayStart_) / 60;
  const std::uint32_t hour = minuteOfDay / 60;
  const std::uint32_t minute = minuteOfDay % 60;

  char* const line = console_.reserve(kLineRoom);
  std::memcpy(line, dateText_.data(), dateText_.size());
  char* out = line + dateLength_;
  if (hour >= 10) {
    *out++ = digit(hour / 10);
  }
  *out++ = digit(hour % 10);
  *out++ = ':';
  std::memcpy(out, kMinuteTexts[minute].data(), 2);
  out += 2;
  for (std::size_t i = 0; i < 3; ++i) {
    // Four bytes whatever the length: the room reserved holds them (see kLineRoom).
    const ValueText& value = kValueTexts[record[ReadingRecord::kMeasurementsAt + i]];
    std::memcpy(out, value.text.data(), value.text.size());
    out += value.length;
  }
  *out++ = '\n';
  console_.commit(out);
  return true;
}
