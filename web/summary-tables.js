// The summary of the period shown and its month-by-month table: the numbers of the statistics,
// in the cells named by data-group, data-month and data-field.
const $ = (id) => document.getElementById(id);

const kMonthNames = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
  'September', 'October', 'November', 'December'];

// One formatter for every cell: toLocaleString would make one per number, slow over a long table.
const kNumber = new Intl.NumberFormat('en-US');

// A number as a cell shows it; a dash where a group has no readings.
const cellText = (value) => (value === null ? '–' : kNumber.format(value));

function addCells(row, cells) {
  for (const [field, value] of cells) {
    const cell = row.insertCell();
    cell.dataset.field = field;
    cell.textContent = cellText(value);
  }
}

// `summary` as the statistics give it: {all, morning, evening}.
export function showSummary(summary) {
  for (const row of $('summary').tBodies[0].rows) {
    const group = summary[row.dataset.group];
    while (row.cells.length > 1) {
      row.deleteCell(-1);
    }
    addCells(row, [
      ['count', group.count],
      ['systolic', group.systolic],
      ['diastolic', group.diastolic],
      ['pulse', group.pulse],
      ['lowest-systolic', group.lowestSystolic],
      ['highest-systolic', group.highestSystolic],
      ['lowest-diastolic', group.lowestDiastolic],
      ['highest-diastolic', group.highestDiastolic],
    ]);
  }
}

// 'March 2003' for '2003-03'.
const monthName = (key) => `${kMonthNames[Number(key.slice(5, 7)) - 1]} ${key.slice(0, 4)}`;

const kMonthFields = ['count', 'systolic', 'diastolic', 'pulse', 'morning-systolic', 'morning-diastolic',
  'evening-systolic', 'evening-diastolic'];

// A month's row, empty: a period of decades has hundreds of months, and copying a row is quicker
// than making its cells one by one.
let emptyMonthRow = null;
function monthRow() {
  if (!emptyMonthRow) {
    emptyMonthRow = document.createElement('tr');
    const name = document.createElement('th');
    name.scope = 'row';
    name.append('');
    emptyMonthRow.append(name);
    for (const field of kMonthFields) {
      const cell = document.createElement('td');
      cell.dataset.field = field;
      cell.append('');
      emptyMonthRow.append(cell);
    }
  }
  return emptyMonthRow.cloneNode(true);
}

// `months` as the statistics give them: rows of {month: 'YYYY-MM', all, morning, evening}.
export function showMonths(months) {
  const body = document.createElement('tbody');
  for (const {month, all, morning, evening} of months) {
    const row = monthRow();
    row.dataset.month = month;
    const texts = [monthName(month), all.count, all.systolic, all.diastolic, all.pulse, morning.systolic,
      morning.diastolic, evening.systolic, evening.diastolic];
    const cells = row.cells;
    cells[0].firstChild.data = texts[0];
    for (let i = 1; i < texts.length; ++i) {
      cells[i].firstChild.data = cellText(texts[i]);
    }
    body.append(row);
  }
  $('months').tBodies[0].replaceWith(body);
  $('month-section').hidden = months.length === 0;
}
