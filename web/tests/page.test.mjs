// The page in a real browser (Debian's headless Chromium), loaded from file:// as a user opens it,
// compared with what the command prints for the same database.
//
//   node --test web/tests/    (after scripts/build-web)
//
// VELLORIN_PAGE and VELLORIN_COMMAND choose the page and the command to compare with (by default
// those of build-web/); VELLORIN_SCREENSHOT, when set, is where the sample's screenshot goes.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {choose, examples, openPage, pageUrl, root, saveCsv, shown, startBrowser, waitForResult} from './browser.mjs';
import {palmDatabase} from './palm-database.mjs';

const commandWords = (process.env.VELLORIN_COMMAND ??
    `node ${join(root, 'build-web', 'vellorin-export.js')}`).split(' ');

// The command on `path`, run in the file's folder with the file's name, as the page runs it.
function runCommand(folder, name, {mergeStreams = false} = {}) {
  const words = mergeStreams ? ['sh', '-c', `exec "$@" 2>&1`, 'sh', ...commandWords, name] :
                               [...commandWords, name];
  const run = spawnSync(words[0], words.slice(1), {cwd: folder});
  return {status: run.status, out: run.stdout.toString('latin1'), err: run.stderr.toString('latin1')};
}

const isReadingLine = (line) => /^[0-9]/.test(line);

// What the command prints on `name` in `folder`: the reading lines, and the other lines of both
// streams in the order it wrote them.
function commandResult(folder, name) {
  const run = runCommand(folder, name);
  const merged = runCommand(folder, name, {mergeStreams: true});
  const lines = (text) => text.split(/(?<=\n)/).filter((line) => line !== '');
  return {
    status: run.status,
    csv: lines(run.out).filter(isReadingLine).join(''),
    messages: lines(merged.out).filter((line) => !isReadingLine(line)).join(''),
    readings: lines(run.out).filter(isReadingLine).length,
  };
}

let browser;
let folder;
before(async () => {
  browser = await startBrowser();
  folder = mkdtempSync(join(tmpdir(), 'vellorin-page-test-'));
});
after(async () => {
  await browser?.close();
  rmSync(folder, {recursive: true, force: true});
});

describe('the sample database', () => {
  test('is saved byte for byte as the command writes it, counted, dated and charted', async () => {
    const {page, errors, downloads} = await openPage(browser);
    await choose(page, join(examples, 'sample.pdb'));
    await waitForResult(page, 'sample.pdb');
    const view = await shown(page);
    assert.equal(view.count, '67');
    assert.equal(view.dates, '3/3/2003 to 3/30/2003');
    assert.equal(view.outcome, 'status 0: every reading of the database was exported');
    assert.equal(view.messages, '');
    assert.equal(view.points, '67,67,67');
    const expected = readFileSync(join(examples, 'sample.csv'));
    assert.deepEqual(view.rows, expected.toString().trimEnd().split('\n'));
    assert.ok((await saveCsv(page, downloads)).equals(expected), 'readings.csv differs from sample.csv');
    if (process.env.VELLORIN_SCREENSHOT) {
      // From the top of the page to the end of the chart.
      const chartEnd = await page.$eval('#chart', (chart) => chart.getBoundingClientRect().bottom + window.scrollY);
      await page.screenshot({path: process.env.VELLORIN_SCREENSHOT,
        clip: {x: 0, y: 0, width: 1000, height: Math.ceil(chartEnd) + 16}, captureBeyondViewport: true});
    }
    assert.deepEqual(errors, []);
    await page.close();
    rmSync(downloads, {recursive: true, force: true});
  });
});

describe('damaged and foreign files', () => {
  const sample = readFileSync(join(examples, 'sample.pdb'));
  const loop = palmDatabase([[2003, 5, 17, 7, 5]]);
  loop.writeUInt32BE(72, 72);  // the list leads back to itself
  const cases = [
    {name: 'cut-short.pdb', bytes: sample.subarray(0, 300)},
    {name: 'loop.pdb', bytes: loop},
    {name: 'before-1970.pdb', bytes: palmDatabase([[1965, 4, 1, 9, 30], [2003, 6, 1, 8, 0]])},
    // Messages of both streams, in the order written: the stamp's, then the headline and its detail.
    {name: 'before-1970-cut.pdb', bytes: palmDatabase([[1965, 4, 1, 9, 30], [2003, 6, 1, 8, 0], [2003, 6, 2, 8, 0]]).subarray(0, -6)},
    {name: 'empty.pdb', bytes: Buffer.alloc(0)},
    {name: 'notes.txt', bytes: Buffer.from('Blood pressure, morning and evening\n120/80 72\n')},
  ];
  for (const c of cases) {
    test(`${c.name}: the status and the command's messages are shown, only its reading lines saved`,
        async () => {
          writeFileSync(join(folder, c.name), c.bytes);
          const expected = commandResult(folder, c.name);
          assert.notEqual(expected.status, 0, 'the fixture is not damaged');
          assert.notEqual(expected.messages, '', 'the command printed no message');

          const {page, errors, downloads} = await openPage(browser);
          await choose(page, join(folder, c.name));
          await waitForResult(page, c.name);
          const view = await shown(page);
          assert.match(view.outcome, new RegExp(`^status ${expected.status}: `));
          assert.match(view.status, new RegExp(`\\(status ${expected.status}\\)`));
          assert.equal(view.messages, expected.messages);
          assert.equal(view.count, String(expected.readings));
          assert.equal(view.points, expected.readings > 0 ? Array(3).fill(expected.readings).join(',') : '');
          assert.equal((await saveCsv(page, downloads)).toString('latin1'), expected.csv);
          assert.deepEqual(errors, []);
          await page.close();
          rmSync(downloads, {recursive: true, force: true});
        });
  }
});

