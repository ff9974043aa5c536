// Plays published web pages in Chromium or Firefox under a clock that the
// test drives (fake_clock.mjs): the page's time stands still while its
// pictures load and moves only when a step of the plan moves it, and then
// only once the picture work the page has under way has settled, so every
// photograph shows the show at an exact moment. Each page gets a browser
// context of its own, with its own screen, language and media.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { installFakeClock } from './fake_clock.mjs';

const VIEWPORT = { width: 1000, height: 800 };
const SETTLE_TIMEOUT_MS = 30000;
const FULLSCREEN_TIMEOUT_MS = 3000;
// The clock moves in pieces of this much, waiting between them for the
// pictures the page fetches as it goes.
const CLOCK_PIECE_MS = 250;

// Runs in the page before its own script: records the status line each time
// it changes, with the page's clock and how many pictures had arrived then,
// and adds up the layout shifts.
function statusHooks() {
  window.__vellixStatuses = [];
  window.__vellixLayoutShift = 0;
  let last = '';
  // Pictures come by the page's preload (the first) and by its script.
  const picturesLoaded = () => performance.getEntriesByType('resource')
    .filter((entry) => entry.initiatorType === 'img' || entry.initiatorType === 'link').length;
  const note = () => {
    const status = document.getElementById('status');
    if (!status) return;
    const text = status.hidden ? '(hidden)' : status.textContent;
    if (text === last) return;
    last = text;
    window.__vellixStatuses.push({ text, at: performance.now(), picturesLoaded: picturesLoaded() });
  };
  new MutationObserver(note).observe(document, { childList: true, subtree: true, characterData: true,
                                                 attributes: true, attributeFilter: ['hidden'] });
  if (PerformanceObserver.supportedEntryTypes?.includes('layout-shift')) {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) if (!entry.hadRecentInput) window.__vellixLayoutShift += entry.value;
    }).observe({ type: 'layout-shift', buffered: true });
  }
}

// Runs in the page before its own script: the page is the tab the visitor
// looks at, whatever the browser makes of the test's other pages (Firefox
// opens them as tabs of one window), until a step says otherwise.
function visibleTab() {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
}

// Runs in the page: as if the browser had hidden or shown the tab.
function setVisibility(state) {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => state });
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => state === 'hidden' });
  document.dispatchEvent(new Event('visibilitychange'));
}

// Runs in the page: what a visitor's screen holds of the show.
function layoutState() {
  const rect = (element) => {
    if (!element) return null;
    const box = element.getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height };
  };
  const toggle = document.getElementById('toggle');
  const fullscreenButton = document.getElementById('fullscreen');
  return {
    viewportWidth: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    devicePixelRatio: window.devicePixelRatio,
    screen: { width: screen.width, height: screen.height },
    show: rect(document.getElementById('show')),
    stage: rect(document.getElementById('stage')),
    // Frames with what their own page would scroll, where it is of this origin.
    frames: [...document.querySelectorAll('iframe')].map((frame) => {
      const inner = frame.contentDocument?.documentElement;
      return { ...rect(frame), scroll: inner ? { width: inner.scrollWidth, height: inner.scrollHeight,
                                                 clientWidth: inner.clientWidth, clientHeight: inner.clientHeight,
                                                 show: inner.querySelector('#show') !== null }
        : null };
    }),
    canvases: [...document.querySelectorAll('#stage canvas')].map((canvas) => ({
      ...rect(canvas), pixelWidth: canvas.width, pixelHeight: canvas.height })),
    toggle: toggle ? { ...rect(toggle), opacity: Number(getComputedStyle(toggle).opacity),
                       text: toggle.textContent } : null,
    fullscreenButton: fullscreenButton ? { ...rect(fullscreenButton), text: fullscreenButton.textContent } : null,
    fullscreenElement: (document.fullscreenElement ?? document.webkitFullscreenElement)?.id ?? null,
    language: document.documentElement.lang,
    regionName: document.getElementById('show')?.getAttribute('aria-label') ?? null,
    pictures: performance.getEntriesByType('resource')
      .filter((entry) => entry.initiatorType === 'img' || entry.initiatorType === 'link')
      .map((entry) => decodeURIComponent(new URL(entry.name).pathname.split('/').pop())),
    layoutShift: window.__vellixLayoutShift,
  };
}

function pageUrl(origin, root, page) {
  if (origin) return `${origin}/${page.split('/').map(encodeURIComponent).join('/')}`;
  // A page outside the served folder is named by its absolute path.
  return pathToFileURL(path.resolve(root, page)).href;
}

async function readStatuses(page) {
  return page.evaluate(() => window.__vellixStatuses);
}
async function noteStatuses(page, report) {
  report.statusLog = await readStatuses(page);
  report.statuses = report.statusLog.map((status) => status.text);
}

