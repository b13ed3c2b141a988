// Makes the page: web/index.html with its styles, the page's modules bundled from web/main.js
// with the chart library (esbuild), and the worker (emscripten's glue, the exporter module in
// base64, web/worker.js) inlined, so that the one file works from the file system, from any web
// host and offline.
//
//   node web/build-page.mjs GLUE.js MODULE.wasm OUTPUT.html
import {readFileSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {build} from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));
const [glue, module, output] = process.argv.slice(2);
if (!output) {
  console.error('usage: node web/build-page.mjs GLUE.js MODULE.wasm OUTPUT.html');
  process.exit(2);
}

const read = (path) => readFileSync(path, 'utf8');
const uplot = join(here, 'node_modules', 'uplot', 'dist');
const worker = [
  read(glue),
  `var exporterWasmBase64 = '${readFileSync(module).toString('base64')}';`,
  read(join(here, 'worker.js')),
].join('\n');
// The page's modules as one script. The same sources give the same bytes.
const bundle = await build({
  entryPoints: [join(here, 'main.js')],
  bundle: true,
  format: 'esm',
  minify: true,
  legalComments: 'inline',
  write: false,
  logLevel: 'error',
});
const pieces = new Map([
  ['style.css', read(join(here, 'style.css'))],
  ['uplot.css', read(join(uplot, 'uPlot.min.css'))],
  ['worker', worker],
  ['main.js', bundle.outputFiles[0].text.trimEnd()],
]);

let page = read(join(here, 'index.html'));
for (const [name, text] of pieces) {
  // Inside a script or style element only its own end tag would end it early.
  if (/<\/(script|style)/i.test(text)) {
    console.error(`build-page: ${name} holds an end tag and cannot be inlined`);
    process.exit(1);
  }
  const marker = `/*INLINE:${name}*/`;
  if (!page.includes(marker)) {
    console.error(`build-page: index.html has no place for ${name}`);
    process.exit(1);
  }
  page = page.replace(marker, () => text);
}
writeFileSync(output, page);
