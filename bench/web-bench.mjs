// The page on a large database in headless Chromium: the time from choosing the file to the chart
// drawn, and the longest the page's own thread was busy meanwhile (how long the page could not
// answer a click). Prints one line per run and the median.
//
//   node bench/web-bench.mjs DATABASE [RUNS]     (bench/run-web-bench makes chain1m and runs it)
import {basename, resolve} from 'node:path';

import {choose, openPage, shown, startBrowser, waitForResult} from '../web/tests/browser.mjs';

const database = resolve(process.argv[2] ?? 'build-bench/data/chain1m.pdb');
const runs = Number(process.argv[3] ?? 3);

const browser = await startBrowser();
const results = [];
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
    await page.close();
  }
} finally {
  await browser.close();
}
results.sort((a, b) => a - b);
console.log(`median of ${runs}: ${results[Math.floor(runs / 2)].toFixed(0)} ms`);
