// Every reading of the period shown, in time order, oldest or newest first, a page of rows at a
// time: only the rows in view are made, so a period of a million readings costs no more than one
// of ten. For paper, the list of the period's readings in compact columns, when asked for.
import {clock, day} from './clock-time.js';

const $ = (id) => document.getElementById(id);

const kRowsPerPage = 100;

let series = null;  // [times, systolic, diastolic, pulse] in time order
let period = {start: 0, end: 0};  // indexes of the readings shown
let first = 0;  // the position in the period of the page's first row

const count = () => period.end - period.start;
const newestFirst = () => $('reading-order').value === 'newest';

// The index of the reading at `position` (0 the first) in the order chosen.
const readingAt = (position) => (newestFirst() ? period.end - 1 - position : period.start + position);

function showPage() {
  const body = document.createElement('tbody');
  const last = Math.min(count(), first + kRowsPerPage);
  for (let position = first; position < last; ++position) {
    const i = readingAt(position);
    const row = body.insertRow();
    for (const text of [day(series[0][i]), clock(series[0][i]), series[1][i], series[2][i], series[3][i]]) {
      row.insertCell().textContent = text;
    }
  }
  $('readings').tBodies[0].replaceWith(body);
  const total = count().toLocaleString('en-US');
  const order = newestFirst() ? 'newest first' : 'oldest first';
  $('readings-caption').textContent = count() === 0 ? 'No readings in the dates shown' :
      count() === 1 ? 'The one reading of the dates shown' :
      last - first === count() ? `All ${total} readings of the dates shown, ${order}` :
      `Readings ${(first + 1).toLocaleString('en-US')} to ${last.toLocaleString('en-US')} ` +
          `of ${total}, ${order}`;
  $('page-previous').disabled = first === 0;
  $('page-next').disabled = last >= count();
}

// Shows the readings from index `start` to `end` (the end excluded) of `readings`, from the first.
export function showReadings(readings, start, end) {
  series = readings;
  period = {start, end};
  first = 0;
  showPage();
}

export function turnPage(pages) {
  if (!series) {
    return;
  }
  const lastPage = Math.max(0, Math.ceil(count() / kRowsPerPage) - 1) * kRowsPerPage;
  first = Math.min(lastPage, Math.max(0, first + pages * kRowsPerPage));
  showPage();
}

export function changeOrder() {
  if (series) {
    first = 0;
    showPage();
  }
}

// The list of the period's readings for paper, made (or emptied) as `wanted` says.
export function listForPrint(wanted) {
  const list = document.createElement('ol');
  list.id = 'print-reading-list';
  if (wanted && series) {
    const [times, systolic, diastolic, pulse] = series;
    for (let i = period.start; i < period.end; ++i) {
      const item = document.createElement('li');
      item.textContent = `${day(times[i])} ${clock(times[i])}  ${systolic[i]}/${diastolic[i]}  ${pulse[i]}`;
      list.append(item);
    }
  }
  $('print-reading-list').replaceWith(list);
  $('print-readings').hidden = !wanted;
}
