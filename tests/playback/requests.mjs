#!/usr/bin/env node
// Opens a published web page in headless Chromium, served over
// http://127.0.0.1, lets it play and lists every request it made: what a
// visitor's browser would fetch.
//
//   node requests.mjs --root DIR --page PAGE --pictures N [--dpr R]... [--timeout SECONDS]
//
// For each device pixel ratio R (default 1) the page plays in a context of
// its own until it has fetched N files besides itself, and two seconds more
// for what it loads ahead. Prints { runs: [{ dpr, requests: [{ path, status,
// bytes }] }] }, paths decoded, in the order they were made.
import { parseArgs } from 'node:util';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startStaticServer } from './harness/static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const SETTLE_MS = 2000;

const { values } = parseArgs({
  options: {
    root: { type: 'string' },
    page: { type: 'string' },
    pictures: { type: 'string' },
    dpr: { type: 'string', multiple: true },
    timeout: { type: 'string' },
  },
});
if (!values.root || !values.page || !values.pictures) {
  process.stderr.write('requests.mjs: give --root, --page and --pictures; see the head of the script\n');
  process.exit(2);
}
const wanted = Number(values.pictures);
const timeoutMs = Number(values.timeout ?? 60) * 1000;

async function playOnce(browser, origin, dpr) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, deviceScaleFactor: dpr });
  const page = await context.newPage();
  const pageUrl = `${origin}/${values.page.split('/').map(encodeURIComponent).join('/')}`;
  const requests = [];
  const finished = [];
  page.on('request', (request) => requests.push(request));
  page.on('requestfinished', (request) => finished.push(request));
  page.on('requestfailed', (request) => finished.push(request));
  await page.goto(pageUrl);
  const others = () => finished.filter((request) => request.url() !== pageUrl).length;
  const deadline = Date.now() + timeoutMs;
  while (others() < wanted && Date.now() < deadline) await page.waitForTimeout(100);
  await page.waitForTimeout(SETTLE_MS);
  const listed = [];
  for (const request of requests) {
    const response = await request.response().catch(() => null);
    const sizes = response ? await request.sizes().catch(() => null) : null;
    listed.push({
      path: decodeURIComponent(new URL(request.url()).pathname),
      status: response ? response.status() : 0,
      bytes: sizes ? sizes.responseBodySize : 0,
    });
  }
  await context.close();
  return { dpr, requests: listed };
}

const server = await startStaticServer(values.root, path.join(here, 'node_modules', '@ruffle-rs', 'ruffle'));
const browser = await chromium.launch({
  executablePath: process.env.VELLIX_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
         '--disable-sync'],
});
try {
  const runs = [];
  for (const dpr of values.dpr ?? ['1']) runs.push(await playOnce(browser, server.origin, Number(dpr)));
  process.stdout.write(JSON.stringify({ runs }) + '\n');
} finally {
  await browser.close();
  await server.close();
}
