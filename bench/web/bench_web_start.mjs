#!/usr/bin/env node
// How soon the web page shows its first picture on a slow link: a 640 x 480
// clip of thirty photographs, each with its copies of the show's size and of
// twice it, served over http://127.0.0.1 to headless Chromium at two device
// pixels to the CSS pixel, through Chromium's network emulation at 20 Mbit/s
// and 40 ms. The reference, measured in the same run on the same link, is
// the time to transfer the page and then the first picture's copy of twice
// the size. Goal: the first picture shows within 1.5 times the reference.
// Prints the median of a few runs of each, and their ratio beside the goal.
//
// Run by hand from the source tree, after sh tools/setup.d/playback.sh
// (its npm packages) and with ImageMagick's convert on the path:
//   node bench/web/bench_web_start.mjs [--runs 5]
// or: cmake --build build --target bench_web_start
import { execFileSync } from 'node:child_process';
import { promises as fs } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const source = path.resolve(here, '../..');
const playback = path.join(source, 'tests/playback');
const { chromium } = await import(pathToFileURL(path.join(playback, 'node_modules/playwright-core/index.mjs')).href);
const { startStaticServer } = await import(pathToFileURL(path.join(playback, 'harness/static_server.mjs')).href);

const AREA = { width: 640, height: 480 };
const PICTURES = 30;
const LINK = { kbitPerSecond: 20000, latencyMs: 40 };
const GOAL_RATIO = 1.5;

const { values } = parseArgs({ options: { runs: { type: 'string' } } });
const runs = Number(values.runs ?? 5);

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
    '@@CLIP_DATA@@': JSON.stringify(data).replace(/</g, '\\u003c'),
  };
  return (await read('page.html')).replace(/@@(TITLE|PRELOAD|STYLE|SCENE_SCRIPT|PLAYER_SCRIPT|CLIP_DATA)@@/g,
                                           (token) => parts[token]);
}

// Three photograph-like pictures (fractal plasma compresses like a photo),
// each at both sizes, copied under thirty names so that no two share a URL.
async function makePictures(folder) {
  const pictures = [];
  for (let index = 0; index < PICTURES; ++index) {
    const [one, two] = [`p${index}.jpg`, `p${index}@2x.jpg`];
    if (index < 3) {
      for (const [name, scale] of [[one, 1], [two, 2]]) {
        execFileSync('convert', ['-seed', String(index + 1), '-size', `${AREA.width * scale}x${AREA.height * scale}`,
                                 'plasma:fractal', '-quality', '85', '-interlace', 'JPEG', path.join(folder, name)]);
      }
    } else {
      await fs.copyFile(path.join(folder, `p${index % 3}.jpg`), path.join(folder, one));
      await fs.copyFile(path.join(folder, `p${index % 3}@2x.jpg`), path.join(folder, two));
    }
    pictures.push({ src: one, src2x: two });
  }
  return pictures;
}

// Runs in the page before its own script: when the status line went away,
// that is when the show started on its first picture.
function startHook() {
  new MutationObserver(() => {
    if (document.getElementById('status')?.hidden && window.__vellixStarted === undefined) {
      window.__vellixStarted = performance.now();
      window.__vellixPicturesAtStart = performance.getEntriesByType('resource')
        .filter((entry) => entry.initiatorType === 'img' || entry.initiatorType === 'link').length;
    }
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}

async function throttledPage(browser) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const bytesPerSecond = (LINK.kbitPerSecond * 1000) / 8;
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: LINK.latencyMs,
                                                       downloadThroughput: bytesPerSecond,
                                                       uploadThroughput: bytesPerSecond });
  return { context, page };
}

// From the start of the navigation to the first picture on screen, with how
// many pictures had arrived by then.
async function timeToFirstPicture(browser, origin) {
  const { context, page } = await throttledPage(browser);
  try {
    await page.addInitScript(startHook);
    await page.goto(`${origin}/show.xml.web.html`);
    await page.waitForFunction(() => window.__vellixStarted !== undefined, null, { timeout: 120000 });
    return await page.evaluate(() => ({
      ms: window.__vellixStarted,
      pictures: window.__vellixPicturesAtStart,
    }));
  } finally {
    await context.close();
  }
}

// The page, then the first picture's copy of twice the size, one after the
// other on the same link, from a page of the same server.
async function timeToTransfer(browser, origin) {
  const { context, page } = await throttledPage(browser);
  try {
    await page.goto(`${origin}/blank.html`);
    return await page.evaluate(async (files) => {
      const start = performance.now();
      for (const file of files) await (await fetch(file, { cache: 'no-store' })).arrayBuffer();
      return performance.now() - start;
    }, ['show.xml.web.html', `p${PICTURES - 1}@2x.jpg`]);
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = await fs.mkdtemp(path.join(os.tmpdir(), 'vellix-bench-start-'));
try {
  process.stdout.write(`making ${PICTURES} pictures of ${AREA.width} x ${AREA.height} and twice that...\n`);
  const pictures = await makePictures(folder);
  const data = { ...AREA, effect: 11, pause: 3, speed: 1, background: 'EEEEEE', linkUrl: '', linkAlt: '', pictures };
  await fs.writeFile(path.join(folder, 'show.xml.web.html'), await buildPage(data, 'show.xml'));
  await fs.writeFile(path.join(folder, 'blank.html'), '<!DOCTYPE html><title>blank</title>');
  const pageBytes = (await fs.stat(path.join(folder, 'show.xml.web.html'))).size;
  const pictureBytes = (await fs.stat(path.join(folder, `p${PICTURES - 1}@2x.jpg`))).size;
  const server = await startStaticServer(folder, folder);
  const browser = await chromium.launch({ executablePath: process.env.VELLIX_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--no-sandbox'] });
  try {
    const shown = [];
    const transfers = [];
    for (let run = 0; run < runs; ++run) {
      transfers.push(await timeToTransfer(browser, server.origin));
      const first = await timeToFirstPicture(browser, server.origin);
      shown.push(first.ms);
      process.stdout.write(`run ${run + 1}: first picture after ${first.ms.toFixed(0)} ms ` +
                           `(${first.pictures} of ${PICTURES} pictures arrived), transfer ` +
                           `${transfers[transfers.length - 1].toFixed(0)} ms\n`);
    }
    const ratio = median(shown) / median(transfers);
    process.stdout.write(`page ${pageBytes} bytes, first picture's copy of twice the size ${pictureBytes} bytes, ` +
                         `at ${LINK.kbitPerSecond / 1000} Mbit/s and ${LINK.latencyMs} ms\n` +
                         `first picture shown: ${median(shown).toFixed(0)} ms; page and copy transferred: ` +
                         `${median(transfers).toFixed(0)} ms; ratio ${ratio.toFixed(2)} (goal at most ${GOAL_RATIO}): ` +
                         `${ratio <= GOAL_RATIO ? 'met' : 'MISSED'}\n`);
  } finally {
    await browser.close();
    await server.close();
  }
} finally {
  await fs.rm(folder, { recursive: true, force: true });
}
