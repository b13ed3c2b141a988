// The handheld's clock time: a reading's date and time as the handheld showed them. It has no
// zone, so it is kept as seconds as if it were UTC, and shown in UTC: 8:05 stays 8:05 wherever
// the browser is.
import uPlot from 'uplot';

export const inClockTime = (seconds) => uPlot.tzDate(new Date(seconds * 1000), 'Etc/UTC');
const formatDay = uPlot.fmtDate('{M}/{D}/{YYYY}');
const formatMoment = uPlot.fmtDate('{M}/{D}/{YYYY} {H}:{mm}');

// 3/7/2000
export const day = (seconds) => formatDay(inClockTime(seconds));
// 3/7/2000 8:05
export const moment = (seconds) => formatMoment(inClockTime(seconds));
// 2000-03-07, as a date field takes it
export const isoDay = (seconds) => new Date(seconds * 1000).toISOString().slice(0, 10);
// 8:05, as the command writes a time
export const timeOfDay = (seconds) => {
  const minutes = Math.floor(seconds / 60);
  return `${Math.floor(minutes / 60) % 24}:${String(minutes % 60).padStart(2, '0')}`;
};
