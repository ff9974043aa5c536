#!/usr/bin/env node
// What one step of the web player costs the browser's main thread: opens the
// web page of a 1920 x 1080 clip in headless Chromium with two 24-megapixel
// pictures, on two screens: a window of 1920 x 1080 at one device pixel to
// the CSS pixel, and fullscreen (entered with the F key) at two, where the
// pictures are drawn on 3840 x 2160 pixels. On each it plays three
// transitions of each of the 28 effects in real time
// under a trace and reports, per effect, the costliest and the median step. A
// step is the main-thread task that runs the player's frame callback together
// with the style, layout, paint and commit it causes; its cost is the
// thread's CPU time in that task, which other processes on a busy machine do
// not inflate (the wall time is printed beside it). A step that is costly by
// itself is costly in every transition, so the costliest step is the third
// costliest task of the three transitions; a one-off stall of the browser
// (a garbage collection, say) does not count, but the very worst task is
// printed too. Prints the worst effect per screen and the page's size
// without the clip's data. Goals: no step above 4 ms, page below 24 KB.
//
// Run by hand from the source tree, after sh tools/setup.d/playback.sh
// (its npm packages) and with ImageMagick's convert on the path:
//   node bench/web/bench_web_player.mjs [--effects 0,11,27] [--screens window,fullscreen]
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
const SCREENS = {
  window: { deviceScaleFactor: 1, fullscreen: false },
  fullscreen: { deviceScaleFactor: 2, fullscreen: true },
};
const STEP_GOAL_MS = 4;
const TRANSITIONS = 3;
// Seconds: the clip's pause, and one transition of 21 steps of 50 ms.
const PAUSE_S = 0.5;
const TRANSITION_S = 1.05;
const SIZE_GOAL_BYTES = 24 * 1024;

const { values } = parseArgs({ options: { effects: { type: 'string' }, screens: { type: 'string' } } });
const effects = values.effects ? values.effects.split(',').map(Number) : Array.from({ length: 28 }, (_, i) => i);
const screens = (values.screens ?? Object.keys(SCREENS).join(',')).split(',');

// The first picture asked for in the page's head, as a save writes it.
function preloadOf(data) {
  const first = data?.pictures.at(-1);
  if (!first) return '';
  const { src, src2x } = typeof first === 'string' ? { src: first } : first;
  const sizes = src2x ? ` imagesrcset="${src} ${data.width}w, ${src2x} ${2 * data.width}w" ` +
    `imagesizes="(max-width: ${data.width}px) 100vw, ${data.width}px"` : '';
  return `<link rel="preload" as="image" fetchpriority="high" href="${src}"${sizes}>`;
}

// The page as a save writes it: the template with style, scripts and data.
async function buildPage(data, title) {
  const read = (name) => fs.readFile(path.join(source, 'core/player/web', name), 'utf8');
  const parts = {
    '@@TITLE@@': title,
    '@@PRELOAD@@': preloadOf(data),
    '@@STYLE@@': await read('player.css'),
    '@@SCENE_SCRIPT@@': await read('scene.js'),
    '@@PLAYER_SCRIPT@@': await read('player.js'),
    '@@CLIP_DATA@@': data === null ? '' : JSON.stringify(data).replace(/</g, '\\u003c'),
  };
  return (await read('page.html')).replace(/@@(TITLE|PRELOAD|STYLE|SCENE_SCRIPT|PLAYER_SCRIPT|CLIP_DATA)@@/g,
                                           (token) => parts[token]);
}

async function makePictures(folder) {
  const pictures = [['a.jpg', 'gradient:#c03020-#2040c0'], ['b.jpg', 'gradient:#f0e040-#208040']];
  for (const [name, fill] of pictures)
    execFileSync('convert', ['-size', '6000x4000', fill, '-quality', '85', path.join(folder, name)]);
  return pictures.map(([name]) => name);
}

// The main-thread tasks of the renderer that ran a frame callback: each is one
// step of the show, with its CPU time (tdur) and wall time (dur), in us.
function frameTasks(events) {
  const main = events.find((event) => event.name === 'thread_name' && event.args.name === 'CrRendererMain');
  const onMain = events.filter((event) => event.pid === main.pid && event.tid === main.tid && event.ph === 'X');
  const tasks = onMain.filter((event) => event.name === 'ThreadControllerImpl::RunTask');
  return onMain.filter((event) => event.name === 'FireAnimationFrame').map((callback) =>
    tasks.find((task) => task.ts <= callback.ts && callback.ts + callback.dur <= task.ts + task.dur))
    .filter((task) => task !== undefined);
}

