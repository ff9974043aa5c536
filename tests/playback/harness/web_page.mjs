// Plays published web pages in headless Chromium under a clock that the test
// drives: the page's time stands still while its pictures load and moves only
// when a step of the plan moves it, so every photograph shows the show at an
// exact moment. Each page gets a browser context of its own, since the clock
// and the emulated media belong to the context.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const VIEWPORT = { width: 1000, height: 800 };
// Where the fake clock stands when the page opens. The installed clock runs
// until it is paused there: far enough ahead that a loaded machine never
// passes it first.
const CLOCK_START_MS = 600000;
const SETTLE_TIMEOUT_MS = 30000;

export async function openWebBrowser() {
  return chromium.launch({
    executablePath: process.env.VELLIX_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
  });
}

// Runs in the page before its own script: records the status line each time
// it changes, with the page's clock.
function statusHooks() {
  window.__vellixStatuses = [];
  let last = '';
  const note = () => {
    const status = document.getElementById('status');
    if (!status) return;
    const text = status.hidden ? '(hidden)' : status.textContent;
    if (text === last) return;
    last = text;
    window.__vellixStatuses.push({ text, at: performance.now() });
  };
  new MutationObserver(note).observe(document, { childList: true, subtree: true, characterData: true,
                                                 attributes: true, attributeFilter: ['hidden'] });
}

// Runs in the page: as if the browser had hidden or shown the tab.
function setVisibility(state) {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => state === 'hidden' });
  document.dispatchEvent(new Event('visibilitychange'));
}

function pageUrl(origin, root, page) {
  if (origin) return `${origin}/${page.split('/').map(encodeURIComponent).join('/')}`;
  // A page outside the served folder is named by its absolute path.
  return pathToFileURL(path.resolve(root, page)).href;
}

async function readStatuses(page) {
  return (await page.evaluate(() => window.__vellixStatuses)).map((status) => status.text);
}

// Loading has settled once the status line is hidden (the show started) or
// says "Ok".
async function waitUntilSettled(page) {
  const deadline = Date.now() + SETTLE_TIMEOUT_MS;
  for (;;) {
    const statuses = await page.evaluate(() => window.__vellixStatuses);
    const last = statuses[statuses.length - 1];
    if (last && (last.text === '(hidden)' || last.text === 'Ok')) return last.at;
    if (Date.now() > deadline) throw new Error(`loading never settled: ${JSON.stringify(statuses)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A page: { name, page, via: "file" | "http", reducedMotion, width, height, steps: [...] }.
// page is a path under root; width and height give the show area. Steps, in order:
//   { at: MS }            moves the clock to MS after the moment loading settled
//   { shot: NAME }        photographs the area
//   { press: KEY }        presses a key
//   { hover: BOOL }       puts the mouse over the area, or away from it
//   { record: LABEL }     notes the page's accessibility tree, the pause control's opacity,
//                         what the page last announced and where its link leads
//   { visibility: STATE } "hidden" or "visible", as the browser tells a page
//   { follow: HOW }       "mouse" clicks the middle of the area, a key name presses that
//                         key; notes where the page went
export async function playWebPage(browser, origin, root, plan, outDir) {
  const report = { name: plan.name, url: pageUrl(origin, root, plan.page), statuses: [], shots: {}, records: [],
                   finalUrl: null, errors: [] };
  const context = await browser.newContext({ viewport: VIEWPORT, reducedMotion: plan.reducedMotion ? 'reduce' : 'no-preference' });
  const page = await context.newPage();
  page.on('pageerror', (error) => report.errors.push(`page error: ${error.message}`));
  try {
    await page.clock.install({ time: 0 });
    await page.clock.pauseAt(CLOCK_START_MS);
    await page.addInitScript(statusHooks);
    await page.goto(report.url);
    const settled = await waitUntilSettled(page);
    const area = { x: 0, y: 0, width: plan.width, height: plan.height };
    for (const step of plan.steps ?? []) {
      if (step.at !== undefined) {
        const now = await page.evaluate(() => performance.now());
        const ahead = settled + step.at - now;
        if (ahead < 0) throw new Error(`step at ${step.at} ms comes after the clock`);
        await page.clock.runFor(ahead);
      } else if (step.shot !== undefined) {
        const file = path.join(outDir, `web-${plan.name}-${step.shot}.png`);
        await page.screenshot({ path: file, clip: area, caret: 'initial' });
        report.shots[step.shot] = file;
      } else if (step.press !== undefined) {
        await page.keyboard.press(step.press);
      } else if (step.hover !== undefined) {
        await page.mouse.move(step.hover ? area.width / 2 : area.width + 40, step.hover ? area.height / 2 : area.height + 40);
      } else if (step.record !== undefined) {
        report.records.push({
          label: step.record,
          tree: await page.locator('body').ariaSnapshot(),
          toggleOpacity: await page.evaluate(() => {
            const toggle = document.getElementById('toggle');
            return toggle ? Number(getComputedStyle(toggle).opacity) : null;
          }),
          focused: await page.evaluate(() => document.activeElement?.id ?? ''),
          announced: await page.evaluate(() => document.getElementById('announcer')?.textContent ?? null),
          link: await page.evaluate(() => {
            const link = document.getElementById('link');
            return link ? { href: link.getAttribute('href'), title: link.title, target: link.target } : null;
          }),
        });
      } else if (step.visibility !== undefined) {
        await page.evaluate(setVisibility, step.visibility);
      } else if (step.follow !== undefined) {
        report.statuses = await readStatuses(page);
        const before = page.url();
        if (step.follow === 'mouse') await page.mouse.click(area.width / 2, area.height / 2);
        else await page.keyboard.press(step.follow);
        await page.waitForURL((url) => url.href !== before, { timeout: 3000 }).catch(() => {});
        report.finalUrl = page.url();
      }
    }
    if (report.finalUrl === null) report.statuses = await readStatuses(page);
  } catch (error) {
    report.errors.push(String(error));
  } finally {
    report.finalUrl ??= page.url();
    await context.close();
  }
  return report;
}
