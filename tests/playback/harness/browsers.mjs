// The two browsers the web page is played in, behind one small interface:
// Debian's Chromium driven by playwright-core, and Debian's Firefox ESR
// driven by puppeteer-core over WebDriver BiDi. Neither downloads a browser.
//
//   const browser = await openBrowser('chromium' | 'firefox');
//   const page = await browser.newPage({ viewport, deviceScaleFactor, touch, locale, reducedMotion });
//   page.addInitScript(fn) / goto(url) / evaluate(fn, arg) / screenshot(file, clip) / press(key)
//   page.mouseMove(x, y) / click(x, y) / swipe(from, to) / throttle(conditions) / url() / accessibilityTree()
//   page.close(); browser.close()
//
// Firefox takes its languages from a preference of the whole browser, so a
// Firefox page in another language than the browser's gets a browser of its
// own, and it plays one page at a time; reduced motion, network conditions
// and touches are Chromium's alone.
import { promises as fs } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';

const CHROMIUM = process.env.VELLIX_CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.VELLIX_FIREFOX || '/usr/bin/firefox-esr';

// Runs in the page: its accessibility tree as far as the tests read it, one
// line per named link, button, picture and region, for a browser whose
// driver cannot give its own.
function accessibilityOutline() {
  const lines = [];
  const hidden = (element) => {
    const style = getComputedStyle(element);
    return element.hidden || element.getAttribute('aria-hidden') === 'true' || style.display === 'none' ||
      style.visibility === 'hidden';
  };
  const walk = (element, depth) => {
    if (hidden(element)) return;
    const role = element.getAttribute('role') ??
      { A: element.hasAttribute('href') ? 'link' : null, BUTTON: 'button', IMG: 'img' }[element.tagName] ?? null;
    const name = element.getAttribute('aria-label') ?? (element.tagName === 'IMG' ? element.alt : null) ??
      element.textContent.trim();
    if (role && role !== 'status' && (role !== 'img' || name)) {
      lines.push(`${'  '.repeat(depth)}- ${role} "${name}"`);
      if (role !== 'region') return;
      ++depth;
    }
    for (const child of element.children) walk(child, depth);
  };
  walk(document.body, 0);
  return lines.join('\n');
}

async function openChromium() {
  const browser = await chromium.launch({
    executablePath: CHROMIUM,
    args: ['--no-sandbox', '--no-first-run', '--disable-background-networking', '--disable-component-update',
           '--disable-sync'],
  });
  return {
    name: 'chromium',
    async newPage(options) {
      const context = await browser.newContext({
        viewport: options.viewport, deviceScaleFactor: options.deviceScaleFactor ?? 1,
        hasTouch: Boolean(options.touch), isMobile: Boolean(options.touch), locale: options.locale ?? 'en-US',
        reducedMotion: options.reducedMotion ? 'reduce' : 'no-preference',
      });
      const page = await context.newPage();
      let cdp = null;
      const session = async () => (cdp ??= await context.newCDPSession(page));
      return {
        raw: page,
        onError: (handler) => page.on('pageerror', (error) => handler(error.message)),
        addInitScript: (fn) => page.addInitScript(fn),
        goto: (url) => page.goto(url),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        screenshot: (file, clip) => page.screenshot({ path: file, clip, caret: 'initial' }),
        press: (key) => page.keyboard.press(key),
        mouseMove: (x, y) => page.mouse.move(x, y),
        click: (x, y) => page.mouse.click(x, y),
        // A finger drawn across the page in a few moves, as the touch screen reports it.
        async swipe(from, to) {
          const cdpSession = await session();
          const point = (t) => [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t, id: 1 }];
          await cdpSession.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
          for (const t of [0.25, 0.5, 0.75, 1])
            await cdpSession.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(t) });
          await cdpSession.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        },
        // { kbitPerSecond, latencyMs }: the link every request of the page goes over.
        async throttle({ kbitPerSecond, latencyMs }) {
          const cdpSession = await session();
          await cdpSession.send('Network.enable');
          const bytesPerSecond = (kbitPerSecond * 1000) / 8;
          await cdpSession.send('Network.emulateNetworkConditions', {
            offline: false, latency: latencyMs, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
          });
        },
        url: () => page.url(),
        accessibilityTree: () => page.locator('body').ariaSnapshot(),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

async function openFirefox(language) {
  const profile = await fs.mkdtemp(path.join(os.tmpdir(), 'vellix-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', executablePath: FIREFOX, headless: true, userDataDir: profile,
    // Headless, Firefox knows of no pointing device; the pages are visited
    // as on a desktop with a mouse, as in Chromium.
    extraPrefsFirefox: { 'intl.accept_languages': language, 'intl.locale.requested': language,
                         'ui.primaryPointerCapabilities': 6, 'ui.allPointerCapabilities': 6 },
  });
  let turn = Promise.resolve();
  return {
    name: 'firefox',
    // One page at a time: a page behind another one (a tab or a window) is
    // neither hovered nor given the keyboard's focus.
    async newPage(options) {
      const previous = turn;
      let done;
      turn = new Promise((resolve) => {
        done = resolve;
      });
      await previous;
      let context;
      let page;
      try {
        context = await browser.createBrowserContext();
        page = await context.newPage();
        await page.bringToFront();
        await page.setViewport({ ...options.viewport, deviceScaleFactor: options.deviceScaleFactor ?? 1,
                                 hasTouch: Boolean(options.touch), isMobile: Boolean(options.touch) });
      } catch (error) {
        await context?.close().catch(() => {});
        done();
        throw error;
      }
      return {
        raw: page,
        onError: (handler) => page.on('pageerror', (error) => handler(error.message)),
        addInitScript: (fn) => page.evaluateOnNewDocument(fn),
        goto: (url) => page.goto(url),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        screenshot: (file, clip) => page.screenshot({ path: file, clip }),
        // Its keyboard over BiDi knows the blank by its character alone.
        press: (key) => page.keyboard.press(key === 'Space' ? ' ' : key),
        mouseMove: (x, y) => page.mouse.move(x, y),
        click: (x, y) => page.mouse.click(x, y),
        swipe: () => Promise.reject(new Error('swipes are played in Chromium only')),
        throttle: () => Promise.reject(new Error('network conditions are set in Chromium only')),
        url: () => page.url(),
        accessibilityTree: () => page.evaluate(accessibilityOutline),
        close: () => context.close().finally(done),
      };
    },
    async close() {
      await browser.close();
      await fs.rm(profile, { recursive: true, force: true });
    },
  };
}

// Browsers by name and, for Firefox, language; each opened once, on first use.
export function browserPool() {
  const open = new Map();
  return {
    get(name, locale) {
      const key = name === 'firefox' ? `firefox ${locale ?? 'en-US'}` : name;
      if (!open.has(key)) open.set(key, name === 'firefox' ? openFirefox(locale ?? 'en-US') : openChromium());
      return open.get(key);
    },
    async close() {
      await Promise.all([...open.values()].map(async (opening) => (await opening).close()));
    },
  };
}
