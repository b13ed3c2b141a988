// The page's thread: takes a database (chosen or dropped), hands it to a worker that runs the
// exporter, and shows what came back. It only shows; the export itself is the command's code.

// First: it replaces a language tag Intl rejects before the chart library reads it.
import './clock-time.js';
import {drawChart, fitChart, setTargets, showLine, zoomTo, zoomToAll} from './chart.js';
import {fileWarning} from './file-kind.js';
import {noReadingsAnswer} from './message-kinds.js';
import {outcomeOf, showMessages} from './messages.js';
import {number, onLanguageChange, sentences, setWords, startLanguage} from './page-language.js';
import {showDueMonths, showPeriod, showPeriodSummary, takeReadings, trendOf} from './period.js';
import {changeOrder, turnPage} from './readings-table.js';
import {setUpReport} from './report.js';
import {saveFile} from './save-file.js';
import {kSpreadsheetName} from './spreadsheet.js';

const $ = (id) => document.getElementById(id);

const workerUrl = URL.createObjectURL(
    new Blob([$('worker-source').textContent], {type: 'text/javascript'}));

let worker = null;
let csv = null;

// The status line says message `id` with `args`.
function say(id, args) {
  setWords($('status'), id, args);
}

let taken = 0;  // the number of the file taken last: only its export is shown

async function takeFile(file) {
  if (!file) {
    return;
  }
  const number = ++taken;
  if (worker) {
    worker.terminate();
    worker = null;
  }
  say('status-reading', {name: file.name});
  $('save').disabled = true;
  $('save-spreadsheet').disabled = true;
  // The file is read here and its bytes handed over: some engines (WebKit) cannot read a File
  // inside a worker made from a blob when the page is opened from the file system.
  let bytes;
  try {
    bytes = await file.arrayBuffer();
  } catch (error) {
    if (number === taken) {
      say('status-unreadable', {name: file.name, error: error.message});
    }
    return;
  }
  if (number !== taken) {
    return;
  }
  worker = new Worker(workerUrl);
  worker.onmessage = (event) => {
    worker.terminate();
    worker = null;
    if (event.data.failure) {
      say('status-exporter-failed', {error: event.data.failure});
      return;
    }
    show(file.name, event.data);
  };
  worker.onerror = (event) => {
    say('status-exporter-failed', {error: event.message});
  };
  worker.postMessage({name: file.name, bytes}, [bytes]);
}

let shown = null;  // {name, result, warning} of the export shown

// The one plain answer about the export shown: for a file that does not look like a log, what it
// seems to be and which file to choose; for one with no readings, what happened and what to try;
// otherwise the outcome. Written anew in a new language.
function writeResultWords() {
  const {name, result, warning} = shown;
  $('reading-count').textContent = number(result.count);
  if (warning) {
    say('status-outcome', {name, outcome: {message: answerTo(warning).id, args: warning.args}});
  } else if (result.count === 0) {
    const answer = sentences(noReadingsAnswer(result.status, result.count, result.messageGroups));
    $('answer').textContent = answer;
    say('status-outcome', {name, outcome: answer});
  } else {
    say('status-outcome', {name, outcome: outcomeOf(result)});
  }
}

// What the top of the result says of a file that does not look like a log: the plain answer
// until its readings are asked for, then the warning above them.
const answerTo = (warning) => ({id: warning.id.replace(/^warning-/, 'answer-'), args: warning.args});

// Shows the readings of the export shown: at once for a log, on request for another file.
function showReadings() {
  const {result, warning} = shown;
  $('result').dataset.state = warning ? 'shown-anyway' : 'log';
  if (warning) {
    setWords($('warning'), warning.id, warning.args);
  }
  takeReadings(result.series);
  drawChart(result, {onPeriod: (from, to) => {
    zoomError(null);
    showPeriod(from, to);
  }, trendOf});
}

