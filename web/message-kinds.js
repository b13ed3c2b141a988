// The command's messages in words for people: grouped by kind and counted, and the outcome of an
// export said in plain words. Plain functions, used by the worker (the grouping, over every line)
// and by the page (the words).
//
// A file message is a headline on standard output ("Error reading file: NAME") followed by its
// detail on standard error; a reading that cannot be dated has only the standard-error line. Each
// detail names its kind by itself, so the grouping holds whatever the order of the two streams.

const kReadHeadline = 'Error reading file: ';
const kOpenHeadline = 'Error opening file: ';
const kSystemError = 'system error:: ';

// Each kind: how its line looks, and whether readings are missing because of it (after such a
// failure the command also follows the database's chain of lists no further).
const kKinds = [
  {kind: 'reading-past-end', pattern: /^file ends early: the reading at offset \d+ /, missing: true},
  {kind: 'header-cut', pattern: /^file ends early: the database header at offset \d+ needs \d+ bytes, only (\d+) are there$/, missing: true},
  {kind: 'list-past-end', pattern: /^file ends early: the record list header at offset /, missing: true},
  {kind: 'entries-cut', pattern: /^file ends early: the record entry at offset /, missing: true},
  {kind: 'loop', pattern: /^the record lists form a loop: /, missing: false},
  {kind: 'before-1970', pattern: /^gmtime call failed: /, missing: true},
  {kind: 'output-failed', pattern: /^Error writing standard output: (.*)$/, missing: true},
];

const withoutNewline = (line) => line.replace(/\r?\n$/, '');

// Groups the messages (lines in the order the command wrote them) by kind, in the order each kind
// first appears: [{kind, count, missing, first, detail}], where `first` is the first line of the
// kind in the command's words and `detail` what it tells beyond its kind (a system error's text,
// the bytes a file too short has). A headline counts with its detail.
export function groupMessages(lines) {
  const groups = new Map();
  const add = (kind, missing, line, detail = '') => {
    const group = groups.get(kind);
    if (group) {
      ++group.count;
    } else {
      groups.set(kind, {kind, count: 1, missing, first: line, detail});
    }
  };
  const opening = lines.some((line) => line.startsWith(kOpenHeadline));
  for (const each of lines) {
    const line = withoutNewline(each);
    if (line === '' || line.startsWith(kReadHeadline) || line.startsWith(kOpenHeadline)) {
      continue;
    }
    if (line.startsWith(kSystemError)) {
      // The file's system error follows the headline of the step that failed.
      add(opening ? 'open-failed' : 'read-failed', true, line, line.slice(kSystemError.length));
      continue;
    }
    const known = kKinds.find(({pattern}) => pattern.test(line));
    if (known) {
      add(known.kind, known.missing, line, known.pattern.exec(line)[1] ?? '');
    } else {
      add('other', false, line);
    }
  }
  return [...groups.values()];
}

const number = (n) => n.toLocaleString('en-US');
export const readings = (n) => `${number(n)} ${n === 1 ? 'reading' : 'readings'}`;

// One group in a line of plain words.
export function describeGroup({kind, count, detail}) {
  const many = count > 1;
  switch (kind) {
    case 'reading-past-end':
      return `${readings(count)} ${many ? 'lie' : 'lies'} past the end of the file`;
    case 'before-1970':
      return `${readings(count)} ${many ? 'are' : 'is'} dated before 1970, which the export cannot convert`;
    case 'header-cut':
      return `The file is too short to be a database: it has ${number(Number(detail))} bytes, and the ` +
          'header of a database alone has 72';
    case 'list-past-end':
      return many ? `${number(count)} lists of readings lie past the end of the file` :
                    'A list of readings lies past the end of the file';
    case 'entries-cut':
      return 'The file ends inside a list of readings';
    case 'loop':
      return 'The lists of readings lead back to one already read (a loop); each list was read once';
    case 'read-failed':
      return `The file could not be read${detail ? ` (the system says: ${detail})` : ''}`;
    case 'open-failed':
      return `The file could not be opened${detail ? ` (the system says: ${detail})` : ''}`;
    case 'output-failed':
      return `The readings could not all be passed on${detail ? ` (the system says: ${detail})` : ''}`;
    default:
      return `${number(count)} other ${many ? 'messages' : 'message'}`;
  }
}

// The outcome of an export in plain words: what happened, how many readings were exported,
// whether any were left out and why. `groups` are those of groupMessages.
export function describeOutcome(status, count, groups) {
  const kinds = new Map(groups.map((group) => [group.kind, group]));
  const sentences = [];
  if (kinds.has('open-failed')) {
    return ['The file could not be opened, so nothing was exported.'];
  }
  if (kinds.has('header-cut')) {
    return ['The file is too short to be a database, so nothing was exported.',
      'Choose the log\'s own .pdb file, or another copy of it.'];
  }
  const damaged = groups.some((group) => group.kind !== 'before-1970' && group.kind !== 'output-failed');
  if (status === 0 && groups.length === 0) {
    return [count === 0 ? 'The database holds no readings, so there is nothing to save.' :
                          `All ${readings(count)} of the database were exported.`];
  }
  sentences.push(damaged ? 'The file is damaged.' : 'Not every reading could be exported.');
  sentences.push(count === 0 ? 'No reading was exported.' :
                               `${readings(count)} ${count === 1 ? 'was' : 'were'} exported.`);
  // Readings left out, each kind with its count and why.
  const reasons = [
    ['reading-past-end', (one) => `${one ? 'it lies' : 'they lie'} past the end of the file`],
    ['before-1970', (one) => `${one ? 'it is' : 'they are'} dated before 1970`],
  ].filter(([kind]) => kinds.has(kind)).map(([kind, reason]) => ({count: kinds.get(kind).count, reason}));
  if (reasons.length > 0) {
    const [first, ...others] = reasons;
    sentences.push(`${readings(first.count)} ${first.count === 1 ? 'was' : 'were'} left out because ` +
        first.reason(first.count === 1) +
        others.map(({count, reason}) => `, and ${number(count)} because ${reason(count === 1)}`).join('') + '.');
  }
  if (groups.some((group) => group.missing)) {
    // After a failure the command follows the database's chain of lists no further.
    sentences.push('Any readings the database holds beyond that point were not read.');
  } else if (kinds.has('loop')) {
    sentences.push('None is missing: every list of readings was read once.');
  }
  if (kinds.has('output-failed')) {
    sentences.push('The readings could not all be passed on to the page: the saved file would be incomplete.');
  }
  // What a person can do about damage: nothing in this file brings the lost readings back.
  if (groups.some((group) => group.missing && group.kind !== 'before-1970' && group.kind !== 'output-failed')) {
    sentences.push('Another copy of the database, from the handheld or a backup, may hold them.');
  }
  return sentences;
}
