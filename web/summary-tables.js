// The summary of the period shown and its month-by-month table: the numbers of the statistics,
// in the cells named by data-group, data-month and data-field.
const $ = (id) => document.getElementById(id);

const kMonthNames = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
  'September', 'October', 'November', 'December'];

// A number as a cell shows it; a dash where a group has no readings.
const cellText = (value) => (value === null ? '–' : value.toLocaleString('en-US'));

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
export const monthName = (key) => `${kMonthNames[Number(key.slice(5, 7)) - 1]} ${key.slice(0, 4)}`;

// `months` as the statistics give them: rows of {month: 'YYYY-MM', all, morning, evening}.
export function showMonths(months) {
  const body = document.createElement('tbody');
  for (const {month, all, morning, evening} of months) {
    const row = body.insertRow();
    row.dataset.month = month;
    const name = document.createElement('th');
    name.scope = 'row';
    name.textContent = monthName(month);
    row.append(name);
    addCells(row, [
      ['count', all.count],
      ['systolic', all.systolic],
      ['diastolic', all.diastolic],
      ['pulse', all.pulse],
      ['morning-systolic', morning.systolic],
      ['morning-diastolic', morning.diastolic],
      ['evening-systolic', evening.systolic],
      ['evening-diastolic', evening.diastolic],
    ]);
  }
  $('months').tBodies[0].replaceWith(body);
  $('month-section').hidden = months.length === 0;
}
