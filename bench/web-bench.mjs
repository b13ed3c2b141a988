// The page on a large database in headless Chromium: the time from choosing the file to the
// result shown (and its chart drawn, when it has readings), the longest the page's own thread was
// busy from the choice until a second after (how long the page could not answer a click: the
// longest frame Chromium reports (its tasks, style, layout and paint), and the longest gap between ticks of a 10 ms timer, which also
// spans tasks that follow each other at once), and how much the page then shows: the lines of
// messages in view and the page's height; then, when the file has readings, the time a zoom
// takes, from asking for some dates (the date fields, or "All dates") to the next frame painted
// with the summary and the chart redrawn, and to the one with the month table, which follows on
// its own. Prints one line per run and the medians.
//
//   node bench/web-bench.mjs DATABASE [RUNS]     (bench/run-web-bench makes the databases)
import {basename, resolve} from 'node:path';

import {choose, openPage, startBrowser, waitForResult} from '../web/tests/browser.mjs';

const database = resolve(process.argv[2] ?? 'build-bench/data/chain1m.pdb');
const runs = Number(process.argv[3] ?? 3);
const kWatchAfter = 1000;  // ms of watching after the result is shown: its layout comes later

// Periods of chain1m (readings from 1998 to early 2038) to zoom to: [name, from, to]; no dates
// means the "All dates" button.
const kZooms = [
  ['a month', '2010-03-01', '2010-03-31'],
  ['a year', '2010-01-01', '2010-12-31'],
  ['thirty years', '2000-01-01', '2029-12-31'],
  ['all dates'],
];

// Asks the page for the dates and returns the milliseconds until the frame after the work (a
// timer set in the first animation frame after it runs once that frame is painted), and until
// the frame after the month table (where the page has one).
function zoom(page, from, to) {
  return page.evaluate((from, to) => new Promise((done) => {
    const start = performance.now();
    const afterFrame = (then) => requestAnimationFrame(() => setTimeout(() => then(performance.now() - start), 0));
    const months = document.getElementById('months');
    if (from) {
      document.getElementById('zoom-from').value = from;
      document.getElementById('zoom-to').value = to;
      document.getElementById('zoom').requestSubmit();
    } else {
      document.getElementById('zoom-all').click();
    }
    afterFrame((shown) => {
      const waitForMonths = () => {
        if (!months || months.dataset.state === 'shown') {
          afterFrame((withMonths) => done({shown, withMonths}));
        } else {
          setTimeout(waitForMonths, 0);
        }
      };
      waitForMonths();
    });
  }), from, to);
}

const browser = await startBrowser();
const times = [];
const pauses = [];
const tasks = [];
const zooms = new Map(kZooms.map(([name]) => [name, []]));
const zoomsWithMonths = new Map(kZooms.map(([name]) => [name, []]));
try {
  for (let run = 1; run <= runs; ++run) {
    const {page} = await openPage(browser);
    // Watches the page from outside: when the file is taken, when the result is shown, and the
    // longest gap between two ticks of a 10 ms timer on the page's thread.
    await page.evaluate((watchAfter) => {
      const watch = {chosen: 0, done: 0, longestPause: 0, longestTask: 0, finished: false};
      window.benchWatch = watch;
      // Chromium's own account of each frame that held the thread for more than 50 ms: its
      // tasks, and the style, layout and paint that followed.
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          if (watch.chosen && entry.startTime >= watch.chosen) {
            watch.longestTask = Math.max(watch.longestTask, entry.duration);
          }
        }
      }).observe({type: 'long-animation-frame'});
      const isDone = () => {
        const figure = document.getElementById('chart-figure');
        return !document.getElementById('result').hidden &&
            (figure.hidden || figure.dataset.state === 'drawn');
      };
      document.getElementById('database').addEventListener('change', () => {
        watch.chosen = performance.now();
        let last = watch.chosen;
        const tick = setInterval(() => {
          const now = performance.now();
          watch.longestPause = Math.max(watch.longestPause, now - last);
          last = now;
          if (!watch.done && isDone()) {
            watch.done = now;
          }
          if (watch.done && now - watch.done > watchAfter) {
            clearInterval(tick);
            watch.finished = true;
          }
        }, 10);
      }, {capture: true});
      new MutationObserver(() => {
        if (!watch.done && isDone()) {
          watch.done = performance.now();
        }
      }).observe(document.body, {attributes: true, subtree: true});
    }, kWatchAfter);
    await choose(page, database);
    await waitForResult(page, basename(database), 180000);
    await page.waitForFunction(() => window.benchWatch.finished, {timeout: 60000, polling: 50});
    const watch = await page.evaluate(() => window.benchWatch);
    const seen = await page.evaluate(() => {
      // The text of the messages in view (a closed disclosure hides its text from innerText).
      const problem = document.getElementById('problem');
      const text = problem.hidden ? '' : problem.innerText.trimEnd();
      return {
        count: document.getElementById('reading-count').textContent,
        lines: text === '' ? 0 : text.split('\n').length,
        height: document.documentElement.scrollHeight,
        saveAt: Math.round(document.getElementById('save').getBoundingClientRect().top + window.scrollY),
      };
    });
    const ms = watch.done - watch.chosen;
    times.push(ms);
    pauses.push(watch.longestPause);
    tasks.push(watch.longestTask);
    console.log(`run ${run}: ${seen.count} readings, chosen to shown ${ms.toFixed(0)} ms, ` +
        `longest frame ${watch.longestTask.toFixed(0)} ms, longest timer gap ${watch.longestPause.toFixed(0)} ms, ` +
        `${seen.lines} lines of messages in view, page ${seen.height} px high, Save at ${seen.saveAt} px`);
    if (seen.count !== '0') {
      const zoomed = [];
      for (const [name, from, to] of kZooms) {
        const {shown, withMonths} = await zoom(page, from, to);
        zooms.get(name).push(shown);
        zoomsWithMonths.get(name).push(withMonths);
        zoomed.push(`${name} ${shown.toFixed(0)} ms (${withMonths.toFixed(0)} ms)`);
      }
      console.log(`  zoom to ${zoomed.join(', ')}; in brackets, with the month table`);
    }
    await page.close();
  }
} finally {
  await browser.close();
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)].toFixed(0);
console.log(`${basename(database)}, median of ${runs}: chosen to shown ${median(times)} ms, ` +
    `longest frame ${median(tasks)} ms, longest timer gap ${median(pauses)} ms`);
if (zooms.get('all dates').length > 0) {
  console.log('  zoom to ' + [...zooms].map(([name, values]) =>
    `${name} ${median(values)} ms (${median(zoomsWithMonths.get(name))} ms)`).join(', '));
}
