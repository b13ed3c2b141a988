// The handheld's clock time: a reading's date and time as the handheld showed them. It has no
// zone, so it is kept as seconds as if it were UTC and formatted from the UTC fields: 2:30 on the
// day the browser's own zone skips that hour still shows 2:30, wherever the browser is. (A Date
// shifted into the browser's zone and read with the local getters, as uPlot.tzDate gives, lands
// in the hours daylight-saving changes skip or repeat.)

// The language the page formats numbers with: the browser's, or "en-US" when Intl cannot use it
// ("C", "", "en_US.UTF-8" from an engine started without a proper locale).
export function usableLanguage(tag) {
  try {
    return Intl.getCanonicalLocales(tag)[0] ?? 'en-US';
  } catch {
    return 'en-US';
  }
}

// The chart library reads navigator.language when it loads and fails on a tag Intl rejects: the
// page's entry imports this module first, so that such a tag is replaced before that.
if (typeof navigator !== 'undefined' && usableLanguage(navigator.language) !== navigator.language) {
  Object.defineProperty(navigator, 'language', {value: 'en-US', configurable: true});
}

const kMonthNames = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const kMinute = 60;
const kDay = 86400;

const fields = (seconds) => {
  const date = new Date(seconds * 1000);
  return {
    year: date.getUTCFullYear(),
    month: date.getUTCMonth() + 1,
    day: date.getUTCDate(),
    hour: date.getUTCHours(),
    minute: date.getUTCMinutes(),
    second: date.getUTCSeconds(),
  };
};
const twoDigits = (n) => String(n).padStart(2, '0');

// 3/7/2000, as the CSV writes dates
export function day(seconds) {
  const {year, month, day: dayOfMonth} = fields(seconds);
  return `${month}/${dayOfMonth}/${year}`;
}

// 8:05, as the CSV writes times
export function clock(seconds) {
  const {hour, minute} = fields(seconds);
  return `${hour}:${twoDigits(minute)}`;
}

// 3/7/2000 8:05
export const moment = (seconds) => `${day(seconds)} ${clock(seconds)}`;

// 2000-03-07, as a date field takes it
export function isoDay(seconds) {
  const {year, month, day: dayOfMonth} = fields(seconds);
  return `${String(year).padStart(4, '0')}-${twoDigits(month)}-${twoDigits(dayOfMonth)}`;
}

// The chart's time axis, in clock time. uPlot picks the step (`step` seconds: a divisor of a day,
// a number of days, or about a number of months or years); the ticks fall on whole steps of the
// clock: midnights, the first of a month, the first of a year.
export function axisTicks(min, max, step) {
  const ticks = [];
  if (step >= 28 * kDay) {
    const months = step >= 365 * kDay ? 12 * Math.round(step / (365 * kDay)) : Math.round(step / (30 * kDay));
    const first = fields(min);
    // From the first of the month at or after min, on month numbers that are multiples of the step.
    let index = first.year * 12 + first.month - 1;
    if (Date.UTC(first.year, first.month - 1, 1) / 1000 < min) {
      ++index;
    }
    index = Math.ceil(index / months) * months;
    for (;; index += months) {
      const tick = Date.UTC(Math.floor(index / 12), index % 12, 1) / 1000;
      if (tick > max) {
        return ticks;
      }
      ticks.push(tick);
    }
  }
  // Days and their divisors: whole steps from the midnight before min.
  const unit = step >= kDay ? kDay : step;
  let tick = Math.floor(min / kDay) * kDay;
  tick += Math.ceil((min - tick) / unit) * unit;
  for (; tick <= max; tick += step) {
    ticks.push(tick);
  }
  return ticks;
}

// The labels of the ticks: the step's unit, and the larger unit where it changes (the date under
// the first time of a day, the year under the first day or month of a year).
export function axisLabels(ticks, step) {
  let previous = null;
  return ticks.map((tick) => {
    const now = fields(tick);
    let label;
    if (step >= 365 * kDay) {
      label = String(now.year);
    } else if (step >= 28 * kDay) {
      label = kMonthNames[now.month - 1] + (previous?.year !== now.year ? `\n${now.year}` : '');
    } else if (step >= kDay) {
      label = `${now.month}/${now.day}` + (previous?.year !== now.year ? `\n${now.year}` : '');
    } else {
      label = step >= kMinute ? clock(tick) : `${clock(tick)}:${twoDigits(now.second)}`;
      if (previous?.year !== now.year || previous.month !== now.month || previous.day !== now.day) {
        label += `\n${day(tick)}`;
      }
    }
    previous = now;
    return label;
  });
}