function show(name, result) {
  csv = result.csv;
  const warning = fileWarning(result.header, result.series);
  shown = {name, result, warning};
  $('result').hidden = false;
  $('file-name').textContent = name;
  if (result.header.name !== '') {
    delete $('database-name').dataset.l10nId;
    $('database-name').textContent = result.header.name;
  } else {
    setWords($('database-name'), 'database-name-none');
  }
  if (warning) {
    const answer = answerTo(warning);
    setWords($('warning'), answer.id, answer.args);
  }
  $('warning').hidden = !warning;
  $('answer').hidden = warning || result.count > 0;
  if (result.count > 0) {
    setWords($('date-range'), 'date-range', {first: {date: result.first}, last: {date: result.last}});
  } else {
    setWords($('date-range'), 'date-range-none');
  }
  showMessages(result);
  $('save').disabled = result.count === 0;
  $('save-spreadsheet').disabled = result.count === 0;
  if (result.count === 0) {
    setWords($('save-note'), 'save-nothing');
  } else {
    delete $('save-note').dataset.l10nId;
    $('save-note').textContent = '';
  }
  if (result.count === 0) {
    $('result').dataset.state = 'no-readings';
    takeReadings(result.series);
    drawChart(result, {onPeriod: showPeriod, trendOf});
    showPeriod(0, -1);
  } else if (warning) {
    $('result').dataset.state = 'not-log';
    drawChart(null);
  } else {
    showReadings();
  }
  writeResultWords();
}

$('show-anyway').addEventListener('click', () => {
  showReadings();
  $('warning').focus();
});

// Says beside the date fields why they cannot be shown (message `id`), or nothing.
function zoomError(id) {
  const error = $('zoom-error');
  if (id) {
    setWords(error, id);
  } else {
    delete error.dataset.l10nId;
    error.textContent = '';
  }
  for (const field of [$('zoom-from'), $('zoom-to')]) {
    field.setAttribute('aria-invalid', String(id !== null && !Number.isFinite(field.valueAsNumber) || id === 'zoom-error-order'));
  }
}

$('zoom').addEventListener('submit', (event) => {
  event.preventDefault();
  // From the first day's 0:00 to the last second of the last day; the fields' values are dates
  // at 0:00 UTC, as the clock times are kept. An empty or unfinished field has no value.
  const from = $('zoom-from').valueAsNumber / 1000;
  const to = $('zoom-to').valueAsNumber / 1000 + 24 * 3600 - 1;
  if (!Number.isFinite(from) || !Number.isFinite(to)) {
    zoomError('zoom-error-missing');
  } else if (from > to) {
    zoomError('zoom-error-order');
  } else {
    zoomError(null);
    zoomTo(from, to);
  }
});
$('zoom-all').addEventListener('click', () => {
  zoomError(null);
  zoomToAll();
});

$('save').addEventListener('click', () => {
  if (csv) {
    saveFile(csv, 'readings.csv');
  }
});

// The same lines for a spreadsheet, made when asked for, by a worker of their own: a million
// lines take a good part of a second.
$('save-spreadsheet').addEventListener('click', async () => {
  if (!csv) {
    return;
  }
  const lines = await csv.arrayBuffer();
  const maker = new Worker(workerUrl);
  maker.onmessage = (event) => {
    maker.terminate();
    if (event.data.failure) {
      say('status-spreadsheet-failed', {file: kSpreadsheetName, error: event.data.failure});
      return;
    }
    saveFile(event.data.spreadsheet, kSpreadsheetName);
  };
  maker.onerror = (event) => {
    say('status-spreadsheet-failed', {file: kSpreadsheetName, error: event.message});
  };
  maker.postMessage({spreadsheetOf: lines}, [lines]);
});

$('skip-first-day').addEventListener('change', showPeriodSummary);
for (const name of ['systolic', 'diastolic', 'pulse']) {
  $(`show-${name}`).addEventListener('change', (event) => showLine(name, event.target.checked));
}
for (const id of ['target-systolic', 'target-diastolic']) {
  $(id).addEventListener('input', () => {
    const value = (field) => (Number.isFinite($(field).valueAsNumber) ? $(field).valueAsNumber : null);
    setTargets({systolic: value('target-systolic'), diastolic: value('target-diastolic')});
  });
}
$('reading-order').addEventListener('change', changeOrder);
for (const button of document.querySelectorAll('.page-previous')) {
  button.addEventListener('click', () => turnPage(-1));
}
for (const button of document.querySelectorAll('.page-next')) {
  button.addEventListener('click', () => turnPage(1));
}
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

onLanguageChange(() => {
  if (shown) {
    writeResultWords();
  }
});
startLanguage();
