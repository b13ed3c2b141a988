// Databases for the browser tests, built from readable descriptions.

// A database with one record list: a reading on each of `stamps`, [year, month, day, hour,
// minute] with the values 120/80/72, or [year, month, day, hour, minute, systolic, diastolic,
// pulse]. Laid out as the Palm format has it: a 72-byte header, the list (next list offset, entry
// count, 8-byte entries), then the readings (a big-endian count of seconds since 1904, systolic,
// diastolic, pulse, a spare byte).
export function palmDatabase(stamps) {
  const kSecondsFrom1904To1970 = 2082844800;
  const listAt = 72;
  const readingsAt = listAt + 6 + 8 * stamps.length;
  const bytes = Buffer.alloc(readingsAt + 8 * stamps.length);
  bytes.writeUInt32BE(0, listAt);
  bytes.writeUInt16BE(stamps.length, listAt + 4);
  stamps.forEach(([year, month, dayOfMonth, hour, minute, ...values], i) => {
    const at = readingsAt + 8 * i;
    bytes.writeUInt32BE(at, listAt + 6 + 8 * i);
    const seconds = Date.UTC(year, month - 1, dayOfMonth, hour, minute) / 1000;
    bytes.writeUInt32BE(seconds + kSecondsFrom1904To1970, at);
    bytes.set(values.length === 3 ? values : [120, 80, 72], at + 4);
  });
  return bytes;
}
