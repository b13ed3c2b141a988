// The page on a large database in headless Chromium: the time from choosing the file to the chart
// drawn, and the longest the page's own thread was busy meanwhile (how long the page could not
// answer a click); then the time a zoom takes, from asking for some dates (the date fields, or
// "All dates") to the next frame painted with the chart and everything that follows the period
// redrawn. Prints one line per run and the medians.
//
//   node bench/web-bench.mjs DATABASE [RUNS]     (bench/run-web-bench makes chain1m and runs it)
import {basename, resolve} from 'node:path';

import {choose, openPage, shown, startBrowser, waitForResult} from '../web/tests/browser.mjs';

const database = resolve(process.argv[2] ?? 'build-bench/data/chain1m.pdb');
const runs = Number(process.argv[3] ?? 3);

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
// the frame after the month table, which follows on its own (where the page has one).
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
const results = [];
const zooms = new Map(kZooms.map(([name]) => [name, []]));
const zoomsWithMonths = new Map(kZooms.map(([name]) => [name, []]));
try {
  for (let run = 1; run <= runs; ++run) {
    const {page} = await openPage(browser);
    // Watches the page from outside: when the file is taken, when the chart is drawn, and the
    // longest gap between two ticks of a 10 ms timer on the page's thread.
    await page.evaluate(() => {
      const watch = {chosen: 0, drawn: 0, longestPause: 0};
      window.benchWatch = watch;
      document.getElementById('database').addEventListener('change', () => {
        watch.chosen = performance.now();
        let last = watch.chosen;
        const tick = setInterval(() => {
          const now = performance.now();
          watch.longestPause = Math.max(watch.longestPause, now - last);
          last = now;
          if (watch.drawn) {
            clearInterval(tick);
          }
        }, 10);
      }, {capture: true});
      new MutationObserver(() => {
        if (document.getElementById('chart-figure').dataset.state === 'drawn' && !watch.drawn) {
          watch.drawn = performance.now();
        }
      }).observe(document.getElementById('chart-figure'), {attributes: true});
    });
    await choose(page, database);
    await waitForResult(page, basename(database), 120000);
    const watch = await page.evaluate(() => window.benchWatch);
    const view = await shown(page);
    const ms = watch.drawn - watch.chosen;
    results.push(ms);
    console.log(`run ${run}: ${view.count} readings, chosen to chart drawn ${ms.toFixed(0)} ms, ` +
        `longest pause of the page's thread ${watch.longestPause.toFixed(0)} ms`);
    const times = [];
    for (const [name, from, to] of kZooms) {
      const {shown, withMonths} = await zoom(page, from, to);
      zooms.get(name).push(shown);
      zoomsWithMonths.get(name).push(withMonths);
      times.push(`${name} ${shown.toFixed(0)} ms (${withMonths.toFixed(0)} ms)`);
    }
    console.log(`  zoom to ${times.join(', ')}; in brackets, with the month table`);
    await page.close();
  }
} finally {
  await browser.close();
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)].toFixed(0);
console.log(`median of ${runs}: chosen to chart drawn ${median(results)} ms; zoom to ` +
    [...zooms].map(([name, values]) => `${name} ${median(values)} ms (${median(zoomsWithMonths.get(name))} ms)`)
        .join(', '));
