#include "reading_line.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "byte_order.h"
#include "console.h"

namespace {

// The longest line, "12/31/2040,23:59,255,255,255\n", has 29 characters.
constexpr std::size_t kLineRoom = 32;

// Appends `value` in decimal with no leading zeros, in at most `digits` characters, which the
// caller has room for.
template <typename Number>
char* appendNumber(char* out, Number value, std::ptrdiff_t digits) {
  return std::to_chars(out, out + digits, value).ptr;
}

char digit(unsigned value) { return static_cast<char>('0' + value); }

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
  *out++ = digit(minute / 10);
  *out++ = digit(minute % 10);
  for (std::size_t i = 0; i < 3; ++i) {
    *out++ = ',';
    out = appendNumber(out, record[ReadingRecord::kMeasurementsAt + i], 3);
  }
  *out++ = '\n';
  console_.commit(out);
  return true;
}
