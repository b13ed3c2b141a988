// Whether a file looks like a blood-pressure log, for the warning above its readings. What the
// header says comes from the exporter's module (src/database_header.cpp): whether the file is a
// Palm database at all, and whose. What is judged here is the readings as a whole, which only
// the page sees together.

// Seconds from 1904-01-01, where the header's dates count from, to 1970-01-01, where the
// readings' times count from; both are the handheld's clock time.
const kPalmEpochOffset = 2082844800;

// Why the readings of `series` ([times, systolic, diastolic, pulse], times in seconds of the clock
// time since 1970) make no sense as a log, in words that follow "its readings"; '' when they may.
// `modificationDate` is the header's, in seconds since 1904; 0 (never set) and dates before 1970
// (some desktop tools count from 1970 there) say nothing.
export function readingsImplausibility(series, modificationDate) {
  const [times, systolic, diastolic, pulse] = series;
  const n = times.length;
  if (n === 0) {
    return '';
  }
  let allZero = true;
  for (let i = 0; i < n && allZero; ++i) {
    allZero = systolic[i] === 0 && diastolic[i] === 0 && pulse[i] === 0;
  }
  if (allZero) {
    return 'are all 0 (no pressure, no pulse)';
  }
  if (modificationDate >= kPalmEpochOffset) {
    // A reading is stored before the database is changed for it: a log's readings come before
    // its modification date. A clock set back now and then leaves a few after it, not most.
    const changed = modificationDate - kPalmEpochOffset;
    let later = 0;
    for (let i = 0; i < n; ++i) {
      later += times[i] > changed ? 1 : 0;
    }
    if (later * 2 > n) {
      return 'are mostly dated after the file was last changed';
    }
  }
  return '';
}

// The warning for a file whose header is `header` (what the worker reads of it) and whose
// readings are `series`; '' when the file looks like a blood-pressure log.
export function fileWarning(header, series) {
  const seemsToBe = header.seemsToBe;
  const implausible = readingsImplausibility(series, header.modificationDate);
  if (seemsToBe === '' && implausible === '') {
    return '';
  }
  const what = seemsToBe !== '' ? `it seems to be ${seemsToBe}` : `its readings ${implausible}`;
  return `This file does not look like a blood-pressure log: ${what}. ` +
      'The readings shown may be meaningless.';
}
