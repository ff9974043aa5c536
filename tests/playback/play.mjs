#!/usr/bin/env node
// Plays published VELLIX packages in headless browsers and prints a JSON
// report per player: for the movie (with Ruffle, in Chromium) its trace lines
// (status and transition frames), the screenshots taken on chosen frames,
// and where a click led; for the web pages (in Chromium or Firefox) their
// status lines, photographs at chosen moments, accessibility and layout
// notes and where a click led.
//
//   node play.mjs --plan PLAN.json [--out DIR] [--jobs N]
//   node play.mjs --root DIR --page PAGE [--out DIR] [--capture REGEX]... [--timeout SECONDS]
//
// DIR is served over http://127.0.0.1 and PAGE is a page's path in it. A plan
// is { "root": DIR, "pages": [ page... ], "webPages": [ webPage... ] }, each
// page as playPage in harness/ruffle_page.mjs takes it, each web page as
// playWebPage in harness/web_page.mjs takes it. The second form plays one
// page with one player, for looking at a package by hand.
import { promises as fs } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { openBrowser, playPage } from './harness/ruffle_page.mjs';
import { startStaticServer } from './harness/static_server.mjs';
import { browserPool } from './harness/browsers.mjs';
import { playWebPage } from './harness/web_page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const ruffleDir = path.join(here, 'node_modules', '@ruffle-rs', 'ruffle');

function usage(message) {
  process.stderr.write(`play.mjs: ${message}\nsee the head of play.mjs for its options\n`);
  process.exit(2);
}

async function readPlan(values) {
  if (values.plan) return JSON.parse(await fs.readFile(values.plan, 'utf8'));
  if (!values.root || !values.page) usage('give --plan, or --root and --page');
  return {
    root: values.root,
    pages: [{
      page: values.page,
      timeoutSeconds: Number(values.timeout ?? 30),
      players: [{ name: path.basename(values.page, path.extname(values.page)), capture: values.capture ?? [] }],
    }],
  };
}

// Runs play on every item, at most jobs at a time; the results keep the
// items' order.
async function runEach(items, jobs, play) {
  const results = new Array(items.length);
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const index = next++;
      results[index] = await play(items[index]);
    }
  };
  await Promise.all(Array.from({ length: Math.max(1, jobs) }, worker));
  return results;
}

// The movies first: their timing is the real clock's, so they get the
// machine to themselves; the web pages run on a clock of their own.
async function runAll(plan, outDir, jobs) {
  const server = await startStaticServer(plan.root, ruffleDir);
  try {
    let players = [];
    if (plan.pages?.length) {
      const browser = await openBrowser();
      try {
        players = (await runEach(plan.pages, jobs,
                                 (page) => playPage(browser.context, server.origin, page, outDir))).flat();
      } finally {
        await browser.close();
      }
    }
    let webPages = [];
    if (plan.webPages?.length) {
      const browsers = browserPool();
      try {
        webPages = await runEach(plan.webPages, jobs, (page) =>
          playWebPage(browsers, page.via === 'http' ? server.origin : null, plan.root, page, outDir));
      } finally {
        await browsers.close();
      }
    }
    return { players, webPages };
  } finally {
    await server.close();
  }
}

const { values } = parseArgs({
  options: {
    root: { type: 'string' },
    page: { type: 'string' },
    plan: { type: 'string' },
    out: { type: 'string' },
    capture: { type: 'string', multiple: true },
    timeout: { type: 'string' },
    jobs: { type: 'string' },
  },
});
const plan = await readPlan(values);
const outDir = values.out ?? await fs.mkdtemp(path.join(os.tmpdir(), 'vellix-play-'));
await fs.mkdir(outDir, { recursive: true });
const reports = await runAll(plan, outDir, Number(values.jobs ?? 1));
process.stdout.write(JSON.stringify(reports, null, 2) + '\n');
