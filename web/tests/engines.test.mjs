// The sample in the other engines people open the page in, from file:// as they open it, chosen
// through the page's own file input: Firefox ESR (puppeteer over WebDriver BiDi) and WebKitGTK,
// the engine of Safari (MiniBrowser under WebKitWebDriver, on a virtual display). Chromium's
// cases are in page.test.mjs.
//
//   node --test web/tests/engines.test.mjs    (after scripts/build-web)
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {examples, pageUrl, pageView, resultShown, saveCsv, startFirefox} from './browser.mjs';
import {startWebKit} from './webkit.mjs';

// In the page: the export of `fileName` is shown, or the page has said that it could not run it.
// Made here with resultShown inside, so that it travels to the page as one function.
const settled = new Function('fileName', `const shown = ${resultShown};
  return shown(fileName) || /could not/.test(document.getElementById('status').textContent);`);

// The check, the same in every engine: `drive` does each step in the engine's own way.
async function checkSample(drive) {
  const expected = readFileSync(join(examples, 'sample.csv'));
  assert.equal(await drive.status(), 'No database chosen yet.', 'the page did not start');
  await drive.choose(join(examples, 'sample.pdb'));
  await drive.settle('sample.pdb');
  const view = await drive.view();
  assert.equal(view.count, '67', `the page says: ${view.status}`);
  assert.equal(view.points, '67,67,67');
  assert.equal(view.databaseName, 'Vellorin BP Log');
  assert.equal(view.warning, '');
  assert.deepEqual(view.rows, expected.toString().trimEnd().split('\n'));
  const saved = await drive.save();
  assert.ok(saved.equals(expected), 'readings.csv differs from sample.csv');
}

test('Firefox ESR: the sample is exported, charted and saved byte for byte', async () => {
  const downloads = mkdtempSync(join(tmpdir(), 'vellorin-firefox-downloads-'));
  const browser = await startFirefox(downloads);
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(pageUrl, {waitUntil: 'load'});
    await checkSample({
      status: () => page.$eval('#status', (status) => status.textContent),
      choose: async (path) => (await page.$('#database')).uploadFile(path),
      settle: (name) => page.waitForFunction(settled, {timeout: 60000, polling: 50}, name),
      view: () => page.evaluate(pageView),
      save: () => saveCsv(page, downloads),
    });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    rmSync(downloads, {recursive: true, force: true});
  }
});

test('WebKitGTK: the sample is exported, charted and saved byte for byte', async () => {
  const home = mkdtempSync(join(tmpdir(), 'vellorin-webkit-home-'));
  const session = await startWebKit(home);
  try {
    await session.goto(pageUrl);
    await checkSample({
      status: () => session.execute(() => document.getElementById('status').textContent),
      choose: async (path) => session.sendKeys(await session.find('#database'), path),
      settle: (name) => session.waitFor(settled, [name], 60000),
      view: () => session.execute(pageView),
      // MiniBrowser saves into the home folder.
      save: async () => {
        const button = await session.find('#save');
        return saveCsv(null, home, () => session.click(button));
      },
    });
  } finally {
    await session.close();
    rmSync(home, {recursive: true, force: true});
  }
});
