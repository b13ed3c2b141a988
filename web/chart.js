// The chart of the readings over time (uPlot), with its zoom.
import uPlot from 'uplot';

import {inClockTime, isoDay, moment} from './clock-time.js';

const $ = (id) => document.getElementById(id);

let chart = null;
let shown = null;  // the series of the database shown

function chartSize() {
  const width = $('chart').clientWidth || 600;
  return {width, height: Math.max(220, Math.min(400, Math.round(width * 0.5)))};
}

export function drawChart(result) {
  if (chart) {
    chart.destroy();
    chart = null;
  }
  shown = result.series;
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
      {label: 'Time', value: (u, seconds) => seconds == null ? '' : moment(seconds)},
      line('Systolic', '--systolic'),
      line('Diastolic', '--diastolic'),
      line('Pulse', '--pulse'),
    ],
    axes: [axis, {...axis, label: 'mmHg, beats per minute', labelSize: 24, labelFont: '12px system-ui, sans-serif'}],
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
