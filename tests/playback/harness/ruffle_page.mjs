// Opens pages with player movies in headless Chromium with Ruffle and follows
// every player on a page through its trace lines: each trace is recorded,
// chosen ones stop that player for an exact screenshot of the frame that
// traced, one may trigger a click on the player.
import { promises as fs } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { RUFFLE_PREFIX } from './static_server.mjs';

const PLAYER_SELECTOR = 'ruffle-embed, ruffle-object';
// Large enough for the pages of several players that the tests make.
const VIEWPORT = { width: 1000, height: 800 };

// One browser profile for the whole run, in a folder of its own that goes with
// it: its caches let every page after the first start Ruffle's compiled code
// instead of compiling it again.
export async function openBrowser() {
  const profile = await fs.mkdtemp(path.join(os.tmpdir(), 'vellix-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.VELLIX_CHROMIUM || '/usr/bin/chromium',
    viewport: VIEWPORT,
    args: [
      '--no-sandbox',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
    ],
  });
  return {
    context,
    close: async () => {
      await context.close();
      await fs.rm(profile, { recursive: true, force: true });
    },
  };
}

// Runs inside the page before its own content: configures Ruffle, loads it once
// the page is parsed, and hooks the trace observer of every player it creates.
// Players are numbered in the order Ruffle creates them and known to the test
// by the FLASHVARS they carry.
function pageHooks(config) {
  window.RufflePlayer = window.RufflePlayer || {};
  window.RufflePlayer.config = config.ruffle;
  window.__vellixPlayers = [];
  const api = (player) => (typeof player.ruffle === 'function' ? player.ruffle() : player);
  const attach = (player) => {
    const id = window.__vellixPlayers.push(player) - 1;
    const flashVars = player.getAttribute('flashvars') ?? '';
    const rules = (config.captures[flashVars] ?? config.captures[''] ?? []).map((source) => new RegExp(source));
    const used = new Set();
    let lastTrace = '';
    player.addEventListener('loadedmetadata', () => {
      api(player).traceObserver = (text) => {
        lastTrace = String(text);
        const rule = rules.findIndex((regex, index) => !used.has(index) && regex.test(lastTrace));
        window.__vellixEvent({ kind: 'trace', player: id, flashVars, text: lastTrace, capturing: rule >= 0 });
        if (rule < 0) return;
        used.add(rule);
        // After the frames of this tick have run and been drawn, before the
        // next tick; the last trace by then names the frame on screen.
        setTimeout(() => {
          api(player).suspend();
          // A suspended player shows its play button over the picture.
          const button = player.shadowRoot?.getElementById('play-button');
          if (button) button.style.display = 'none';
          window.__vellixEvent({ kind: 'capture', player: id, flashVars, rule, shown: lastTrace });
        }, 0);
      };
    });
  };
  new MutationObserver((records) => {
    for (const record of records)
      for (const node of record.addedNodes)
        if (node.nodeType === 1 && node.matches(config.playerSelector)) attach(node);
  }).observe(document, { childList: true, subtree: true });
  document.addEventListener('DOMContentLoaded', () => {
    const script = document.createElement('script');
    script.src = config.ruffleScript;
    document.head.appendChild(script);
  });
}

function ruffleConfig(origin) {
  return {
    publicPath: origin + RUFFLE_PREFIX,
    preferredRenderer: 'webgl',
    autoplay: 'on',
    splashScreen: false,
    unmuteOverlay: 'hidden',
    openUrlMode: 'allow',
    logLevel: 'error',
  };
}

// Runs in the page: suspends or resumes a player.
function controlPlayer([id, action]) {
  const element = window.__vellixPlayers[id];
  (typeof element.ruffle === 'function' ? element.ruffle() : element)[action]();
}

// The report of one player, filled while its page plays.
function newReport(player, pageUrl) {
  return { name: player.name, flashVars: player.flashVars ?? '', pageUrl, traces: [], captures: [], clicked: false,
           finalUrl: null, finished: false, errors: [] };
}

