'use strict';
// Plays a published clip: the pictures of the page's clip data, last first,
// each transition step for step as the player movie draws it. The movie runs
// at 20 frames per second; here every step is placed by the clock instead of
// by counting frames, so a slow or throttled page keeps the rhythm and jumps
// straight to where the show should be.
(() => {
  const STEP_MS = 50;
  const FADE = 11;
  const LAST_EFFECT = 27;

  const clip = JSON.parse(document.getElementById('vellix-clip').textContent);
  const show = document.getElementById('show');
  const status = document.getElementById('status');
  const reduceMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

  // The clip's numbers as the movie reads them: absolute values, with its
  // fallbacks where a value is missing or 0.
  const magnitude = (value) => Math.abs(Number(value));
  const sizeOf = (value) => magnitude(value) || 0;
  const positiveOr = (value, fallback) => magnitude(value) || fallback;
  const W = sizeOf(clip.width);
  const H = sizeOf(clip.height);
  const chosen = magnitude(clip.effect);
  const EFFECT = chosen <= LAST_EFFECT ? Math.floor(chosen) : FADE;
  const SPEED = positiveOr(clip.speed, 1);
  const N = 20 * SPEED;
  const PAUSE_STEPS = Math.round(20 * positiveOr(clip.pause, 0.2));
  // The step runs N + 1 times; the next transition's first step comes
  // PAUSE_STEPS after the last one.
  const LAST_STEP = Math.floor(N) + 1;
  const CYCLE_STEPS = LAST_STEP - 1 + PAUSE_STEPS;

  show.style.width = `${W}px`;
  show.style.height = `${H}px`;
  const colour = parseInt(String(clip.background), 16);
  if (!Number.isNaN(colour)) show.style.background = `#${(colour & 0xffffff).toString(16).padStart(6, '0')}`;

  // Script addresses would run code in the page instead of leaving it.
  const isSafeLink = (url) => {
    try {
      return !['javascript:', 'data:', 'vbscript:'].includes(new URL(url, document.baseURI).protocol);
    } catch {
      return false;
    }
  };
  const linkUrl = typeof clip.linkUrl === 'string' ? clip.linkUrl : '';
  const linkAlt = typeof clip.linkAlt === 'string' ? clip.linkAlt : '';
  if (linkUrl && linkAlt && isSafeLink(linkUrl)) {
    const link = document.createElement('a');
    link.id = 'link';
    link.href = linkUrl;
    link.setAttribute('aria-label', linkAlt);
    show.append(link);
  }

  // Where the old picture is after `k` steps of effect `fx`: shift, turn,
  // size, opacity and the window it shows through (area coordinates), and
  // where the new picture is.
  const sceneAfter = (fx, k) => {
    const dx = (k * W) / N;
    const dy = (k * H) / N;
    const fade = 100 - (k * 100) / N;
    const scene = { x: 0, y: 0, turn: 0, scale: 100, alpha: 100, visible: true, window: null, newX: 0, newY: 0 };
    const fades = () => {
      scene.alpha = fade;
      scene.visible = k <= N;
    };
    const moveWindow = (x, y) => { scene.window = [x, y, x + W, y + H]; };
    const narrowWindow = (width, height) => {
      const [w, h] = [Math.max(0, width), Math.max(0, height)];
      scene.window = [(W - w) / 2, (H - h) / 2, (W + w) / 2, (H + h) / 2];
    };
    const together = (x, y) => {
      [scene.x, scene.y] = [x, y];
      scene.newX = x - Math.sign(x) * W;
      scene.newY = y - Math.sign(y) * H;
    };
    switch (fx) {
      case 0: case 19: scene.x = -dx; break;
      case 1: case 20: scene.x = dx; break;
      case 2: case 21: scene.y = -dy; break;
      case 3: case 22: scene.y = dy; break;
      case 4: moveWindow(-dx, 0); break;
      case 5: moveWindow(dx, 0); break;
      case 6: moveWindow(0, dy); break;
      case 7: moveWindow(0, -dy); break;
      case 8: narrowWindow(W - (k * W) / (17 * SPEED), H); break;
      case 9: narrowWindow(W, H - dy); break;
      case 10: scene.visible = k <= N; break;
      case 11: fades(); break;
      case 12: scene.turn = (k * 360) / N; fades(); break;
      case 13: scene.turn = (k * 360) / N; scene.scale = Math.max(0, fade); break;
      case 14: scene.turn = (k * 360) / N; scene.scale = 100 + (k * 100) / N; fades(); break;
      case 15: together(-Math.min(dx, W), 0); break;
      case 16: together(Math.min(dx, W), 0); break;
      case 17: together(0, Math.min(dy, H)); break;
      case 18: together(0, -Math.min(dy, H)); break;
      case 23: moveWindow(-dx, dy); break;
      case 24: moveWindow(dx, dy); break;
      case 25: moveWindow(dx, -dy); break;
      case 26: moveWindow(-dx, -dy); break;
      case 27: narrowWindow(W - dx, H - dy); break;
      default: break;
    }
    if (fx >= 19 && fx <= 22) fades();
    return scene;
  };

  // Style writes only where a value changes, so a step touches two pictures
  // at most and a still picture costs nothing. Each picture sits in a frame
  // that clips it: the window of an effect is the frame's box, and moving
  // the picture inside it is a transform, so a step repaints nothing.
  const styleOf = (element, look) => {
    const style = element.style;
    for (const [name, value] of Object.entries(look)) if (style[name] !== value) style[name] = value;
  };
  const FULL = { left: '0px', top: '0px', width: `${W}px`, height: `${H}px` };
  const RESTING = { frame: { ...FULL, visibility: 'hidden', zIndex: '0' }, picture: { transform: 'none', opacity: '1' } };
  const oldLook = (scene) => {
    const [left, top] = scene.window ? [Math.max(0, scene.window[0]), Math.max(0, scene.window[1])] : [0, 0];
    const [right, bottom] = scene.window ? [Math.min(W, scene.window[2]), Math.min(H, scene.window[3])] : [W, H];
    const shown = scene.visible && scene.alpha > 0 && scene.scale > 0 && right > left && bottom > top;
    return {
      frame: { left: `${left}px`, top: `${top}px`, width: `${Math.max(0, right - left)}px`,
               height: `${Math.max(0, bottom - top)}px`, visibility: shown ? 'visible' : 'hidden', zIndex: '1' },
      picture: {
        transform: `translate(${scene.x - left}px, ${scene.y - top}px) rotate(${scene.turn}deg) scale(${scene.scale / 100})`,
        opacity: String(scene.alpha / 100),
      },
    };
  };
  const newLook = (scene) => ({ frame: { ...RESTING.frame, visibility: 'visible' },
                                picture: { transform: `translate(${scene.newX}px, ${scene.newY}px)`, opacity: '1' } });
  const place = (frame, look) => {
    styleOf(frame, look.frame);
    styleOf(frame.firstChild, look.picture);
  };

  let pictures = [];
  let drawn = '';
  // Transition `i` (from 0) takes picture count-1-i (modulo) away and
  // uncovers the one before it; `k` steps of it have run.
  const draw = (i, k) => {
    const key = `${i} ${k}`;
    if (key === drawn) return;
    drawn = key;
    const count = pictures.length;
    const at = (index) => pictures[((index % count) + count) % count];
    const [old, next] = [at(count - 1 - i), at(count - 2 - i)];
    const fx = reduceMotion.matches ? FADE : EFFECT;
    const scene = sceneAfter(fx, k);
    for (const frame of pictures) {
      if (frame === old) place(frame, oldLook(scene));
      else if (frame === next) place(frame, newLook(scene));
      else place(frame, RESTING);
    }
  };

  // Time of the show without its pauses, from the moment every picture had loaded.
  let start = 0;
  let pausedAt = null;
  let pausedFor = 0;
  let userPaused = false;
  let frame = 0;
  const render = () => {
    const steps = Math.floor((performance.now() - start - pausedFor) / STEP_MS) - (PAUSE_STEPS - 1);
    if (steps < 0) {
      draw(0, 0);
      return;
    }
    const i = Math.floor(steps / CYCLE_STEPS);
    draw(i, Math.min(steps - i * CYCLE_STEPS, LAST_STEP));
  };
  const tick = () => {
    frame = 0;
    render();
    if (pausedAt === null) frame = requestAnimationFrame(tick);
  };
  // Hidden or paused by the user, the show's time stands still.
  const update = () => {
    const now = performance.now();
    const runs = !userPaused && document.visibilityState !== 'hidden';
    if (runs && pausedAt !== null) {
      pausedFor += now - pausedAt;
      pausedAt = null;
      if (!frame) frame = requestAnimationFrame(tick);
    } else if (!runs && pausedAt === null) {
      pausedAt = now;
      cancelAnimationFrame(frame);
      frame = 0;
    }
  };

  const addToggle = () => {
    const toggle = document.createElement('button');
    toggle.type = 'button';
    toggle.id = 'toggle';
    toggle.textContent = 'Pause';
    toggle.addEventListener('click', () => {
      userPaused = !userPaused;
      toggle.textContent = userPaused ? 'Play' : 'Pause';
      update();
    });
    show.append(toggle);
    document.addEventListener('keydown', (event) => {
      // A focused button answers Space itself.
      if (event.key !== ' ' || event.ctrlKey || event.altKey || event.metaKey || event.target instanceof HTMLButtonElement)
        return;
      event.preventDefault();
      if (!event.repeat) toggle.click();
    });
  };

  const startShow = () => {
    status.hidden = true;
    addToggle();
    document.addEventListener('visibilitychange', update);
    start = performance.now();
    pausedAt = start;
    update();
    render();
  };

  // Stretched once to the area's size, so that a step moves a picture of the
  // area's size however large the photograph; where no canvas of that size
  // can be had, the browser stretches the picture itself.
  const fitted = async (picture) => {
    if (!(W > 0 && H > 0)) return picture;
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [W, H];
    const context = canvas.getContext('bitmaprenderer');
    if (!context) return picture;
    try {
      context.transferFromImageBitmap(await createImageBitmap(picture, { resizeWidth: W, resizeHeight: H, resizeQuality: 'high' }));
    } catch {
      return picture;
    }
    return canvas;
  };
  const framed = (picture) => {
    const frame = document.createElement('div');
    [picture.style.width, picture.style.height] = [`${W}px`, `${H}px`];
    frame.append(picture);
    styleOf(frame, RESTING.frame);
    return frame;
  };
  // A picture that cannot be loaded or decoded is left out.
  const load = (url) => {
    const picture = new Image();
    picture.alt = '';
    picture.decoding = 'async';
    picture.src = url;
    return picture.decode().then(() => fitted(picture)).then(framed, () => null);
  };
  const urls = Array.isArray(clip.pictures) ? clip.pictures.filter((url) => typeof url === 'string' && url) : [];
  Promise.all(urls.map(load)).then((loaded) => {
    pictures = loaded.filter(Boolean);
    show.prepend(...pictures);
    if (pictures.length >= 2) {
      startShow();
      return;
    }
    status.textContent = 'Ok';
    if (pictures.length === 1) styleOf(pictures[0], { visibility: 'visible' });
  });
})();
