// A clock for a page that only the test moves, the same in every browser:
// installed before the page's own scripts, it stands still until runFor()
// moves it, and then fires the page's timers and animation frames (60 per
// second) in order, each at its own moment. Real work of the browser
// (fetching and decoding pictures) goes on in real time meanwhile.
//
// installFakeClock runs in the page; runFakeClock(page, ms) is called through
// the driver's evaluate.
export function installFakeClock() {
  const FRAME_MS = 1000 / 60;
  let now = 0;
  let lastFrame = 0;
  let nextId = 1;
  const timers = new Map();
  const frames = new Map();
  performance.now = () => now;
  window.requestAnimationFrame = (callback) => {
    const id = nextId++;
    frames.set(id, callback);
    return id;
  };
  window.cancelAnimationFrame = (id) => frames.delete(id);
  window.setTimeout = (callback, delay = 0, ...args) => {
    const id = nextId++;
    timers.set(id, { at: now + Math.max(0, Number(delay) || 0), callback, args });
    return id;
  };
  window.clearTimeout = (id) => timers.delete(id);
  const nextTimer = () => {
    let earliest = null;
    for (const [id, timer] of timers) if (!earliest || timer.at < earliest[1].at) earliest = [id, timer];
    return earliest;
  };
  window.__vellixClock = {
    runFor(ms) {
      const end = now + ms;
      for (;;) {
        const frame = Math.max(lastFrame + 1, Math.floor(now / FRAME_MS) + 1);
        const frameAt = frames.size ? frame * FRAME_MS : Infinity;
        const timer = nextTimer();
        const timerAt = timer ? timer[1].at : Infinity;
        if (Math.min(frameAt, timerAt) > end) break;
        if (timerAt <= frameAt) {
          now = Math.max(now, timerAt);
          timers.delete(timer[0]);
          timer[1].callback(...timer[1].args);
        } else {
          now = frameAt;
          lastFrame = frame;
          const due = [...frames.values()];
          frames.clear();
          for (const callback of due) callback(now);
        }
      }
      now = end;
    },
  };
}
