// Writes a file of random bytes, the same bytes every time (xorshift32 from a fixed seed): what
// the page makes of a file that is no database at all.
//
//   node bench/random-file.mjs PATH MEGABYTES
import {writeFileSync} from 'node:fs';

const [path, megabytes] = process.argv.slice(2);
const words = new Uint32Array(Number(megabytes) * 1024 * 1024 / 4);
let state = 2463534242;
for (let i = 0; i < words.length; ++i) {
  state ^= state << 13;
  state ^= state >>> 17;
  state ^= state << 5;
  words[i] = state >>> 0;
}
writeFileSync(path, new Uint8Array(words.buffer));