// A page: { page, timeoutSeconds, players: [ { name, flashVars, capture: [regex...],
// until: regex, untilCount, afterUntilSeconds, click: { after: regex, waitSeconds } } ] }.
// The player is watched until the untilCount-th (default first) trace matching until.
// flashVars picks the player by its FLASHVARS; a page with one player may leave
// it out. Resolves to the players' reports, in the order of the page's list.
export async function playPage(context, origin, pagePlan, outDir) {
  // The page's path as an address: its file name may hold any character.
  const pageUrl = `${origin}/${pagePlan.page.split('/').map(encodeURIComponent).join('/')}`;
  const reports = pagePlan.players.map((player) => newReport(player, pageUrl));
  const byFlashVars = new Map(pagePlan.players.map((player, index) => [player.flashVars ?? '', index]));
  const indexOf = (event) => byFlashVars.get(event.flashVars) ?? (pagePlan.players.length === 1 ? 0 : undefined);
  const page = await context.newPage();
  const started = Date.now();
  const seconds = () => (Date.now() - started) / 1000;
  let finishPage;
  const pageFinished = new Promise((resolve) => { finishPage = resolve; });
  // A player has finished once it has been watched long enough and every
  // photograph it asked for is taken.
  const state = reports.map(() => ({ player: undefined, watched: false, untilSeen: false, untilMatches: 0,
                                     clicking: false, pendingCaptures: 0 }));
  const maybeFinish = (index) => {
    if (!state[index].watched || state[index].pendingCaptures > 0) return;
    reports[index].finished = true;
    if (reports.every((report) => report.finished)) {
      finishPage();
      return;
    }
    // A finished show stops, so the players still watched get the machine.
    // Best effort: the page may be closing.
    page.evaluate(controlPlayer, [state[index].player, 'suspend']).catch(() => {});
  };

  const playerBox = (id) => page.evaluate((index) => {
    const box = window.__vellixPlayers[index].getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height };
  }, id);
  const takeCapture = async (event, index) => {
    const report = reports[index];
    const box = await playerBox(event.player);
    const file = path.join(outDir, `${report.name}-${event.rule}.png`);
    // The caret stays as it is: hiding it would restyle the page first.
    await page.screenshot({ path: file, clip: box, caret: 'initial' });
    report.captures.push({ rule: event.rule, pattern: pagePlan.players[index].capture[event.rule], shown: event.shown,
                           file });
    await page.evaluate(controlPlayer, [event.player, 'resume']);
    --state[index].pendingCaptures;
    maybeFinish(index);
  };
  const click = async (event, index) => {
    const report = reports[index];
    const box = await playerBox(event.player);
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    report.clicked = true;
    await page.waitForURL((url) => url.href !== pageUrl, { timeout: pagePlan.players[index].click.waitSeconds * 1000 })
      .catch(() => {});
    report.finalUrl = page.url();
    state[index].watched = true;
    maybeFinish(index);
  };

  // Traces are recorded as they come; photographs and clicks are taken one
  // after another, in the order the page asked for them.
  let queue = Promise.resolve();
  let closing = false;
  const later = (action) => {
    queue = queue.then(() => (closing ? undefined : action()))
      .catch((error) => reports.forEach((report) => report.errors.push(String(error))));
  };
  const onTrace = (event, index) => {
    const [report, player] = [reports[index], pagePlan.players[index]];
    report.traces.push({ seconds: seconds(), text: event.text });
    if (event.capturing) ++state[index].pendingCaptures;
    if (player.click && !report.clicked && !state[index].clicking && new RegExp(player.click.after).test(event.text)) {
      state[index].clicking = true;
      later(() => click(event, index));
    }
    if (player.until && !state[index].untilSeen && new RegExp(player.until).test(event.text)
        && ++state[index].untilMatches >= (player.untilCount ?? 1)) {
      state[index].untilSeen = true;
      setTimeout(() => {
        state[index].watched = true;
        maybeFinish(index);
      }, (player.afterUntilSeconds ?? 0) * 1000);
    }
  };
  await page.exposeFunction('__vellixEvent', (event) => {
    const index = indexOf(event);
    if (index === undefined) {
      reports.forEach((report) => report.errors.push(`a player the page was not expected to hold: ${event.flashVars}`));
      return;
    }
    state[index].player = event.player;
    if (event.kind === 'capture') later(() => takeCapture(event, index));
    else onTrace(event, index);
  });
  page.on('pageerror', (error) => reports.forEach((report) => report.errors.push(`page error: ${error.message}`)));
  await page.addInitScript(pageHooks, {
    ruffle: ruffleConfig(origin),
    ruffleScript: origin + RUFFLE_PREFIX + 'ruffle.js',
    captures: Object.fromEntries(pagePlan.players.map((player) => [player.flashVars ?? '', player.capture ?? []])),
    playerSelector: PLAYER_SELECTOR,
  });

  const timer = setTimeout(finishPage, (pagePlan.timeoutSeconds ?? 30) * 1000);
  try {
    await page.goto(pageUrl);
    await pageFinished;
    closing = true;
    await queue;
  } catch (error) {
    reports.forEach((report) => report.errors.push(String(error)));
  } finally {
    clearTimeout(timer);
    reports.forEach((report, index) => {
      report.finalUrl ??= page.url();
      report.seconds = seconds();
      if (state[index].pendingCaptures > 0)
        report.errors.push(`${state[index].pendingCaptures} photograph(s) asked for were never taken`);
    });
    await page.close();
  }
  return reports;
}
