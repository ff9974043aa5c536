#!/usr/bin/env node
// What one step of the web player costs the browser's main thread: opens the
// web page in headless Chromium at 1920 x 1080 with two 24-megapixel
// pictures, plays one transition of each of the 28 effects in real time and
// reports, per effect, the worst step (the player's frame callback plus the
// style and layout it leaves, forced right after it) and the main thread's
// busy time per step. Prints the worst effect and the page's size without
// the clip's data. Goals: no step above 4 ms, page below 24 KB.
//
// Run by hand from the source tree, after sh tools/setup.d/playback.sh
// (its npm packages) and with ImageMagick's convert on the path:
//   node bench/web/bench_web_player.mjs [--effects 0,11,27]
// or: cmake --build build --target bench_web_player
import { execFileSync } from 'node:child_process';
import { promises as fs } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const source = path.resolve(here, '../..');
const { chromium } = await import(pathToFileURL(
  path.join(source, 'tests/playback/node_modules/playwright-core/index.mjs')).href);

const AREA = { width: 1920, height: 1080 };
const STEP_GOAL_MS = 4;
const SIZE_GOAL_BYTES = 24 * 1024;

const { values } = parseArgs({ options: { effects: { type: 'string' } } });
const effects = values.effects ? values.effects.split(',').map(Number) : Array.from({ length: 28 }, (_, i) => i);

// The page as a save writes it: the template with style, script and data.
async function buildPage(data, title) {
  const read = (name) => fs.readFile(path.join(source, 'player/web', name), 'utf8');
  const parts = {
    '@@TITLE@@': title,
    '@@STYLE@@': await read('player.css'),
    '@@SCRIPT@@': await read('player.js'),
    '@@CLIP_DATA@@': data === null ? '' : JSON.stringify(data).replace(/</g, '\\u003c'),
  };
  return (await read('page.html')).replace(/@@(TITLE|STYLE|SCRIPT|CLIP_DATA)@@/g, (token) => parts[token]);
}

// Runs in the page before its script: times every frame callback together
// with the style and layout its writes cause.
function stepTimer() {
  window.__stepCosts = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const begin = performance.now();
    callback(time);
    void document.body.offsetWidth;
    window.__stepCosts.push(performance.now() - begin);
  });
}

async function makePictures(folder) {
  const pictures = [['a.jpg', 'gradient:#c03020-#2040c0'], ['b.jpg', 'gradient:#f0e040-#208040']];
  for (const [name, fill] of pictures)
    execFileSync('convert', ['-size', '6000x4000', fill, '-quality', '85', path.join(folder, name)]);
  return pictures.map(([name]) => name);
}

async function measure(browser, folder, pictures, effect) {
  const data = { width: AREA.width, height: AREA.height, effect, pause: 1, speed: 1, background: 'EEEEEE',
                 linkUrl: '', linkAlt: '', pictures };
  const file = path.join(folder, `effect-${effect}.web.html`);
  await fs.writeFile(file, await buildPage(data, `effect ${effect}`));
  const page = await browser.newPage({ viewport: AREA });
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value * 1000;
  await page.addInitScript(stepTimer);
  await page.goto(pathToFileURL(file).href);
  await page.waitForFunction(() => document.getElementById('status').hidden, null, { timeout: 120000 });
  // The pause is 1 s and the transition 21 steps of 50 ms.
  await page.waitForTimeout(900);
  const [busyBefore, countBefore] = [await busy(), await page.evaluate(() => window.__stepCosts.length)];
  await page.waitForTimeout(1150);
  const [busyAfter, costs] = [await busy(), await page.evaluate(() => window.__stepCosts)];
  await page.close();
  const frames = costs.slice(countBefore);
  return { effect, worstMs: Math.max(...frames), busyPerStepMs: (busyAfter - busyBefore) / 21, frames: frames.length };
}

const folder = await fs.mkdtemp(path.join(os.tmpdir(), 'vellix-bench-web-'));
try {
  const pageSize = Buffer.byteLength(await buildPage(null, ''), 'utf8');
  process.stdout.write('making two 6000 x 4000 pictures...\n');
  const pictures = await makePictures(folder);
  const browser = await chromium.launch({ executablePath: process.env.VELLIX_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--no-sandbox'] });
  const results = [];
  try {
    for (const effect of effects) {
      const result = await measure(browser, folder, pictures, effect);
      results.push(result);
      process.stdout.write(`effect ${String(effect).padStart(2)}: worst step ${result.worstMs.toFixed(2)} ms, ` +
                           `main thread ${result.busyPerStepMs.toFixed(2)} ms per step (${result.frames} frames)\n`);
    }
  } finally {
    await browser.close();
  }
  const worst = results.reduce((a, b) => (b.worstMs > a.worstMs ? b : a));
  process.stdout.write(`worst effect: ${worst.effect}, ${worst.worstMs.toFixed(2)} ms per step ` +
                       `(goal ${STEP_GOAL_MS} ms): ${worst.worstMs <= STEP_GOAL_MS ? 'met' : 'MISSED'}\n`);
  process.stdout.write(`page without clip data: ${pageSize} bytes (goal below ${SIZE_GOAL_BYTES}): ` +
                       `${pageSize < SIZE_GOAL_BYTES ? 'met' : 'MISSED'}\n`);
} finally {
  await fs.rm(folder, { recursive: true, force: true });
}
