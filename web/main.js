// The page's thread: takes a database (chosen or dropped), hands it to a worker that runs the
// exporter, and shows what came back. It only shows; the export itself is the command's code.

// First: it replaces a language tag Intl rejects before the chart library reads it.
import {day} from './clock-time.js';
import {drawChart, fitChart, zoomTo, zoomToAll} from './chart.js';
import {fileWarning} from './file-kind.js';
import {showMessages} from './messages.js';
import {showTable} from './readings-table.js';
import {saveFile} from './save-file.js';

const $ = (id) => document.getElementById(id);

const workerUrl = URL.createObjectURL(
    new Blob([$('worker-source').textContent], {type: 'text/javascript'}));

let worker = null;
let csv = null;

function say(text) {
  $('status').textContent = text;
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
  say(`Reading ${file.name}…`);
  $('save').disabled = true;
  // The file is read here and its bytes handed over: some engines (WebKit) cannot read a File
  // inside a worker made from a blob when the page is opened from the file system.
  let bytes;
  try {
    bytes = await file.arrayBuffer();
  } catch (error) {
    if (number === taken) {
      say(`${file.name} could not be read: ${error.message}. Try choosing it again, or copy it ` +
          'to a folder on this computer first.');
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
      say(`The exporter could not run: ${event.data.failure}`);
      return;
    }
    show(file.name, event.data);
  };
  worker.onerror = (event) => {
    say(`The exporter could not run: ${event.message}`);
  };
  worker.postMessage({name: file.name, bytes}, [bytes]);
}

function show(name, result) {
  csv = result.csv;
  $('result').hidden = false;
  $('file-name').textContent = name;
  $('database-name').textContent = result.header.name !== '' ? result.header.name : 'none stored';
  const warning = fileWarning(result.header, result.series);
  $('warning').textContent = warning;
  $('warning').hidden = warning === '';
  $('reading-count').textContent = result.count.toLocaleString('en-US');
  $('date-range').textContent =
      result.count > 0 ? `${day(result.first)} to ${day(result.last)}` : 'none';
  const outcome = showMessages(result);
  $('save').disabled = result.count === 0;
  $('save-note').textContent = result.count === 0 ? 'Nothing to save: the file gave no readings.' : '';
  showTable(result);
  drawChart(result);
  say(`${name}: ${outcome}`);
}

$('zoom').addEventListener('submit', (event) => {
  event.preventDefault();
  const from = $('zoom-from').valueAsNumber / 1000;
  const to = $('zoom-to').valueAsNumber / 1000 + 24 * 3600;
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
