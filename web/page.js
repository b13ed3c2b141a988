// The page's thread: takes a database (chosen or dropped), hands it to a worker that runs the
// exporter, and shows what came back. It only shows; the export itself is the command's code.
/* global uPlot */

// The exit statuses as the README's table explains them.
const kStatusMeanings = new Map([
  [0, 'every reading of the database was exported'],
  [1, 'wrong number of arguments (exactly one, the database path, is needed)'],
  [2, 'the file cannot be opened'],
  [3, 'the file cannot be read, or it is damaged'],
  [4, 'a reading\'s date is before 1970 and cannot be converted; the other readings are exported'],
  [5, 'standard output could not be written: the CSV is incomplete'],
]);

const $ = (id) => document.getElementById(id);

const workerUrl = URL.createObjectURL(
    new Blob([$('worker-source').textContent], {type: 'text/javascript'}));

let worker = null;
let csv = null;
let chart = null;
let shown = null;  // the series of the database shown

function say(text) {
  $('status').textContent = text;
}

// The handheld's clock time is kept as if it were UTC, and shown in UTC: 8:05 stays 8:05
// wherever the browser is.
const inClockTime = (seconds) => uPlot.tzDate(new Date(seconds * 1000), 'Etc/UTC');
const formatDay = uPlot.fmtDate('{M}/{D}/{YYYY}');
const formatMoment = uPlot.fmtDate('{M}/{D}/{YYYY} {H}:{mm}');
const day = (seconds) => formatDay(inClockTime(seconds));
const isoDay = (seconds) => new Date(seconds * 1000).toISOString().slice(0, 10);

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
  shown = result.series;
  $('result').hidden = false;
  $('file-name').textContent = name;
  $('reading-count').textContent = result.count.toLocaleString('en-US');
  $('date-range').textContent =
      result.count > 0 ? `${day(result.first)} to ${day(result.last)}` : 'none';
  const meaning = kStatusMeanings.get(result.status) ?? 'an unknown status';
  $('outcome').textContent = `status ${result.status}: ${meaning}`;
  $('problem').hidden = result.status === 0 && result.messages === '';
  $('messages').textContent = result.messages;
  $('save').disabled = false;
  showTable(result);
  drawChart(result);
  say(result.status === 0 ?
          `${name}: ${result.count.toLocaleString('en-US')} readings exported.` :
          `${name}: ${meaning} (status ${result.status}); ` +
              `${result.count.toLocaleString('en-US')} readings exported.`);
}

function showTable(result) {
  const body = document.createElement('tbody');
  for (const line of result.firstLines) {
    const row = body.insertRow();
    for (const field of line.split(',')) {
      row.insertCell().textContent = field;
    }
  }
  $('readings').tBodies[0].replaceWith(body);
  $('readings-caption').textContent = result.firstLines.length < result.count ?
      `The first ${result.firstLines.length} of ${result.count.toLocaleString('en-US')} ` +
          'readings, in the order they are stored' :
      `All ${result.count} readings, in the order they are stored`;
}

function chartSize() {
  const width = $('chart').clientWidth || 600;
  return {width, height: Math.max(220, Math.min(400, Math.round(width * 0.5)))};
}

function drawChart(result) {
  if (chart) {
    chart.destroy();
    chart = null;
  }
  const figure = $('chart-figure');
  figure.hidden = result.count === 0;
  figure.dataset.state = 'drawing';
  if (result.count === 0) {
    return;
  }
  $('zoom-from').value = isoDay(result.first);
  $('zoom-to').value = isoDay(result.last);
  const colour = (name) => getComputedStyle(document.body).getPropertyValue(name).trim();
  const line = (label, stroke) => ({label, stroke: colour(stroke), width: 1.5, spanGaps: false});
  const axis = {stroke: colour('--text'), grid: {stroke: colour('--grid')}, ticks: {stroke: colour('--grid')}};
  chart = new uPlot({
    ...chartSize(),
    tzDate: inClockTime,
    scales: {x: {time: true}},
    series: [
      {label: 'Time', value: (u, seconds) => seconds == null ? '' : formatMoment(inClockTime(seconds))},
      line('Systolic', '--systolic'),
      line('Diastolic', '--diastolic'),
      line('Pulse', '--pulse'),
    ],
    axes: [axis, {...axis, label: 'mmHg, beats per minute', labelSize: 24, labelFont: '12px system-ui, sans-serif'}],
    hooks: {
      setScale: [(u, key) => {
        if (key === 'x') {
          const {min, max} = u.scales.x;
          $('chart-range').textContent = `Showing ${formatMoment(inClockTime(min))} to ${formatMoment(inClockTime(max))}`;
        }
      }],
      draw: [(u) => {
        figure.dataset.state = 'drawn';
        figure.dataset.points = u.data.slice(1).map((values) => values.length).join(',');
      }],
    },
  }, result.series, $('chart'));
}

function zoomTo(from, to) {
  if (!chart || !shown) {
    return;
  }
  chart.setScale('x', {min: from, max: to});
}

$('zoom').addEventListener('submit', (event) => {
  event.preventDefault();
  const from = $('zoom-from').valueAsNumber / 1000;
  const to = $('zoom-to').valueAsNumber / 1000 + 24 * 3600;
  if (Number.isFinite(from) && Number.isFinite(to) && from < to) {
    zoomTo(from, to);
  }
});
$('zoom-all').addEventListener('click', () => {
  if (shown) {
    const times = shown[0];
    zoomTo(times[0], times[times.length - 1]);
  }
});

$('save').addEventListener('click', () => {
  if (!csv) {
    return;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(csv);
  link.download = 'readings.csv';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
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

window.addEventListener('resize', () => {
  if (chart) {
    chart.setSize(chartSize());
  }
});
