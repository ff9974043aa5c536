#!/usr/bin/env node
// Plays published VELLIX packages in headless Chromium with Ruffle and prints a
// JSON report per player: the movie's trace lines (status and transition
// frames), the screenshots taken on chosen frames, and where a click led.
//
//   node play.mjs --plan PLAN.json [--out DIR] [--jobs N]
//   node play.mjs --root DIR --page PAGE [--out DIR] [--capture REGEX]... [--timeout SECONDS]
//
// DIR is served over http://127.0.0.1 and PAGE is a page's path in it. A plan
// is { "root": DIR, "pages": [ page... ] }, each page as playPage in
// harness/ruffle_page.mjs takes it. The second form plays one page with one
// player, for looking at a package by hand.
import { promises as fs } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { openBrowser, playPage } from './harness/ruffle_page.mjs';
import { startStaticServer } from './harness/static_server.mjs';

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

async function runAll(plan, outDir, jobs) {
  const server = await startStaticServer(plan.root, ruffleDir);
  const browser = await openBrowser();
  const reports = new Array(plan.pages.length);
  let next = 0;
  const worker = async () => {
    while (next < plan.pages.length) {
      const index = next++;
      reports[index] = await playPage(browser.context, server.origin, plan.pages[index], outDir);
    }
  };
  try {
    await Promise.all(Array.from({ length: Math.max(1, jobs) }, worker));
  } finally {
    await browser.close();
    await server.close();
  }
  return reports.flat();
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
const players = await runAll(plan, outDir, Number(values.jobs ?? 1));
process.stdout.write(JSON.stringify({ players }, null, 2) + '\n');
