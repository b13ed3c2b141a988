// The clock time's formatting and the chart's time axis, from the UTC fields alone.
//
//   node --test web/tests/
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {axisLabels, axisTicks, clock, day, isoDay, moment, usableLanguage} from '../clock-time.js';

const at = (year, month, dayOfMonth, hour = 0, minute = 0) => Date.UTC(year, month - 1, dayOfMonth, hour, minute) / 1000;
const kHour = 3600;
const kDay = 86400;

describe('a reading\'s date and time', () => {
  // Hours that daylight-saving changes skip or repeat somewhere, and the ends of the range.
  const cases = [
    [at(1970, 1, 1), '1/1/1970', '0:00', '1970-01-01'],
    [at(2003, 4, 6, 2, 30), '4/6/2003', '2:30', '2003-04-06'],
    [at(2003, 10, 26, 1, 30), '10/26/2003', '1:30', '2003-10-26'],
    [at(2003, 3, 30, 2, 5), '3/30/2003', '2:05', '2003-03-30'],
    [at(2040, 2, 6, 23, 59), '2/6/2040', '23:59', '2040-02-06'],
  ];
  for (const [seconds, date, time, iso] of cases) {
    test(`${date} ${time}`, () => {
      assert.equal(day(seconds), date);
      assert.equal(clock(seconds), time);
      assert.equal(moment(seconds), `${date} ${time}`);
      assert.equal(isoDay(seconds), iso);
    });
  }
});

test('a language tag Intl rejects gives "en-US"; any other is kept', () => {
  const cases = [['C', 'en-US'], ['', 'en-US'], ['en_US.UTF-8', 'en-US'], [undefined, 'en-US'],
    ['de-DE', 'de-DE'], ['en-us', 'en-US']];
  for (const [tag, expected] of cases) {
    assert.equal(usableLanguage(tag), expected, JSON.stringify(tag));
    assert.doesNotThrow(() => new Intl.NumberFormat(usableLanguage(tag)));
  }
});

describe('the time axis', () => {
  test('hours fall on whole steps from midnight, the date under the first of each day', () => {
    const ticks = axisTicks(at(2003, 4, 5, 22, 10), at(2003, 4, 6, 7, 0), 3 * kHour);
    assert.deepEqual(ticks, [at(2003, 4, 6, 0), at(2003, 4, 6, 3), at(2003, 4, 6, 6)]);
    assert.deepEqual(axisLabels(ticks, 3 * kHour), ['0:00\n4/6/2003', '3:00', '6:00']);
    const hourly = axisTicks(at(2003, 4, 6, 1, 0), at(2003, 4, 6, 3, 30), kHour);
    assert.deepEqual(axisLabels(hourly, kHour), ['1:00\n4/6/2003', '2:00', '3:00']);
    assert.deepEqual(axisLabels(axisTicks(at(2003, 4, 6, 2, 29), at(2003, 4, 6, 2, 41), 5 * 60), 5 * 60),
        ['2:30\n4/6/2003', '2:35', '2:40']);
  });

  test('days start at the first midnight, the year under the first day of each year', () => {
    const ticks = axisTicks(at(2003, 12, 30, 12), at(2004, 1, 5), 2 * kDay);
    assert.deepEqual(ticks, [at(2003, 12, 31), at(2004, 1, 2), at(2004, 1, 4)]);
    assert.deepEqual(axisLabels(ticks, 2 * kDay), ['12/31\n2003', '1/2\n2004', '1/4']);
  });

  test('months fall on the first of the month, on multiples of the step', () => {
    const month = 30 * kDay;
    const ticks = axisTicks(at(2003, 2, 15), at(2004, 2, 1), 3 * month);
    assert.deepEqual(ticks, [at(2003, 4, 1), at(2003, 7, 1), at(2003, 10, 1), at(2004, 1, 1)]);
    assert.deepEqual(axisLabels(ticks, 3 * month), ['Apr\n2003', 'Jul', 'Oct', 'Jan\n2004']);
    assert.deepEqual(axisTicks(at(2003, 3, 1), at(2003, 5, 1), month), [at(2003, 3, 1), at(2003, 4, 1), at(2003, 5, 1)]);
  });

  test('years fall on the first of January', () => {
    const ticks = axisTicks(at(1999, 6, 1), at(2005, 1, 1), 2 * 365 * kDay);
    assert.deepEqual(ticks, [at(2000, 1, 1), at(2002, 1, 1), at(2004, 1, 1)]);
    assert.deepEqual(axisLabels(ticks, 2 * 365 * kDay), ['2000', '2002', '2004']);
  });
});
