'use strict';
// Plays a published clip: the pictures of the page's clip data, last first,
// each transition step for step as the player movie draws it, placed where
// vellixScene (the page's scene script) says. The movie runs at 20 frames per
// second; here every step is placed by the clock instead of by counting
// frames, so a slow or throttled page keeps the rhythm and jumps straight to
// where the show should be.
(() => {
  const clip = vellixScene.readClip(JSON.parse(document.getElementById('vellix-clip').textContent));
  const showDiv = document.getElementById('show');
  const statusDiv = document.getElementById('status');
  const reduceMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  const { width: W, height: H } = clip;

  showDiv.style.width = `${W}px`;
  showDiv.style.height = `${H}px`;
  if (clip.background !== null) showDiv.style.background = clip.background;

  // Script addresses would run code in the page instead of leaving it.
  const isSafeLink = (url) => {
    try {
      return !['javascript:', 'data:', 'vbscript:'].includes(new URL(url, document.baseURI).protocol);
    } catch {
      return false;
    }
  };
  if (clip.linkUrl && clip.linkAlt && isSafeLink(clip.linkUrl)) {
    const link = document.createElement('a');
    link.id = 'link';
    link.href = clip.linkUrl;
    link.setAttribute('aria-label', clip.linkAlt);
    showDiv.append(link);
  }

  // Style writes only where a value changes, so a step touches two pictures
  // at most and a still picture costs nothing.
  const applyStyle = (element, style) => {
    for (const [name, value] of Object.entries(style)) if (element.style[name] !== value) element.style[name] = value;
  };
  const resting = vellixScene.restingLook(clip);
  const place = (frameDiv, look) => {
    applyStyle(frameDiv, look.frameStyle);
    applyStyle(frameDiv.firstChild, look.pictureStyle);
  };

  // One frame div per picture that loaded, in the order of the clip data.
  let frameDivs = [];
  let drawn = '';
  const draw = ({ transition, stepsRun }) => {
    const key = `${transition} ${stepsRun}`;
    if (key === drawn) return;
    drawn = key;
    const { oldIndex, newIndex } = vellixScene.picturesOf(transition, frameDivs.length);
    const effect = reduceMotion.matches ? vellixScene.FADE : clip.effect;
    const scene = vellixScene.sceneAfter(clip, effect, stepsRun);
    frameDivs.forEach((frameDiv, index) => {
      if (index === oldIndex) place(frameDiv, vellixScene.oldPictureLook(clip, scene));
      else if (index === newIndex) place(frameDiv, vellixScene.newPictureLook(clip, scene));
      else place(frameDiv, resting);
    });
  };

  // Time of the show without its pauses, from the moment every picture had loaded.
  let start = 0;
  let pausedAt = null;
  let pausedFor = 0;
  let userPaused = false;
  let rafHandle = 0;
  const render = () => draw(vellixScene.positionAt(clip, performance.now() - start - pausedFor));
  const tick = () => {
    rafHandle = 0;
    render();
    if (pausedAt === null) rafHandle = requestAnimationFrame(tick);
  };
  // Hidden or paused by the user, the show's time stands still.
  const update = () => {
    const now = performance.now();
    const runs = !userPaused && document.visibilityState !== 'hidden';
    if (runs && pausedAt !== null) {
      pausedFor += now - pausedAt;
      pausedAt = null;
      if (!rafHandle) rafHandle = requestAnimationFrame(tick);
    } else if (!runs && pausedAt === null) {
      pausedAt = now;
      cancelAnimationFrame(rafHandle);
      rafHandle = 0;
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
    showDiv.append(toggle);
    document.addEventListener('keydown', (event) => {
      // A focused button answers Space itself.
      if (event.key !== ' ' || event.ctrlKey || event.altKey || event.metaKey || event.target instanceof HTMLButtonElement)
        return;
      event.preventDefault();
      if (!event.repeat) toggle.click();
    });
  };

  const startShow = () => {
    statusDiv.hidden = true;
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
  // Each picture sits in a frame div that clips it.
  const framed = (picture) => {
    const frameDiv = document.createElement('div');
    [picture.style.width, picture.style.height] = [`${W}px`, `${H}px`];
    frameDiv.append(picture);
    applyStyle(frameDiv, resting.frameStyle);
    return frameDiv;
  };
  // A picture that cannot be loaded or decoded is left out.
  const load = (url) => {
    const picture = new Image();
    picture.alt = '';
    picture.decoding = 'async';
    picture.src = url;
    return picture.decode().then(() => fitted(picture)).then(framed, () => null);
  };
  Promise.all(clip.pictureUrls.map(load)).then((loaded) => {
    frameDivs = loaded.filter(Boolean);
    showDiv.prepend(...frameDivs);
    if (frameDivs.length >= 2) {
      startShow();
      return;
    }
    statusDiv.textContent = 'Ok';
    if (frameDivs.length === 1) applyStyle(frameDivs[0], { visibility: 'visible' });
  });
})();