test('the page makes no network request but for itself, and may not connect anywhere', async () => {
  const {page, requests, downloads} = await openPage(browser);
  await choose(page, join(examples, 'sample.pdb'));
  await waitForResult(page, 'sample.pdb');
  await saveCsv(page, downloads);
  // The worker's blob and the browser's own data: images (the date fields' icons) are not fetched.
  const fetched = requests.filter((url) => !/^(blob|data):/.test(url));
  assert.deepEqual(fetched, [pageUrl]);
  const blocked = await page.evaluate(() => new Promise((done) => {
    document.addEventListener('securitypolicyviolation',
        (event) => done(event.effectiveDirective), {once: true});
    // Loopback: were the policy ever lost, the attempt would still leave no trace outside.
    fetch('http://127.0.0.1:9/').catch(() => {});
  }));
  assert.equal(blocked, 'connect-src');
  await page.close();
  rmSync(downloads, {recursive: true, force: true});
});

test('a reading taken at 8:05 shows 8:05 in every time zone', async () => {
  const name = 'morning.pdb';
  writeFileSync(join(folder, name), palmDatabase([[2000, 3, 7, 7, 5], [2000, 3, 7, 8, 5], [2000, 3, 7, 9, 5]]));
  for (const timezone of ['America/New_York', 'Asia/Tokyo']) {
    const {page, downloads} = await openPage(browser, {timezone});
    assert.equal(await page.evaluate(() => Intl.DateTimeFormat().resolvedOptions().timeZone), timezone);
    await choose(page, join(folder, name));
    await waitForResult(page, name);
    const view = await shown(page);
    assert.equal(view.dates, '3/7/2000 to 3/7/2000', timezone);
    assert.deepEqual(view.rows[1], '3/7/2000,8:05,120,80,72', timezone);
    // The cursor on the middle of the chart picks the middle reading; the legend names its time.
    const over = await page.$('#chart .u-over');
    await over.scrollIntoView();
    const plot = await over.boundingBox();
    await page.mouse.move(plot.x + plot.width / 2, plot.y + plot.height / 2);
    const legend = await page.waitForFunction(() => {
      const cell = document.querySelector('#chart .u-legend .u-series:first-child .u-value');
      return cell.textContent !== '' && cell.textContent;
    }, {timeout: 5000});
    assert.equal(await legend.jsonValue(), '3/7/2000 8:05', timezone);
    await page.close();
    rmSync(downloads, {recursive: true, force: true});
  }
});

test('a database dropped on the page is taken as if chosen', async () => {
  const {page, downloads} = await openPage(browser);
  const bytes = [...readFileSync(join(examples, 'sample.pdb'))];
  await page.evaluate((content) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(content)], 'sample.pdb'));
    document.querySelector('main').dispatchEvent(
        new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
  }, bytes);
  await waitForResult(page, 'sample.pdb');
  assert.equal((await shown(page)).count, '67');
  assert.ok((await saveCsv(page, downloads)).equals(readFileSync(join(examples, 'sample.csv'))));
  await page.close();
  rmSync(downloads, {recursive: true, force: true});
});

test('the page can be used with the keyboard alone', async () => {
  const {page, downloads} = await openPage(browser);
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'database');
  // Chromium takes the chooser over only once asked to; Enter opens it on the focused input.
  const choosing = page.waitForFileChooser();
  await page.evaluate(() => new Promise(requestAnimationFrame));
  await page.keyboard.press('Enter');
  const chooser = await choosing;
  await chooser.accept([join(examples, 'sample.pdb')]);
  await waitForResult(page, 'sample.pdb');
  let tabs = 0;
  while (await focused() !== 'save' && tabs++ < 10) {
    await page.keyboard.press('Tab');
  }
  assert.equal(await focused(), 'save');
  const saved = await saveCsv(page, downloads, () => page.keyboard.press('Enter'));
  assert.ok(saved.equals(readFileSync(join(examples, 'sample.csv'))));
  // The dates to show are typed in and applied from the keyboard too.
  while (await focused() !== 'zoom-from' && tabs++ < 20) {
    await page.keyboard.press('Tab');
  }
  assert.equal(await focused(), 'zoom-from');
  // Tab steps through a date field's month, day and year before it leaves the field.
  const tabTo = async (id) => {
    for (let i = 0; i < 4 && await focused() !== id; ++i) {
      await page.keyboard.press('Tab');
    }
    assert.equal(await focused(), id);
  };
  await page.keyboard.type('03102003');
  await tabTo('zoom-to');
  await page.keyboard.type('03152003');
  await tabTo('BUTTON');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#chart-range', (p) => p.textContent),
      'Showing 3/10/2003 0:00 to 3/15/2003 23:59');
  await page.close();
  rmSync(downloads, {recursive: true, force: true});
});
