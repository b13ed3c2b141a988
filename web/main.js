// The page's thread: takes a database (chosen or dropped), hands it to a worker that runs the
// exporter, and shows what came back. It only shows; the export itself is the command's code.
import {day} from './clock-time.js';
import {drawChart, fitChart, setTargets, showPulse, zoomTo, zoomToAll} from './chart.js';
import {showOutcome} from './messages.js';
import {showDueMonths, showPeriod, showPeriodSummary, takeReadings, trendOf} from './period.js';
import {changeOrder, turnPage} from './readings-table.js';
import {setUpReport} from './report.js';
import {saveFile} from './save-file.js';
import {kSpreadsheetName, spreadsheetBytes} from './spreadsheet.js';

const $ = (id) => document.getElementById(id);

const workerUrl = URL.createObjectURL(
    new Blob([$('worker-source').textContent], {type: 'text/javascript'}));

let worker = null;
let csv = null;

function say(text) {
  $('status').textContent = text;
}

function takeFile(file) {
  if (!file) {
    return;
  }
  if (worker) {
    worker.terminate();
  }
  say(`Reading ${file.name}…`);
  $('save').disabled = true;
  $('save-spreadsheet').disabled = true;
  worker = new Worker(workerUrl);
  worker.onmessage = (event) => {
    worker.terminate();
    worker = null;
    if (event.data.failure) {
      say(`The exporter could not run: ${event.data.failure}`);
      return;
    }
    show(file.name, event.data);
  };
  worker.onerror = (event) => {
    say(`The exporter could not run: ${event.message}`);
  };
  worker.postMessage({file});
}

function show(name, result) {
  csv = result.csv;
  $('result').hidden = false;
  $('file-name').textContent = name;
  $('reading-count').textContent = result.count.toLocaleString('en-US');
  $('date-range').textContent =
      result.count > 0 ? `${day(result.first)} to ${day(result.last)}` : 'none';
  const summary = showOutcome(name, result);
  $('save').disabled = false;
  $('save-spreadsheet').disabled = false;
  takeReadings(result.series);
  drawChart(result, {onPeriod: showPeriod, trendOf});
  if (result.count === 0) {
    showPeriod(0, -1);
  }
  say(summary);
}

$('zoom').addEventListener('submit', (event) => {
  event.preventDefault();
  // From the first day's 0:00 to the last second of the last day; the fields' values are dates
  // at 0:00 UTC, as the clock times are kept.
  const from = $('zoom-from').valueAsNumber / 1000;
  const to = $('zoom-to').valueAsNumber / 1000 + 24 * 3600 - 1;
  if (Number.isFinite(from) && Number.isFinite(to) && from < to) {
    zoomTo(from, to);
  }
});
$('zoom-all').addEventListener('click', zoomToAll);

$('save').addEventListener('click', () => {
  if (csv) {
    saveFile(csv, 'readings.csv');
  }
});

// The same lines for a spreadsheet, made when asked for.
$('save-spreadsheet').addEventListener('click', async () => {
  if (csv) {
    const bytes = spreadsheetBytes(new Uint8Array(await csv.arrayBuffer()));
    saveFile(new Blob([bytes], {type: 'text/csv'}), kSpreadsheetName);
  }
});

$('skip-first-day').addEventListener('change', showPeriodSummary);
$('show-pulse').addEventListener('change', (event) => showPulse(event.target.checked));
for (const id of ['target-systolic', 'target-diastolic']) {
  $(id).addEventListener('input', () => {
    const value = (field) => (Number.isFinite($(field).valueAsNumber) ? $(field).valueAsNumber : null);
    setTargets({systolic: value('target-systolic'), diastolic: value('target-diastolic')});
  });
}
$('reading-order').addEventListener('change', changeOrder);
$('page-previous').addEventListener('click', () => turnPage(-1));
$('page-next').addEventListener('click', () => turnPage(1));
setUpReport({beforePrint: showDueMonths});

$('database').addEventListener('change', (event) => takeFile(event.target.files[0]));

// A database dropped anywhere on the page is taken as if chosen.
document.addEventListener('dragover', (event) => {
  event.preventDefault();
  event.dataTransfer.dropEffect = 'copy';
});
document.addEventListener('drop', (event) => {
  event.preventDefault();
  takeFile(event.dataTransfer.files[0]);
});

window.addEventListener('resize', fitChart);
