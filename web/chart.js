// The chart of the readings over time (uPlot), with its zoom.
import uPlot from 'uplot';

import {axisLabels, axisTicks, isoDay, moment} from './clock-time.js';

const $ = (id) => document.getElementById(id);

let chart = null;
let shown = null;  // the series of the database shown
let drawing = 0;  // the number of the chart to draw: a newer one drops any still waiting

function chartSize() {
  const width = $('chart').clientWidth || 600;
  return {width, height: Math.max(220, Math.min(400, Math.round(width * 0.5)))};
}

// Draws the chart of `result` once the rest of the result is on screen, in a task of its own: with
// a million readings drawing takes the longest of all the page does, and apart neither holds the
// page as long as both together.
export function drawChart(result) {
  if (chart) {
    chart.destroy();
    chart = null;
  }
  shown = result.series;
  const figure = $('chart-figure');
  figure.hidden = result.count === 0;
  figure.dataset.state = 'drawing';
  const mine = ++drawing;
  if (result.count === 0) {
    return;
  }
  $('zoom-from').value = isoDay(result.first);
  $('zoom-to').value = isoDay(result.last);
  requestAnimationFrame(() => setTimeout(() => {
    if (mine === drawing) {
      draw(result, figure);
    }
  }));
}

function draw(result, figure) {
  const colour = (name) => getComputedStyle(document.body).getPropertyValue(name).trim();
  const line = (label, stroke) => ({label, stroke: colour(stroke), width: 1.5, spanGaps: false});
  const axis = {stroke: colour('--text'), grid: {stroke: colour('--grid')}, ticks: {stroke: colour('--grid')}};
  chart = new uPlot({
    ...chartSize(),
    scales: {x: {time: true}},
    series: [
      {label: 'Time', value: (u, seconds) => seconds == null ? '' : moment(seconds)},
      line('Systolic', '--systolic'),
      line('Diastolic', '--diastolic'),
      line('Pulse', '--pulse'),
    ],
    // The time axis in clock time, ticks and labels alike (see clock-time.js).
    axes: [{
      ...axis,
      splits: (u, axisIndex, min, max, step) => axisTicks(min, max, step),
      values: (u, ticks, axisIndex, space, step) => axisLabels(ticks, step),
    }, {...axis, label: 'mmHg, beats per minute', labelSize: 24, labelFont: '12px system-ui, sans-serif'}],
    hooks: {
      setScale: [(u, key) => {
        if (key === 'x') {
          const {min, max} = u.scales.x;
          $('chart-range').textContent = `Showing ${moment(min)} to ${moment(max)}`;
        }
      }],
      draw: [(u) => {
        figure.dataset.state = 'drawn';
        figure.dataset.points = u.data.slice(1).map((values) => values.length).join(',');
      }],
    },
  }, result.series, $('chart'));
}

export function zoomTo(from, to) {
  if (!chart || !shown) {
    return;
  }
  chart.setScale('x', {min: from, max: to});
}

export function zoomToAll() {
  if (shown) {
    const times = shown[0];
    zoomTo(times[0], times[times.length - 1]);
  }
}

export function fitChart() {
  if (chart) {
    chart.setSize(chartSize());
  }
}
