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
  // Where a click leads while a picture shows: its own link, else the
  // clip's; nowhere when neither is safe, or the link has no name.
  const safeOrEmpty = (url) => (url && isSafeLink(url) ? url : '');
  const linkOf = (picture) => (clip.linkAlt ? safeOrEmpty(picture?.linkUrl) || safeOrEmpty(clip.linkUrl) : '');
  const link = document.createElement('a');
  link.id = 'link';
  link.setAttribute('aria-label', clip.linkAlt);
  // In another page's frame a link leaves that page, not only the frame.
  if (window.top !== window.self) link.target = '_top';
  const showLink = (url) => {
    if (!url) {
      link.remove();
      return;
    }
    if (link.getAttribute('href') !== url) {
      link.href = url;
      link.title = url;
    }
    // Before the pause control, in the order of the keyboard.
    if (!link.isConnected) showDiv.insertBefore(link, document.getElementById('toggle'));
  };
  showLink(linkOf(null));

  // Says a caption once the user stepped to its picture; the show's own
  // steps stay silent.
  const announcer = document.createElement('div');
  announcer.id = 'announcer';
  announcer.setAttribute('aria-live', 'polite');
  document.body.append(announcer);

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

  // One frame div per picture that loaded, in the order of the clip data,
  // and the pictures they show.
  let frameDivs = [];
  let framedPictures = [];
  // The picture the show is on is the one assistive technology sees, under
  // its caption, and the one whose link a click follows; the others are
  // hidden from it, also while a transition still shows them.
  let shownIndex = -1;
  const showPicture = (index) => {
    if (index === shownIndex) return;
    shownIndex = index;
    frameDivs.forEach((frameDiv, i) => frameDiv.setAttribute('aria-hidden', String(i !== index)));
    showLink(linkOf(framedPictures[index]));
  };
  let drawn = '';
  const draw = (position) => {
    const { transition, stepsRun } = position;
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
    showPicture(vellixScene.shownPicture(clip, position, frameDivs.length));
  };

  // Time of the show without its pauses, from the moment every picture had loaded.
  let start = 0;
  let pausedAt = null;
  let pausedFor = 0;
  let userPaused = false;
  let rafHandle = 0;
  const showTime = () => (pausedAt ?? performance.now()) - start - pausedFor;
  const render = () => draw(vellixScene.positionAt(clip, showTime()));
  // A step the user asked for: the show goes on from that picture's pause,
  // and its caption is announced.
  const stepBy = (direction) => {
    const position = vellixScene.positionAt(clip, showTime());
    start += showTime() - vellixScene.manualStepTime(clip, position, direction, frameDivs.length);
    render();
    announcer.textContent = framedPictures[shownIndex]?.caption ?? '';
  };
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
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
        event.preventDefault();
        stepBy(event.key === 'ArrowRight' ? 1 : -1);
        return;
      }
      // A focused button answers Space itself.
      if (event.key !== ' ' || event.target instanceof HTMLButtonElement) return;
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
  // Each picture sits in a frame div that clips it, inside a slide that
  // carries its caption band: the effects move the slide, band and all. The
  // picture's text alternative is its caption, so the band itself is not
  // read out again.
  const framed = (shown, picture) => {
    const frameDiv = document.createElement('div');
    const slideDiv = document.createElement('div');
    slideDiv.className = 'slide';
    for (const element of [slideDiv, shown]) [element.style.width, element.style.height] = [`${W}px`, `${H}px`];
    // Without a caption the picture is decoration, as it always was.
    if (shown.tagName === 'IMG') {
      shown.alt = picture.caption;
    } else if (picture.caption) {
      shown.setAttribute('role', 'img');
      shown.setAttribute('aria-label', picture.caption);
    }
    slideDiv.append(shown);
    if (picture.caption) {
      const band = document.createElement('div');
      band.className = 'caption';
      band.setAttribute('aria-hidden', 'true');
      band.textContent = picture.caption;
      slideDiv.append(band);
    }
    frameDiv.append(slideDiv);
    applyStyle(frameDiv, resting.frameStyle);
    return { frameDiv, picture };
  };
  // A picture that cannot be loaded or decoded is left out.
  const load = (picture) => {
    const image = new Image();
    image.alt = '';
    image.decoding = 'async';
    image.src = picture.url;
    return image.decode().then(() => fitted(image)).then((shown) => framed(shown, picture), () => null);
  };
  Promise.all(clip.pictures.map(load)).then((loaded) => {
    const framedOnes = loaded.filter(Boolean);
    frameDivs = framedOnes.map((one) => one.frameDiv);
    framedPictures = framedOnes.map((one) => one.picture);
    showDiv.prepend(...frameDivs);
    if (frameDivs.length >= 2) {
      startShow();
      return;
    }
    statusDiv.textContent = 'Ok';
    if (frameDivs.length === 1) {
      applyStyle(frameDivs[0], { visibility: 'visible' });
      showPicture(0);
    }
  });
})();
