// The page's thread: takes a database (chosen or dropped), hands it to a worker that runs the
// exporter, and shows what came back. It only shows; the export itself is the command's code.
import {day} from './clock-time.js';
import {drawChart, fitChart, zoomTo, zoomToAll} from './chart.js';
import {showOutcome} from './messages.js';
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

function takeFile(file) {
  if (!file) {
    return;
  }
  if (worker) {
    worker.terminate();
  }
  say(`Reading ${file.name}…`);
  $('save').disabled = true;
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
  showTable(result);
  drawChart(result);
  say(summary);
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