// Where the worst step's CPU time went: the traced work inside its task.
function partsOf(events, task) {
  const inside = events.filter((event) => event.pid === task.pid && event.tid === task.tid && event.ph === 'X' &&
                               event !== task && task.ts <= event.ts && event.ts + event.dur <= task.ts + task.dur &&
                               event.name !== 'FunctionCall');
  return inside.map((event) => `${event.name} ${((event.tdur ?? event.dur) / 1000).toFixed(2)}`).join(', ');
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

async function measure(browser, folder, pictures, effect, screen) {
  const data = { width: AREA.width, height: AREA.height, effect, pause: PAUSE_S, speed: 1, background: 'EEEEEE',
                 linkUrl: '', linkAlt: '', pictures };
  const file = path.join(folder, `effect-${effect}.web.html`);
  await fs.writeFile(file, await buildPage(data, `effect ${effect}`));
  const page = await browser.newPage({ viewport: AREA, deviceScaleFactor: screen.deviceScaleFactor });
  await page.goto(pathToFileURL(file).href);
  await page.waitForFunction(() => document.getElementById('status').hidden, null, { timeout: 120000 });
  if (screen.fullscreen) {
    await page.keyboard.press('f');
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 10000 });
  }
  // The pictures drawn at the size the screen asks for, before the trace.
  await page.waitForFunction(() => !document.getElementById('show').hasAttribute('data-loading'), null,
                             { timeout: 120000 });
  const backing = await page.evaluate(() => [...document.querySelectorAll('#stage canvas')]
    .map((canvas) => `${canvas.width} x ${canvas.height}`).join(', '));
  // Trace from just before the first transition until just after the last.
  await page.waitForTimeout(PAUSE_S * 1000 - 100);
  await browser.startTracing(page, { categories: ['devtools.timeline', 'toplevel'] });
  await page.waitForTimeout((TRANSITIONS * (PAUSE_S + TRANSITION_S) - PAUSE_S) * 1000 + 200);
  const trace = JSON.parse((await browser.stopTracing()).toString());
  await page.close();
  const tasks = frameTasks(trace.traceEvents ?? trace);
  const cpu = tasks.map((task) => (task.tdur ?? task.dur) / 1000);
  const worst = tasks[cpu.indexOf(Math.max(...cpu))];
  const descending = [...cpu].sort((a, b) => b - a);
  return { effect, backing, worstMs: descending[TRANSITIONS - 1], medianMs: median(cpu), stallMs: descending[0],
           worstParts: partsOf(trace.traceEvents ?? trace, worst),
           worstWallMs: Math.max(...tasks.map((task) => task.dur / 1000)), frames: tasks.length };
}

const folder = await fs.mkdtemp(path.join(os.tmpdir(), 'vellix-bench-web-'));
try {
  const pageSize = Buffer.byteLength(await buildPage(null, ''), 'utf8');
  process.stdout.write('making two 6000 x 4000 pictures...\n');
  const pictures = await makePictures(folder);
  const browser = await chromium.launch({ executablePath: process.env.VELLIX_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--no-sandbox'] });
  const worstPerScreen = [];
  try {
    for (const screenName of screens) {
      const screen = SCREENS[screenName];
      if (!screen) throw new Error(`no screen ${screenName}: ${Object.keys(SCREENS).join(', ')}`);
      const results = [];
      for (const effect of effects) {
        const result = await measure(browser, folder, pictures, effect, screen);
        results.push(result);
        process.stdout.write(`${screenName}, effect ${String(effect).padStart(2)}: worst step ` +
                             `${result.worstMs.toFixed(2)} ms, median ${result.medianMs.toFixed(2)} ms (CPU time; ` +
                             `worst task ${result.stallMs.toFixed(2)} ms, worst wall time ` +
                             `${result.worstWallMs.toFixed(2)} ms, ${result.frames} frames; drawn on ${result.backing})\n`);
      }
      worstPerScreen.push([screenName, results.reduce((a, b) => (b.worstMs > a.worstMs ? b : a))]);
    }
  } finally {
    await browser.close();
  }
  for (const [screenName, worst] of worstPerScreen) {
    process.stdout.write(`${screenName} (${worst.backing}): worst effect ${worst.effect}, ` +
                         `${worst.worstMs.toFixed(2)} ms per step (goal ${STEP_GOAL_MS} ms): ` +
                         `${worst.worstMs <= STEP_GOAL_MS ? 'met' : 'MISSED'}\n` +
                         `  its worst task held: ${worst.worstParts || 'no traced work'} (ms)\n`);
  }
  process.stdout.write(`page without clip data: ${pageSize} bytes (goal below ${SIZE_GOAL_BYTES}): ` +
                       `${pageSize < SIZE_GOAL_BYTES ? 'met' : 'MISSED'}\n`);
} finally {
  await fs.rm(folder, { recursive: true, force: true });
}
