'use strict';
// Plays a published clip: the pictures of the page's clip data, last first,
// each transition step for step as the player movie draws it, placed where
// vellixScene (the page's scene script) says. The movie runs at 20 frames per
// second; here every step is placed by the clock instead of by counting
// frames, so a slow or throttled page keeps the rhythm and jumps straight to
// where the show should be.
//
// The show starts as soon as its first picture is ready and fetches the
// others as it goes, one or two ahead, each decoded and drawn at the size it
// will be shown before its turn. A picture that is not ready by then holds
// the one on screen until it is.
(() => {
  const clip = vellixScene.readClip(JSON.parse(document.getElementById('vellix-clip').textContent));
  const words = vellixScene.wordsFor(navigator.languages?.length ? [...navigator.languages] : [navigator.language]);
  const showDiv = document.getElementById('show');
  const stageDiv = document.getElementById('stage');
  const statusDiv = document.getElementById('status');
  const reduceMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  const { width: W, height: H } = clip;
  const hasArea = W > 0 && H > 0;
  // Pictures kept ready ahead of the one on screen, and behind it for a step back.
  const AHEAD = 2;
  const BEHIND = 1;
  // A resize settles before the pictures are drawn again at the new size.
  const REDRAW_DELAY_MS = 150;

  document.documentElement.lang = words.language;
  showDiv.setAttribute('aria-label', document.title);
  if (hasArea) {
    showDiv.style.setProperty('--show-width', `${W}px`);
    showDiv.style.setProperty('--show-ratio', `${W} / ${H}`);
  }
  if (clip.background !== null) stageDiv.style.background = clip.background;
  const setStatus = (text) => {
    statusDiv.hidden = text === null;
    if (text !== null) statusDiv.textContent = text;
  };
  setStatus(words.loading);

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
    if (!link.isConnected) stageDiv.append(link);
  };
  showLink(linkOf(null));

  // Says a caption once the user stepped to its picture; the show's own
  // steps stay silent.
  const announcer = document.createElement('div');
  announcer.id = 'announcer';
  announcer.setAttribute('aria-live', 'polite');
  showDiv.append(announcer);

  // Where the area lies in the show (CSS pixels), how many CSS pixels one of
  // its pixels takes, and how many device pixels a picture covers.
  const fullscreenElement = () => document.fullscreenElement ?? document.webkitFullscreenElement ?? null;
  let layout = { left: 0, top: 0, width: 0, height: 0, scale: 0, pixelWidth: 0, pixelHeight: 0, fullscreen: false };
  const measure = () => {
    const box = showDiv.getBoundingClientRect();
    const scale = hasArea ? Math.min(box.width / W, box.height / H) : 0;
    const [width, height] = [W * scale, H * scale];
    const ratio = window.devicePixelRatio || 1;
    return { left: (box.width - width) / 2, top: (box.height - height) / 2, width, height, scale,
             pixelWidth: Math.round(width * ratio), pixelHeight: Math.round(height * ratio),
             fullscreen: fullscreenElement() === showDiv };
  };

  // Style writes only where a value changes, so a step touches two pictures
  // at most and a still picture costs nothing.
  const applyStyle = (element, style) => {
    for (const [name, value] of Object.entries(style)) if (element.style[name] !== value) element.style[name] = value;
  };
  const place = (frameDiv, look) => {
    applyStyle(frameDiv, look.frameStyle);
    applyStyle(frameDiv.firstChild, look.pictureStyle);
  };

  // Every picture of the clip data and how far it is: 'idle', 'loading',
  // 'ready' (drawn into its frame div) or 'broken' (it cannot be loaded or
  // decoded, and is left out).
  const entries = clip.pictures.map((picture) => ({ picture, state: 'idle', frameDiv: null, image: null, copy: '',
                                                    wanted: '', job: 0, no2x: false }));
  // The pictures that play, by number into entries: all but the broken ones.
  let playing = entries.map((_, index) => index);
  const isReady = (index) => entries[index].state === 'ready';

  // Picture work under way (fetching, decoding, drawing); the show's element
  // says so, for whoever waits for it to settle.
  let pending = 0;
  const busy = (delta) => {
    pending += delta;
    showDiv.toggleAttribute('data-loading', pending > 0);
  };

  // Drawn once at the size of the pixels it covers, so that a step moves a
  // picture of that size however large the photograph; where no canvas can
  // be had, the browser stretches the picture itself.
  const drawn = async (image, pixelWidth, pixelHeight) => {
    if (!(pixelWidth > 0 && pixelHeight > 0)) return image;
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [pixelWidth, pixelHeight];
    const context = canvas.getContext('bitmaprenderer');
    if (!context) return image;
    try {
      context.transferFromImageBitmap(await createImageBitmap(image, { resizeWidth: pixelWidth,
                                                                       resizeHeight: pixelHeight,
                                                                       resizeQuality: 'high' }));
    } catch {
      return image;
    }
    return canvas;
  };
  const sizeSlide = (slideDiv) => applyStyle(slideDiv, { width: `${layout.width}px`, height: `${layout.height}px` });
  // Each picture sits in a frame div that clips it, inside a slide that
  // carries its caption band: the effects move the slide, band and all. The
  // picture's text alternative is its caption, so the band itself is not
  // read out again.
  const framed = (shown, picture) => {
    const frameDiv = document.createElement('div');
    const slideDiv = document.createElement('div');
    slideDiv.className = 'slide';
    sizeSlide(slideDiv);
    slideDiv.append(shown);
    if (picture.caption) {
      const band = document.createElement('div');
      band.className = 'caption';
      band.setAttribute('aria-hidden', 'true');
      band.textContent = picture.caption;
      slideDiv.append(band);
    }
    frameDiv.append(slideDiv);
    frameDiv.setAttribute('aria-hidden', 'true');
    place(frameDiv, vellixScene.restingLook(clip, layout.scale));
    return frameDiv;
  };
  // Without a caption the picture is decoration, as it always was.
  const describe = (shown, picture) => {
    if (shown.tagName === 'IMG') {
      shown.alt = picture.caption;
    } else if (picture.caption) {
      shown.setAttribute('role', 'img');
      shown.setAttribute('aria-label', picture.caption);
    }
  };
  const dropCanvas = (element) => {
    if (element?.tagName === 'CANVAS') [element.width, element.height] = [0, 0];
  };

  let onPictureSettled = () => {};
  const wantedCopy = (entry) =>
    vellixScene.copyFor(clip, entry.no2x ? { ...entry.picture, url2x: '' } : entry.picture, layout.pixelWidth,
                        layout.pixelHeight, layout.fullscreen);
  // Makes a picture ready with the copy and the size the layout asks for,
  // unless it is or is on its way. A picture drawn before stays on screen
  // until its new drawing replaces it.
  const prepare = async (index, urgent = false) => {
    const entry = entries[index];
    const copy = wantedCopy(entry);
    const wanted = `${copy} ${layout.pixelWidth}x${layout.pixelHeight}`;
    if (entry.state === 'broken' || entry.wanted === wanted) return;
    entry.wanted = wanted;
    const job = ++entry.job;
    if (entry.state === 'idle') entry.state = 'loading';
    busy(1);
    try {
      // The copy of twice the size serves a smaller drawing as well.
      const held = entry.image && (entry.copy === copy || entry.copy === entry.picture.url2x);
      const source = held ? entry.copy : copy;
      let image = held ? entry.image : null;
      if (!image) {
        image = new Image();
        image.alt = '';
        image.decoding = 'async';
        if (urgent) image.setAttribute('fetchpriority', 'high');
        image.src = copy;
        await image.decode();
      }
      const show = (shown) => {
        [entry.image, entry.copy] = [image, source];
        describe(shown, entry.picture);
        if (entry.frameDiv) {
          const old = entry.frameDiv.firstChild.firstChild;
          if (old !== shown) {
            old.replaceWith(shown);
            dropCanvas(old);
          }
        } else {
          entry.frameDiv = framed(shown, entry.picture);
          entry.frameDiv.setAttribute('aria-hidden', String(index !== shownPicture));
          stageDiv.prepend(entry.frameDiv);
        }
        entry.state = 'ready';
      };
      // The first picture shows as soon as it is decoded, and is drawn at
      // its size for the steps while it stands still.
      if (urgent && !entry.frameDiv && job === entry.job) {
        show(image);
        onPictureSettled(index);
      }
      const shown = await drawn(image, layout.pixelWidth, layout.pixelHeight);
      if (job !== entry.job) {
        dropCanvas(shown);
        return;
      }
      show(shown);
    } catch {
      if (job !== entry.job) return;
      entry.wanted = '';
      if (copy !== entry.picture.url) {
        // Its sharper copy is missing: the one of the area's size serves.
        entry.no2x = true;
        queueMicrotask(() => prepare(index, urgent));
      } else if (entry.state !== 'ready') {
        entry.state = 'broken';
      }
    } finally {
      busy(-1);
      if (job === entry.job) onPictureSettled(index);
    }
  };
  const release = (index) => {
    const entry = entries[index];
    entry.job++;
    if (entry.frameDiv) {
      dropCanvas(entry.frameDiv.firstChild.firstChild);
      entry.frameDiv.remove();
    }
    Object.assign(entry, { frameDiv: null, image: null, copy: '', wanted: '',
                           state: entry.state === 'broken' ? 'broken' : 'idle' });
  };

  // The numbers into entries of the pictures of a transition, and of the
  // one on screen at a position.
  const picturesOf = (transition) => {
    const { oldIndex, newIndex } = vellixScene.picturesOf(transition, playing.length);
    return { oldPicture: playing[oldIndex], newPicture: playing[newIndex] };
  };
  const shownAt = (position) => playing[vellixScene.shownPicture(clip, position, playing.length)];

  // The picture the show is on is the one assistive technology sees, under
  // its caption, and the one whose link a click follows; the others are
  // hidden from it, also while a transition still shows them.
  let shownPicture = -1;
  let keepAround = () => {};
  const showPicture = (index) => {
    if (index === shownPicture) return;
    if (entries[shownPicture]?.frameDiv) entries[shownPicture].frameDiv.setAttribute('aria-hidden', 'true');
    shownPicture = index;
    entries[index].frameDiv?.setAttribute('aria-hidden', 'false');
    showLink(linkOf(entries[index].picture));
    keepAround();
  };

  // Time of the show without its pauses, from the moment it started.
  let running = false;
  let start = 0;
  let pausedAt = null;
  let pausedFor = 0;
  let userPaused = false;
  let rafHandle = 0;
  const showTime = () => (pausedAt ?? performance.now()) - start - pausedFor;
  const setShowTime = (ms) => {
    start += showTime() - ms;
  };

  let drawnKey = '';
  const draw = (position) => {
    const { transition, stepsRun } = position;
    const key = `${transition} ${stepsRun} ${playing.length}`;
    if (key === drawnKey) return;
    drawnKey = key;
    const { oldPicture, newPicture } = picturesOf(transition);
    const effect = reduceMotion.matches ? vellixScene.FADE : clip.effect;
    const scene = vellixScene.sceneAfter(clip, effect, stepsRun);
    for (const [index, entry] of entries.entries()) {
      if (!entry.frameDiv) continue;
      if (index === oldPicture) place(entry.frameDiv, vellixScene.oldPictureLook(clip, scene, layout.scale));
      else if (index === newPicture) place(entry.frameDiv, vellixScene.newPictureLook(clip, scene, layout.scale));
      else place(entry.frameDiv, vellixScene.restingLook(clip, layout.scale));
    }
    showPicture(shownAt(position));
  };
  let drawnPosition = { transition: 0, stepsRun: 0 };
  // Where the show should be, unless a picture it needs is not ready: then it
  // waits at the beginning of that picture's transition.
  const render = () => {
    let position = vellixScene.positionAt(clip, showTime());
    for (let transition = drawnPosition.transition; transition <= position.transition; ++transition) {
      const begun = transition < position.transition || position.stepsRun >= 1;
      if (begun && !isReady(picturesOf(transition).newPicture)) {
        setShowTime(vellixScene.transitionStartTime(clip, transition));
        position = vellixScene.positionAt(clip, showTime());
        break;
      }
    }
    drawnPosition = position;
    draw(position);
  };
  const redraw = () => {
    drawnKey = '';
    if (running) render();
  };

  // A step the user asked for: the show goes on from that picture's pause,
  // and its caption is announced. It is a cut, not the clip's effect: the
  // user wants that picture now, and the effect takes a second or more,
  // too slow for someone stepping through; a cut also moves nothing, so it
  // is the same where the user asked for reduced motion. A picture that is
  // not ready yet is fetched first, and the step comes when it is.
  let stepWaiting = 0;
  const stepBy = (direction) => {
    if (!running) return;
    const position = vellixScene.positionAt(clip, showTime());
    const target = vellixScene.manualStepTime(clip, position, direction, playing.length);
    const wanted = shownAt(vellixScene.positionAt(clip, target));
    if (!isReady(wanted)) {
      stepWaiting = direction;
      prepare(wanted, true);
      return;
    }
    stepWaiting = 0;
    setShowTime(target);
    drawnPosition = vellixScene.positionAt(clip, target);
    render();
    announcer.textContent = entries[shownPicture]?.picture.caption ?? '';
  };

  // The pictures around the one on screen are made ready; the others are
  // let go, so a long clip holds a few pictures at a time.
  keepAround = () => {
    const at = playing.indexOf(shownPicture);
    if (at < 0) return;
    const count = playing.length;
    const around = new Set();
    for (let offset = -AHEAD; offset <= BEHIND; ++offset) around.add(playing[(((at + offset) % count) + count) % count]);
    entries.forEach((entry, index) => {
      if (!around.has(index) && entry.state !== 'idle' && entry.state !== 'broken') release(index);
    });
    // Nearest first: the next picture, then the one after it, then the one behind.
    for (const offset of [0, -1, -2, 1].filter((o) => o >= -AHEAD && o <= BEHIND)) {
      prepare(playing[(((at + offset) % count) + count) % count]);
    }
  };

  const tick = () => {
    rafHandle = 0;
    render();
    if (pausedAt === null) rafHandle = requestAnimationFrame(tick);
  };
  // Hidden or paused by the user, the show's time stands still.
  const update = () => {
    const now = performance.now();
    const runs = running && !userPaused && document.visibilityState !== 'hidden';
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

  const controls = document.createElement('div');
  controls.id = 'controls';
  showDiv.append(controls);
  const button = (id, text, action) => {
    const element = document.createElement('button');
    element.type = 'button';
    element.id = id;
    element.textContent = text;
    element.addEventListener('click', action);
    return element;
  };
  const toggle = button('toggle', words.pause, () => {
    userPaused = !userPaused;
    toggle.textContent = userPaused ? words.play : words.pause;
    update();
  });
  // Fullscreen where the browser offers it (and, in a frame, where the page
  // around allows it).
  const canFullscreen = Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled);
  const switchFullscreen = () => {
    const leave = fullscreenElement() === showDiv;
    const call = leave ? document.exitFullscreen ?? document.webkitExitFullscreen
      : showDiv.requestFullscreen ?? showDiv.webkitRequestFullscreen;
    Promise.resolve(call?.call(leave ? document : showDiv)).catch(() => {});
  };
  const fullscreenButton = button('fullscreen', words.fullscreen, switchFullscreen);
  const showControls = () => {
    if (running && !toggle.isConnected) controls.prepend(toggle);
    if (canFullscreen && !fullscreenButton.isConnected) controls.append(fullscreenButton);
  };

  const relayout = () => {
    const next = measure();
    const changed = ['left', 'top', 'width', 'height', 'pixelWidth', 'pixelHeight', 'fullscreen']
      .some((name) => next[name] !== layout[name]);
    if (!changed) return false;
    layout = next;
    applyStyle(stageDiv, { left: `${layout.left}px`, top: `${layout.top}px`, width: `${layout.width}px`,
                           height: `${layout.height}px` });
    for (const entry of entries) {
      if (entry.frameDiv) sizeSlide(entry.frameDiv.firstChild);
    }
    fullscreenButton.textContent = layout.fullscreen ? words.exitFullscreen : words.fullscreen;
    return true;
  };
  layout = measure();
  relayout();

  // A still picture: the only one, or the only one left.
  const showStill = (index) => {
    running = false;
    update();
    setStatus('Ok');
    for (const [other, entry] of entries.entries()) {
      if (entry.frameDiv) {
        place(entry.frameDiv, vellixScene.restingLook(clip, layout.scale));
        applyStyle(entry.frameDiv, { visibility: other === index ? 'visible' : 'hidden' });
      }
    }
    toggle.remove();
    showPicture(index);
  };
  const startShow = () => {
    running = true;
    setStatus(null);
    showControls();
    document.addEventListener('visibilitychange', update);
    start = performance.now();
    pausedAt = start;
    update();
    render();
  };

  // The first picture to be shown is the last that can be loaded; it comes
  // before any other, fetched first.
  const begin = () => {
    playing = playing.filter((index) => entries[index].state !== 'broken');
    if (playing.length === 0) {
      setStatus('Ok');
      return;
    }
    const first = playing[playing.length - 1];
    if (!isReady(first)) {
      prepare(first, true);
      return;
    }
    showControls();
    if (playing.length === 1) showStill(first);
    else startShow();
  };

  // A picture found broken leaves the show; the one on screen stays where
  // it is in its pause or transition.
  const leaveOut = (index) => {
    const shownTransition = vellixScene.positionAt(clip, showTime());
    const { oldPicture } = picturesOf(shownTransition.transition);
    playing = playing.filter((other) => other !== index);
    if (playing.length === 1) {
      showStill(playing[0]);
      return;
    }
    const count = playing.length;
    const at = playing.indexOf(oldPicture);
    const offset = showTime() - vellixScene.transitionStartTime(clip, shownTransition.transition);
    const transition = (((count - 1 - at) % count) + count) % count;
    setShowTime(vellixScene.transitionStartTime(clip, transition) + offset);
    drawnPosition = { transition, stepsRun: 0 };
    redraw();
    keepAround();
  };

  onPictureSettled = (index) => {
    if (!running && shownPicture < 0) {
      begin();
      return;
    }
    if (entries[index].state === 'broken' && playing.includes(index)) {
      if (running) leaveOut(index);
      return;
    }
    if (entries[index].state === 'ready' && index !== shownPicture && !running) {
      applyStyle(entries[index].frameDiv, { visibility: 'hidden' });
    }
    if (stepWaiting) stepBy(stepWaiting);
    else redraw();
  };

  let redrawTimer = 0;
  const onResize = () => {
    if (!relayout()) return;
    redraw();
    if (!running && shownPicture >= 0) showStill(shownPicture);
    clearTimeout(redrawTimer);
    redrawTimer = setTimeout(() => {
      entries.forEach((entry, index) => {
        if (entry.state === 'ready' || entry.state === 'loading') prepare(index);
      });
    }, REDRAW_DELAY_MS);
  };
  new ResizeObserver(onResize).observe(showDiv);
  window.addEventListener('resize', onResize);
  for (const name of ['fullscreenchange', 'webkitfullscreenchange']) document.addEventListener(name, onResize);

  // Keys work the show wherever the focus is in its page: a page of its own
  // is the show, and an embedded one has the focus only when its frame has.
  // A focused button or link answers Space and Enter itself.
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const onControl = event.target instanceof HTMLButtonElement || event.target instanceof HTMLAnchorElement;
    if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
      if (!running) return;
      event.preventDefault();
      stepBy(event.key === 'ArrowRight' ? 1 : -1);
    } else if ((event.key === 'f' || event.key === 'F') && canFullscreen && shownPicture >= 0) {
      event.preventDefault();
      switchFullscreen();
    } else if ((event.key === ' ' || event.key === 'Enter') && !onControl && running) {
      event.preventDefault();
      if (!event.repeat) toggle.click();
    }
  });

  // A swipe to the left brings the next picture, to the right the one
  // before, as a page is turned; touch and pen only, so a mouse still clicks.
  const SWIPE_SHARE = 0.15;
  const SWIPE_MIN_PX = 30;
  let swipe = null;
  let swipedAt = -Infinity;
  showDiv.addEventListener('pointerdown', (event) => {
    swipe = event.pointerType !== 'mouse' && event.isPrimary ? { id: event.pointerId, x: event.clientX, y: event.clientY }
      : null;
  });
  showDiv.addEventListener('pointercancel', () => {
    swipe = null;
  });
  showDiv.addEventListener('pointerup', (event) => {
    if (!swipe || event.pointerId !== swipe.id) return;
    const [dx, dy] = [event.clientX - swipe.x, event.clientY - swipe.y];
    swipe = null;
    if (Math.abs(dx) < Math.max(SWIPE_MIN_PX, layout.width * SWIPE_SHARE) || Math.abs(dx) < 2 * Math.abs(dy)) return;
    swipedAt = performance.now();
    stepBy(dx < 0 ? 1 : -1);
  });
  // The finger that swiped does not also follow the link.
  showDiv.addEventListener('click', (event) => {
    if (performance.now() - swipedAt < 500) {
      event.preventDefault();
      event.stopPropagation();
    }
  }, true);

  // After the page has said it is loading, also when there is nothing to load.
  queueMicrotask(begin);
})();