// Loading has settled once the status line is hidden (the show started) or
// says "Ok".
async function waitUntilSettled(page, okTexts) {
  const deadline = Date.now() + SETTLE_TIMEOUT_MS;
  for (;;) {
    const statuses = await readStatuses(page);
    const last = statuses[statuses.length - 1];
    if (last && (last.text === '(hidden)' || okTexts.includes(last.text))) return last.at;
    if (Date.now() > deadline) throw new Error(`loading never settled: ${JSON.stringify(statuses)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Until the page has no picture work under way.
async function waitForPictures(page) {
  const deadline = Date.now() + SETTLE_TIMEOUT_MS;
  while (await page.evaluate(() => document.getElementById('show')?.hasAttribute('data-loading') ?? false)) {
    if (Date.now() > deadline) throw new Error('the page kept loading pictures');
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

const isFullscreen = () => (document.fullscreenElement ?? document.webkitFullscreenElement ?? null) !== null;

// Until the page is in fullscreen or out of it, as wanted; a page that
// refuses fullscreen is for the test to find, so this only stops waiting.
async function waitForFullscreen(page, wanted) {
  const deadline = Date.now() + FULLSCREEN_TIMEOUT_MS;
  while ((await page.evaluate(isFullscreen)) !== wanted && Date.now() < deadline)
    await new Promise((resolve) => setTimeout(resolve, 20));
}

async function runClock(page, ms, patient) {
  for (let left = ms; left > 0; left -= CLOCK_PIECE_MS) {
    if (patient) await waitForPictures(page);
    await page.evaluate((piece) => window.__vellixClock.runFor(piece), Math.min(left, CLOCK_PIECE_MS));
  }
  if (patient) await waitForPictures(page);
}

// A page: { name, page, via: "file" | "http", browser: "chromium" | "firefox", reducedMotion,
//           viewport: { width, height }, deviceScaleFactor, touch, locale, throttle: { kbitPerSecond, latencyMs },
//           impatient, width, height, steps: [...] }.
// An impatient plan moves the clock without waiting for the pictures the
// page fetches; a record waits for them all the same.
// page is a path under root; width and height give the show area. Steps, in order:
//   { at: MS }            moves the clock to MS after the moment loading settled
//   { shot: NAME }        photographs the area
//   { press: KEY }        presses a key
//   { hover: BOOL }       puts the mouse over the area, or away from it
//   { swipe: DIRECTION }  "left", "right", "up" or "down": a finger across the middle of the area
//   { record: LABEL }     notes the page's accessibility tree, the pause control's opacity,
//                         what the page last announced, where its link leads and its layout
//   { visibility: STATE } "hidden" or "visible", as the browser tells a page
//   { follow: HOW }       "mouse" clicks the middle of the area, a key name presses that
//                         key; notes where the page went
export async function playWebPage(browsers, origin, root, plan, outDir) {
  const report = { name: plan.name, url: pageUrl(origin, root, plan.page), statuses: [], shots: {}, records: [],
                   finalUrl: null, errors: [] };
  let page = null;
  try {
    const browser = await browsers.get(plan.browser ?? 'chromium', plan.locale);
    page = await browser.newPage({ viewport: plan.viewport ?? VIEWPORT, deviceScaleFactor: plan.deviceScaleFactor,
                                   touch: plan.touch, locale: plan.locale, reducedMotion: plan.reducedMotion });
    page.onError((message) => report.errors.push(`page error: ${message}`));
    await page.addInitScript(installFakeClock);
    await page.addInitScript(visibleTab);
    await page.addInitScript(statusHooks);
    if (plan.throttle) await page.throttle(plan.throttle);
    await page.goto(report.url);
    const settled = await waitUntilSettled(page, ['Ok']);
    if (!plan.impatient) await waitForPictures(page);
    const area = { x: 0, y: 0, width: plan.width, height: plan.height };
    for (const step of plan.steps ?? []) {
      if (step.at !== undefined) {
        const now = await page.evaluate(() => performance.now());
        const ahead = settled + step.at - now;
        if (ahead < 0) throw new Error(`step at ${step.at} ms comes after the clock`);
        await runClock(page, ahead, !plan.impatient);
      } else if (step.shot !== undefined) {
        const file = path.join(outDir, `web-${plan.name}-${step.shot}.png`);
        await page.screenshot(file, area);
        report.shots[step.shot] = file;
      } else if (step.press !== undefined) {
        const wasFullscreen = await page.evaluate(isFullscreen);
        await page.press(step.press);
        // Fullscreen comes and goes in the browser's own time: the page's
        // clock moves on once it has, so the page's answer to it runs then.
        if (step.press.toLowerCase() === 'f') await waitForFullscreen(page, !wasFullscreen);
      } else if (step.hover !== undefined) {
        await page.mouseMove(step.hover ? area.width / 2 : area.width + 40, step.hover ? area.height / 2 : area.height + 40);
      } else if (step.swipe !== undefined) {
        const [dx, dy] = { left: [-1, 0], right: [1, 0], up: [0, -1], down: [0, 1] }[step.swipe];
        const [reachX, reachY] = [area.width * 0.3, area.height * 0.3];
        const middle = { x: area.width / 2, y: area.height / 2 };
        await page.swipe({ x: middle.x - dx * reachX, y: middle.y - dy * reachY },
                         { x: middle.x + dx * reachX, y: middle.y + dy * reachY });
      } else if (step.record !== undefined) {
        await waitForPictures(page);
        report.records.push({
          label: step.record,
          tree: await page.accessibilityTree(),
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
          layout: await page.evaluate(layoutState),
        });
      } else if (step.visibility !== undefined) {
        await page.evaluate(setVisibility, step.visibility);
      } else if (step.follow !== undefined) {
        await noteStatuses(page, report);
        const before = page.url();
        if (step.follow === 'mouse') await page.click(area.width / 2, area.height / 2);
        else await page.press(step.follow);
        for (const deadline = Date.now() + 3000; page.url() === before && Date.now() < deadline;)
          await new Promise((resolve) => setTimeout(resolve, 50));
        report.finalUrl = page.url();
      }
    }
    if (report.finalUrl === null) await noteStatuses(page, report);
  } catch (error) {
    report.errors.push(String(error));
  } finally {
    if (page) {
      report.finalUrl ??= page.url();
      await page.close().catch(() => {});
    }
  }
  return report;
}
