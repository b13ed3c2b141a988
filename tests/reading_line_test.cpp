#include "reading_line.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console_capture.h"

namespace {

std::array<std::uint8_t, ReadingRecord::kBytesUsed> record(std::uint32_t stamp, std::uint8_t first,
                                                           std::uint8_t second,
                                                           std::uint8_t third) {
  return {static_cast<std::uint8_t>(stamp >> 24U),
          static_cast<std::uint8_t>(stamp >> 16U),
          static_cast<std::uint8_t>(stamp >> 8U),
          static_cast<std::uint8_t>(stamp),
          first,
          second,
          third};
}

struct LineCase {
  std::uint32_t stamp;
  std::uint8_t first, second, third;
  const char* line;
};

// Stamps are seconds since 1904-01-01 00:00:00 UTC; each comment gives the time the stamp encodes.
const auto kLineCases = std::to_array<LineCase>({
    {2082844800U, 120, 80, 72, "1/1/1970,0:00,120,80,72\n"},       // the first convertible second
    {2082873959U, 0, 255, 1, "1/1/1970,8:05,0,255,1\n"},           // 08:05:59: seconds dropped
    {3029529599U, 130, 85, 64, "12/31/1999,23:59,130,85,64\n"},    // the last second of 1999
    {3034672496U, 118, 79, 70, "2/29/2000,12:34,118,79,70\n"},     // 2000 is a leap year
    {3034713600U, 118, 79, 70, "3/1/2000,0:00,118,79,70\n"},       // the day after 29 February
    {4230328447U, 255, 255, 255, "1/19/2038,3:14,255,255,255\n"},  // the last signed 32-bit second
    {4230328448U, 1, 2, 3, "1/19/2038,3:14,1,2,3\n"},              // one later: no wrap to 1901
    {4291833540U, 140, 90, 80, "12/31/2039,23:59,140,90,80\n"},
    {4294967295U, 0, 0, 0, "2/6/2040,6:28,0,0,0\n"},  // the largest stamp there is
});

TEST(ReadingLine, WritesOneLinePerReading) {
  for (const LineCase& c : kLineCases) {
    CapturedConsole captured;
    ReadingExporter exporter(captured.console());
    EXPECT_TRUE(exporter.exportReading(record(c.stamp, c.first, c.second, c.third))) << c.line;
    ASSERT_TRUE(captured.finish());
    EXPECT_EQ(captured.out(), c.line);
    EXPECT_EQ(captured.err(), "");
  }
}

// Every minute of a day, and every value in each of the three places.
TEST(ReadingLine, EveryClockTimeAndValueIsWrittenInDecimal) {
  constexpr std::uint32_t kMarch7th2003 = 3129840000U;  // 2003-03-07 00:00:00
  CapturedConsole captured;
  ReadingExporter exporter(captured.console());
  std::string expected;
  for (unsigned minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
    const auto first = static_cast<std::uint8_t>(minuteOfDay);
    const auto second = static_cast<std::uint8_t>(minuteOfDay * 7);
    const auto third = static_cast<std::uint8_t>(255 - first);
    ASSERT_TRUE(
        exporter.exportReading(record(kMarch7th2003 + minuteOfDay * 60, first, second, third)));
    const unsigned minute = minuteOfDay % 60;
    expected += "3/7/2003," + std::to_string(minuteOfDay / 60) + (minute < 10 ? ":0" : ":") +
                std::to_string(minute) + "," + std::to_string(first) + "," +
                std::to_string(second) + "," + std::to_string(third) + "\n";
  }
  ASSERT_TRUE(captured.finish());
  EXPECT_EQ(captured.out(), expected);
}

// The date text is kept from one reading to the next: each reading must still get its own day.
TEST(ReadingLine, DateTextFollowsTheDayOfEachReading) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> stamps;
    const char* lines;
  };
  const std::vector<Case> cases{
      {"the next minute, the next day and back",
       {3034672496U, 3034672556U, 3034713600U, 3034672496U},
       "2/29/2000,12:34,1,2,3\n2/29/2000,12:35,1,2,3\n3/1/2000,0:00,1,2,3\n"
       "2/29/2000,12:34,1,2,3\n"},
      // Across 2^31 seconds since 1970 (19 Jan 2038 03:14:08), where a signed count wraps.
      {"the day after 19 January 2038, 03:14",
       {4230328440U, 4230406800U},
       "1/19/2038,3:14,1,2,3\n1/20/2038,1:00,1,2,3\n"},
      {"the last second of a day, then the first of the next",
       {4230403199U, 4230403200U},
       "1/19/2038,23:59,1,2,3\n1/20/2038,0:00,1,2,3\n"},
  };
  for (const Case& c : cases) {
    CapturedConsole captured;
    ReadingExporter exporter(captured.console());
    for (const std::uint32_t stamp : c.stamps) {
      EXPECT_TRUE(exporter.exportReading(record(stamp, 1, 2, 3))) << c.what;
    }
    ASSERT_TRUE(captured.finish());
    EXPECT_EQ(captured.out(), c.lines) << c.what;
  }
}

// Lines are written in place at the end of the output buffer; a full buffer must be written out
// first, every time, or lines would run past its end.
TEST(ReadingLine, LinesFillTheOutputBufferManyTimesOver) {
  CapturedConsole captured;
  ReadingExporter exporter(captured.console());
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    const LineCase& c = kLineCases[static_cast<std::size_t>(i) % kLineCases.size()];
    ASSERT_TRUE(exporter.exportReading(record(c.stamp, c.first, c.second, c.third)));
    expected += c.line;
  }
  ASSERT_GT(expected.size(), std::size_t{3} * 128 * 1024);
  ASSERT_TRUE(captured.finish());
  EXPECT_TRUE(captured.out() == expected);
}

TEST(ReadingLine, StampsBefore1970AreReportedWithTheCurrentErrorText) {
  for (const std::uint32_t stamp : {0U, 1U, 2082844799U}) {
    CapturedConsole captured;
    ReadingExporter exporter(captured.console());
    errno = EDOM;
    EXPECT_FALSE(exporter.exportReading(record(stamp, 120, 80, 72))) << stamp;
    const std::string expected = std::string("gmtime call failed: ") + std::strerror(EDOM) + "\n";
    ASSERT_TRUE(captured.finish());
    EXPECT_EQ(captured.out(), "");
    EXPECT_EQ(captured.err(), expected);
  }
}

}  // namespace
