'use strict';
// The web player's pure part: the clip's numbers as the player movie reads
// them, the effect table, when each step of the show comes, and where the
// pictures are after a number of steps of an effect. It touches no DOM: the
// player script draws what it says, and Node tests check it.
/* exported vellixScene */
const vellixScene = (() => {
  // The movie runs at 20 frames per second; one of its frames is one step.
  const STEPS_PER_SECOND = 20;
  const STEP_MS = 1000 / STEPS_PER_SECOND;
  const FADE = 11;
  // The horizontal wipe alone closes after 17 x speed steps, not N.
  const HORIZONTAL_WIPE = 8;
  const HORIZONTAL_WIPE_STEPS_PER_SECOND = 17;

  // What moves in an effect. Directions are -1, 0 or 1 on each axis, y down.
  const Motion = Object.freeze({
    none: 'none', // the old picture stays where it is
    oldPicture: 'oldPicture', // the old picture moves
    window: 'window', // the window that shows the old picture moves
    windowNarrow: 'windowNarrow', // the window shrinks about the centre
    together: 'together', // the old picture moves, the new one joined to it
  });

  const effect = (name, parts) => Object.freeze({
    name, motion: Motion.none, dirX: 0, dirY: 0, turns: false, sizeChange: 0, fades: false, cuts: false, ...parts,
  });

  // Effect numbers 0 to 27, in the order of the effect catalogue. sizeChange
  // -1 shrinks, 1 grows; cuts hides the old picture on the last step.
  const EFFECTS = Object.freeze([
    effect('left slide', { motion: Motion.oldPicture, dirX: -1 }),
    effect('right slide', { motion: Motion.oldPicture, dirX: 1 }),
    effect('top slide', { motion: Motion.oldPicture, dirY: -1 }),
    effect('bottom slide', { motion: Motion.oldPicture, dirY: 1 }),
    effect('wipe left', { motion: Motion.window, dirX: -1 }),
    effect('wipe right', { motion: Motion.window, dirX: 1 }),
    effect('wipe top', { motion: Motion.window, dirY: 1 }),
    effect('wipe bottom', { motion: Motion.window, dirY: -1 }),
    effect('horizontal', { motion: Motion.windowNarrow, dirX: 1 }),
    effect('vertical', { motion: Motion.windowNarrow, dirY: 1 }),
    effect('simple', { cuts: true }),
    effect('fade', { fades: true }),
    effect('rotation', { turns: true, fades: true }),
    effect('zoom in', { turns: true, sizeChange: -1 }),
    effect('zoom out', { turns: true, sizeChange: 1, fades: true }),
    effect('wipe left next', { motion: Motion.together, dirX: -1 }),
    effect('wipe right next', { motion: Motion.together, dirX: 1 }),
    effect('wipe top next', { motion: Motion.together, dirY: 1 }),
    effect('wipe bottom next', { motion: Motion.together, dirY: -1 }),
    effect('left slide + alpha', { motion: Motion.oldPicture, dirX: -1, fades: true }),
    effect('right slide + alpha', { motion: Motion.oldPicture, dirX: 1, fades: true }),
    effect('top slide + alpha', { motion: Motion.oldPicture, dirY: -1, fades: true }),
    effect('bottom slide + alpha', { motion: Motion.oldPicture, dirY: 1, fades: true }),
    effect('in along top and right', { motion: Motion.window, dirX: -1, dirY: 1 }),
    effect('in along top and left', { motion: Motion.window, dirX: 1, dirY: 1 }),
    effect('in along bottom and left', { motion: Motion.window, dirX: 1, dirY: -1 }),
    effect('in along bottom and right', { motion: Motion.window, dirX: -1, dirY: -1 }),
    effect('centre wipe', { motion: Motion.windowNarrow, dirX: 1, dirY: 1 }),
  ]);

  // The clip's data as the movie reads its numbers: absolute values, with its
  // fallbacks where a value is missing or 0; an effect past the table fades.
  const magnitude = (value) => Math.abs(Number(value));
  const positiveOr = (value, fallback) => magnitude(value) || fallback;
  const colourOf = (value) => {
    const rgb = parseInt(String(value), 16);
    return Number.isNaN(rgb) ? null : `#${(rgb & 0xffffff).toString(16).padStart(6, '0')}`;
  };
  const textOf = (value) => (typeof value === 'string' ? value : '');
  // A picture is its URL alone, or an object with its URL (src), the URL of
  // its copy of twice the area's size (src2x), its caption and link; an
  // entry without a URL is left out.
  const pictureOf = (entry) => {
    const isObject = entry !== null && typeof entry === 'object';
    const url = isObject ? textOf(entry.src) : textOf(entry);
    if (!url) return null;
    return Object.freeze({ url, url2x: isObject ? textOf(entry.src2x) : '',
                           caption: isObject ? textOf(entry.caption) : '',
                           linkUrl: isObject ? textOf(entry.linkUrl) : '' });
  };
  const LAST_EFFECT = EFFECTS.length - 1;
  const readClip = (data) => {
    const chosen = magnitude(data.effect);
    const speed = positiveOr(data.speed, 1);
    // The step runs N + 1 times (N = 20 x speed); the next transition's first
    // step comes pauseSteps after the last one.
    const steps = STEPS_PER_SECOND * speed;
    const pauseSteps = Math.round(STEPS_PER_SECOND * positiveOr(data.pause, 0.2));
    const lastStep = Math.floor(steps) + 1;
    return Object.freeze({
      width: magnitude(data.width) || 0,
      height: magnitude(data.height) || 0,
      effect: chosen <= LAST_EFFECT ? Math.floor(chosen) : FADE,
      speed,
      steps,
      pauseSteps,
      lastStep,
      cycleSteps: lastStep - 1 + pauseSteps,
      background: colourOf(data.background),
      linkUrl: textOf(data.linkUrl),
      linkAlt: textOf(data.linkAlt),
      pictures: Array.isArray(data.pictures) ? data.pictures.map(pictureOf).filter(Boolean) : [],
    });
  };

  // Where the show is after `ms` of its time (pauses left out) from the
  // moment every picture had loaded: the transition (from 0) and how many of
  // its steps have run. The first step of the first transition comes on the
  // last step of its pause.
  const positionAt = (clip, ms) => {
    const steps = Math.floor(ms / STEP_MS) - (clip.pauseSteps - 1);
    if (steps < 0) return { transition: 0, stepsRun: 0 };
    const transition = Math.floor(steps / clip.cycleSteps);
    return { transition, stepsRun: Math.min(steps - transition * clip.cycleSteps, clip.lastStep) };
  };

  // The moment of the show's time at which transition t (from 0) begins: its
  // first step has run and nothing has moved yet. A picture that is not
  // ready for its transition holds the show here.
  const transitionStartTime = (clip, transition) => (transition * clip.cycleSteps + clip.pauseSteps - 1) * STEP_MS;

  // Transition t (from 0) takes picture count-1-t (modulo) away and uncovers
  // the one before it: the pictures play last first, and loop.
  const picturesOf = (transition, count) => {
    const wrapped = (index) => ((index % count) + count) % count;
    return { oldIndex: wrapped(count - 1 - transition), newIndex: wrapped(count - 2 - transition) };
  };

  // The picture the show is on, for its text alternative and its link: the
  // old one until its transition has run its last step, then the new one.
  const shownPicture = (clip, { transition, stepsRun }, count) => {
    const { oldIndex, newIndex } = picturesOf(transition, count);
    return stepsRun >= clip.lastStep ? newIndex : oldIndex;
  };

  // How many transitions have run to the end at a position: the one under
  // way has not.
  const transitionsDone = (clip, { transition, stepsRun }) => (stepsRun >= clip.lastStep ? transition + 1 : transition);

  // Where a manual step (1: the next picture, -1: the previous one) takes
  // the show: the time (pauses left out) at which that picture has just come
  // and its whole pause lies ahead. Forward from the middle of a transition
  // ends it; back from the first picture goes round to the last.
  const manualStepTime = (clip, position, direction, count) => {
    let done = transitionsDone(clip, position) + (direction > 0 ? 1 : -1);
    while (done < 0) done += Math.max(1, count);
    // With `done` transitions run the last one has just run its last step.
    return ((done - 1) * clip.cycleSteps + clip.lastStep + clip.pauseSteps - 1) * STEP_MS;
  };

  // Where the pictures are after `k` runs of an effect's step: the old
  // picture's shift, turn, size, opacity and the window it shows through
  // (area coordinates, null for none), and the new picture's shift.
  const sceneAfter = (clip, effectNumber, k) => {
    const { width: W, height: H, steps: N } = clip;
    const { motion, dirX, dirY, turns, sizeChange, fades, cuts } = EFFECTS[effectNumber];
    const dx = (k * W) / N;
    const dy = (k * H) / N;
    const scene = { oldX: 0, oldY: 0, turnDegrees: 0, scalePercent: 100, alphaPercent: 100, visible: true,
                    window: null, newX: 0, newY: 0 };
    const windowAt = (left, top) => ({ left, top, right: left + W, bottom: top + H });
    const centredWindow = (width, height) => {
      const [w, h] = [Math.max(0, width), Math.max(0, height)];
      return { left: (W - w) / 2, top: (H - h) / 2, right: (W + w) / 2, bottom: (H + h) / 2 };
    };
    switch (motion) {
      case Motion.oldPicture:
        [scene.oldX, scene.oldY] = [dirX * dx, dirY * dy];
        break;
      case Motion.window:
        scene.window = windowAt(dirX * dx, dirY * dy);
        break;
      case Motion.windowNarrow: {
        const widthSteps = effectNumber === HORIZONTAL_WIPE ? HORIZONTAL_WIPE_STEPS_PER_SECOND * clip.speed : N;
        scene.window = centredWindow(dirX ? W - (k * W) / widthSteps : W, dirY ? H - dy : H);
        break;
      }
      case Motion.together:
        // No move goes past the point where the old picture has just left,
        // so the new one, joined to its trailing edge, ends exactly in place.
        [scene.oldX, scene.oldY] = [dirX * Math.min(dx, W), dirY * Math.min(dy, H)];
        [scene.newX, scene.newY] = [scene.oldX - dirX * W, scene.oldY - dirY * H];
        break;
      case Motion.none:
        break;
    }
    if (turns) scene.turnDegrees = (k * 360) / N;
    if (sizeChange) scene.scalePercent = Math.max(0, 100 + sizeChange * ((k * 100) / N));
    if (fades) scene.alphaPercent = 100 - (k * 100) / N;
    // Hidden from the last step (the N+1st run) on.
    if (fades || cuts) scene.visible = k <= N;
    return scene;
  };

  // The styles of a picture's frame (the box that clips it) and of the
  // picture inside, for an area drawn at `scale` CSS pixels to its pixel. The
  // window of an effect is the frame's box, and moving the picture inside it
  // is a transform, so a step repaints nothing.
  const px = (value) => `${value}px`;
  const restingLook = (clip, scale = 1) => ({
    frameStyle: { left: '0px', top: '0px', width: px(clip.width * scale), height: px(clip.height * scale),
                  visibility: 'hidden', zIndex: '0' },
    pictureStyle: { transform: 'none', opacity: '1' },
  });
  const oldPictureLook = (clip, scene, scale = 1) => {
    const { width: W, height: H } = clip;
    const box = scene.window ?? { left: 0, top: 0, right: W, bottom: H };
    const [left, top] = [Math.max(0, box.left), Math.max(0, box.top)];
    const [right, bottom] = [Math.min(W, box.right), Math.min(H, box.bottom)];
    const shown = scene.visible && scene.alphaPercent > 0 && scene.scalePercent > 0 && right > left && bottom > top;
    return {
      frameStyle: { left: px(left * scale), top: px(top * scale), width: px(Math.max(0, right - left) * scale),
                    height: px(Math.max(0, bottom - top) * scale), visibility: shown ? 'visible' : 'hidden',
                    zIndex: '1' },
      pictureStyle: {
        transform: `translate(${px((scene.oldX - left) * scale)}, ${px((scene.oldY - top) * scale)}) ` +
                   `rotate(${scene.turnDegrees}deg) scale(${scene.scalePercent / 100})`,
        opacity: String(scene.alphaPercent / 100),
      },
    };
  };
  const newPictureLook = (clip, scene, scale = 1) => ({
    frameStyle: { ...restingLook(clip, scale).frameStyle, visibility: 'visible' },
    pictureStyle: { transform: `translate(${px(scene.newX * scale)}, ${px(scene.newY * scale)})`, opacity: '1' },
  });

  // The copy a picture is drawn from onto pixelWidth x pixelHeight device
  // pixels: the copy of the area's size where it covers them, else the one of
  // twice that size, also where even that falls short, and always in
  // fullscreen; the one there is where there is no other.
  const copyFor = (clip, picture, pixelWidth, pixelHeight, fullscreen) =>
    (picture.url2x && (fullscreen || pixelWidth > clip.width || pixelHeight > clip.height) ? picture.url2x
      : picture.url);

  // The page's few words, in the first of the visitor's languages that the
  // page speaks; English otherwise.
  const WORDS = Object.freeze({
    en: Object.freeze({ loading: 'Loading slideshow...', pause: 'Pause', play: 'Play', fullscreen: 'Fullscreen',
                        exitFullscreen: 'Exit fullscreen' }),
    de: Object.freeze({ loading: 'Diashow wird geladen...', pause: 'Pause', play: 'Abspielen',
                        fullscreen: 'Vollbild', exitFullscreen: 'Vollbild beenden' }),
    fr: Object.freeze({ loading: 'Chargement du diaporama...', pause: 'Pause', play: 'Lecture',
                        fullscreen: 'Plein écran', exitFullscreen: 'Quitter le plein écran' }),
  });
  const wordsFor = (languages) => {
    for (const tag of Array.isArray(languages) ? languages : []) {
      const language = String(tag).toLowerCase().split('-')[0];
      if (Object.prototype.hasOwnProperty.call(WORDS, language)) return { language, ...WORDS[language] };
    }
    return { language: 'en', ...WORDS.en };
  };

  return Object.freeze({
    FADE, STEP_MS, EFFECTS, WORDS, readClip, positionAt, transitionStartTime, picturesOf, shownPicture, manualStepTime, sceneAfter,
    restingLook, oldPictureLook, newPictureLook, copyFor, wordsFor,
  });
})();
