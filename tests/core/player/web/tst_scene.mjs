// The web player's pure part, core/player/web/scene.js: reading the clip's
// numbers, when the steps come, which pictures a transition shows, where they
// are after a number of steps of each effect, and the styles that put them
// there. Run with: node --test tests/core/player/web/tst_scene.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

// Loaded as the page loads it: a classic script whose top-level binding the
// player script reads. The context holds the language's own globals alone, so
// any use of the DOM or of Node in the scene script fails here.
const sceneFile = fileURLToPath(new URL('../../../../core/player/web/scene.js', import.meta.url));
const context = vm.createContext({});
vm.runInContext(readFileSync(sceneFile, 'utf8'), context, { filename: sceneFile });
const vellixScene = vm.runInContext('vellixScene', context);

// Values made in the script's own realm, as plain values of this one, so that
// strict deep equality does not trip over their prototypes.
const plain = (value) => JSON.parse(JSON.stringify(value));

const assertNear = (actual, expected, what) =>
  assert.ok(Math.abs(actual - expected) < 1e-9, `${what}: ${actual}, expected ${expected}`);

describe('readClip takes the numbers as the movie reads them', () => {
  // Sizes, speed and pause are absolute values; a missing or 0 speed is 1 s,
  // a missing or 0 pause 0.2 s (4 steps); an effect past the table fades.
  const rows = [
    { name: 'the golden clip', data: { width: 320, height: 240, effect: 5, pause: 3, speed: 1, background: 'EEEEEE' },
      clip: { width: 320, height: 240, effect: 5, speed: 1, steps: 20, pauseSteps: 60, lastStep: 21, cycleSteps: 80,
              background: '#eeeeee' } },
    { name: 'negative numbers', data: { width: -640, height: -1, effect: -3, pause: -2, speed: -3 },
      clip: { width: 640, height: 1, effect: 3, speed: 3, steps: 60, pauseSteps: 40, lastStep: 61, cycleSteps: 100 } },
    { name: 'zero times', data: { effect: 0, pause: 0, speed: 0 },
      clip: { effect: 0, speed: 1, steps: 20, pauseSteps: 4, lastStep: 21, cycleSteps: 24 } },
    { name: 'nothing given', data: {},
      clip: { width: 0, height: 0, effect: 11, speed: 1, steps: 20, pauseSteps: 4, background: null, linkUrl: '',
              linkAlt: '', pictures: [] } },
    { name: 'numbers as text', data: { width: '200', effect: '12', speed: '2' },
      clip: { width: 200, effect: 12, speed: 2, steps: 40, lastStep: 41 } },
    { name: 'the last effect', data: { effect: 27 }, clip: { effect: 27 } },
    { name: 'one past the last effect', data: { effect: 28 }, clip: { effect: 11 } },
    { name: 'a fraction past the last effect', data: { effect: 27.5 }, clip: { effect: 11 } },
    { name: 'a fraction of an effect', data: { effect: 2.5 }, clip: { effect: 2 } },
    { name: 'an effect that is no number', data: { effect: 'wipe' }, clip: { effect: 11 } },
    { name: 'a colour wider than RGB', data: { background: '1ff0000' }, clip: { background: '#ff0000' } },
    { name: 'a colour that is no number', data: { background: 'zz' }, clip: { background: null } },
    { name: 'link and caption', data: { linkUrl: 'a.html?x=1', linkAlt: 'Click to see...' },
      clip: { linkUrl: 'a.html?x=1', linkAlt: 'Click to see...' } },
    { name: 'link and caption that are no text', data: { linkUrl: 5, linkAlt: ['x'] }, clip: { linkUrl: '', linkAlt: '' } },
    { name: 'pictures: only text that is not empty', data: { pictures: ['a.jpg', '', 3, null, 'b%20c.jpg'] },
      clip: { pictures: [{ url: 'a.jpg', url2x: '', caption: '', linkUrl: '' },
                         { url: 'b%20c.jpg', url2x: '', caption: '', linkUrl: '' }] } },
    { name: 'pictures that are no list', data: { pictures: 'a.jpg' }, clip: { pictures: [] } },
    { name: 'pictures with a caption and a link',
      data: { pictures: [{ src: 'a.jpg', caption: 'Dawn\nat sea', linkUrl: 'a.html' }, { src: 'b.jpg', caption: 'Noon' },
                         'c.jpg'] },
      clip: { pictures: [{ url: 'a.jpg', url2x: '', caption: 'Dawn\nat sea', linkUrl: 'a.html' },
                         { url: 'b.jpg', url2x: '', caption: 'Noon', linkUrl: '' },
                         { url: 'c.jpg', url2x: '', caption: '', linkUrl: '' }] } },
    { name: 'pictures with a copy of twice the size, and one whose copy is no text',
      data: { pictures: [{ src: 'a.jpg', src2x: 'a@2x.jpg' }, { src: 'b.jpg', src2x: 2 }] },
      clip: { pictures: [{ url: 'a.jpg', url2x: 'a@2x.jpg', caption: '', linkUrl: '' },
                         { url: 'b.jpg', url2x: '', caption: '', linkUrl: '' }] } },
    { name: 'pictures: captions and links that are no text, objects without a URL',
      data: { pictures: [{ src: 'a.jpg', caption: 7, linkUrl: {} }, { caption: 'lost' }, { src: '' }, { src: 5 }] },
      clip: { pictures: [{ url: 'a.jpg', url2x: '', caption: '', linkUrl: '' }] } },
  ];
  for (const { name, data, clip } of rows) {
    test(name, () => {
      const read = plain(vellixScene.readClip(data));
      for (const [field, value] of Object.entries(clip)) assert.deepEqual(read[field], value, field);
    });
  }
});

describe('positionAt places the steps on the clock', () => {
  // As tests/playback/web_plan.cpp times the show: `stepsRun` steps of
  // transition `t` have run from (pauseSteps - 1 + t x (N + pauseSteps) +
  // stepsRun) x 50 ms on, the last (N + 1st) step held through the pause.
  const pauseOf3 = vellixScene.readClip({ pause: 3, speed: 1 }); // 60 pause steps, N = 20
  const quick = vellixScene.readClip({ pause: 0, speed: 2 }); // 4 pause steps, N = 40
  const rows = [
    { clip: pauseOf3, ms: 0, at: [0, 0] },
    { clip: pauseOf3, ms: 2999, at: [0, 0] },
    { clip: pauseOf3, ms: 3000, at: [0, 1] },
    { clip: pauseOf3, ms: 3025, at: [0, 1] },
    { clip: pauseOf3, ms: 4025, at: [0, 21] },
    { clip: pauseOf3, ms: 6925, at: [0, 21] },
    { clip: pauseOf3, ms: 6949, at: [0, 21] },
    { clip: pauseOf3, ms: 6950, at: [1, 0] },
    { clip: pauseOf3, ms: 11325, at: [2, 7] },
    { clip: quick, ms: 149, at: [0, 0] },
    { clip: quick, ms: 150, at: [0, 0] },
    { clip: quick, ms: 200, at: [0, 1] },
    { clip: quick, ms: 2200, at: [0, 41] },
    { clip: quick, ms: 2349, at: [0, 41] },
    { clip: quick, ms: 2350, at: [1, 0] },
    { clip: quick, ms: 2525, at: [1, 3] },
  ];
  for (const { clip, ms, at } of rows) {
    test(`pause ${clip.pauseSteps} steps, N = ${clip.steps}, at ${ms} ms`, () => {
      assert.deepEqual(plain(vellixScene.positionAt(clip, ms)), { transition: at[0], stepsRun: at[1] });
    });
  }
});

describe('picturesOf plays the pictures last first, and loops', () => {
  const rows = [
    { count: 3, transition: 0, pictures: [2, 1] },
    { count: 3, transition: 1, pictures: [1, 0] },
    { count: 3, transition: 2, pictures: [0, 2] },
    { count: 3, transition: 3, pictures: [2, 1] },
    { count: 2, transition: 0, pictures: [1, 0] },
    { count: 2, transition: 1, pictures: [0, 1] },
    { count: 2, transition: 6, pictures: [1, 0] },
  ];
  for (const { count, transition, pictures } of rows) {
    test(`transition ${transition} of ${count} pictures`, () => {
      assert.deepEqual(plain(vellixScene.picturesOf(transition, count)),
                       { oldIndex: pictures[0], newIndex: pictures[1] });
    });
  }
});

describe('the picture the show is on, and where a manual step takes it', () => {
  // Pause 1 s (20 steps), speed 1: N = 20, the step runs 21 times, a cycle
  // is 40 steps; 3 pictures, shown last first.
  const clip = vellixScene.readClip({ pause: 1, speed: 1 });
  const shownRows = [
    { position: { transition: 0, stepsRun: 0 }, shown: 2, why: 'before the first transition: the last picture' },
    { position: { transition: 0, stepsRun: 20 }, shown: 2, why: 'on its last step but one: still the old one' },
    { position: { transition: 0, stepsRun: 21 }, shown: 1, why: 'once the transition has ended: the new one' },
    { position: { transition: 2, stepsRun: 21 }, shown: 2, why: 'round again' },
  ];
  for (const { position, shown, why } of shownRows) {
    test(`shownPicture: ${why}`, () => assert.equal(vellixScene.shownPicture(clip, position, 3), shown));
  }

  // Each row: where the show is, the direction, and the picture it lands on
  // at the start of that picture's whole pause.
  const stepRows = [
    { position: { transition: 0, stepsRun: 0 }, direction: 1, shown: 1, why: 'next from the start' },
    { position: { transition: 0, stepsRun: 7 }, direction: 1, shown: 1, why: 'next ends the transition under way' },
    { position: { transition: 0, stepsRun: 21 }, direction: 1, shown: 0, why: 'next from the second picture' },
    { position: { transition: 0, stepsRun: 0 }, direction: -1, shown: 0, why: 'back from the start goes round' },
    { position: { transition: 1, stepsRun: 21 }, direction: -1, shown: 1, why: 'back from the first picture' },
    { position: { transition: 1, stepsRun: 10 }, direction: -1, shown: 2, why: 'back from the middle of a transition' },
  ];
  for (const { position, direction, shown, why } of stepRows) {
    test(`manualStepTime: ${why}`, () => {
      const ms = vellixScene.manualStepTime(clip, position, direction, 3);
      const landed = plain(vellixScene.positionAt(clip, ms));
      assert.equal(vellixScene.shownPicture(clip, landed, 3), shown);
      // The picture has just come: a whole pause lies ahead, with nothing moving.
      const later = plain(vellixScene.positionAt(clip, ms + (clip.pauseSteps - 1) * 50));
      assert.equal(vellixScene.shownPicture(clip, later, 3), shown);
      assert.ok(later.stepsRun === clip.lastStep || later.stepsRun === 0, JSON.stringify(later));
      assert.ok(ms >= 0);
    });
  }
});

// Where the pictures are, worked out by hand from each effect's definition
// (core/player/program_effects.cpp: what moves and which way, by W/N, H/N
// and 100/N per step, the horizontal wipe by W/(17 x speed)), as
// tests/playback/effect_model.cpp states them. The area is 200 x 100; at
// speed 1, N = 20, so 5 steps move by 50 and 25 pixels, turn by 90 degrees
// and fade or size by 25 per cent. Fields not given are at rest.
const AREA = { width: 200, height: 100 };
const AT_REST = { oldX: 0, oldY: 0, turnDegrees: 0, scalePercent: 100, alphaPercent: 100, visible: true,
                  window: null, newX: 0, newY: 0 };
const box = (left, top, right, bottom) => ({ left, top, right, bottom });
const SCENES = [
  { effect: 0, name: 'left slide', k: 5, scene: { oldX: -50 } },
  { effect: 1, name: 'right slide', k: 5, scene: { oldX: 50 } },
  { effect: 2, name: 'top slide', k: 5, scene: { oldY: -25 } },
  { effect: 3, name: 'bottom slide', k: 5, scene: { oldY: 25 } },
  { effect: 4, name: 'wipe left', k: 5, scene: { window: box(-50, 0, 150, 100) } },
  { effect: 5, name: 'wipe right', k: 5, scene: { window: box(50, 0, 250, 100) } },
  { effect: 6, name: 'wipe top', k: 5, scene: { window: box(0, 25, 200, 125) } },
  { effect: 7, name: 'wipe bottom', k: 5, scene: { window: box(0, -25, 200, 75) } },
  { effect: 8, name: 'horizontal', k: 5, scene: { window: box(500 / 17, 0, 200 - 500 / 17, 100) } },
  { effect: 8, name: 'horizontal', k: 17, scene: { window: box(100, 0, 100, 100) } },
  { effect: 8, name: 'horizontal', k: 21, scene: { window: box(100, 0, 100, 100) } },
  { effect: 8, name: 'horizontal', k: 17, speed: 2, scene: { window: box(50, 0, 150, 100) } },
  { effect: 9, name: 'vertical', k: 5, scene: { window: box(0, 12.5, 200, 87.5) } },
  { effect: 10, name: 'simple', k: 5, scene: {} },
  { effect: 10, name: 'simple', k: 20, scene: {} },
  { effect: 10, name: 'simple', k: 21, scene: { visible: false } },
  { effect: 11, name: 'fade', k: 0, scene: {} },
  { effect: 11, name: 'fade', k: 5, scene: { alphaPercent: 75 } },
  { effect: 11, name: 'fade', k: 20, scene: { alphaPercent: 0 } },
  { effect: 11, name: 'fade', k: 21, scene: { alphaPercent: -5, visible: false } },
  { effect: 11, name: 'fade', k: 21, speed: 2, scene: { alphaPercent: 47.5 } },
  { effect: 12, name: 'rotation', k: 5, scene: { turnDegrees: 90, alphaPercent: 75 } },
  { effect: 13, name: 'zoom in', k: 5, scene: { turnDegrees: 90, scalePercent: 75 } },
  { effect: 13, name: 'zoom in', k: 21, scene: { turnDegrees: 378, scalePercent: 0 } },
  { effect: 14, name: 'zoom out', k: 5, scene: { turnDegrees: 90, scalePercent: 125, alphaPercent: 75 } },
  { effect: 15, name: 'wipe left next', k: 0, scene: { newX: 200 } },
  { effect: 15, name: 'wipe left next', k: 5, scene: { oldX: -50, newX: 150 } },
  { effect: 15, name: 'wipe left next', k: 21, scene: { oldX: -200, newX: 0 } },
  { effect: 16, name: 'wipe right next', k: 5, scene: { oldX: 50, newX: -150 } },
  { effect: 17, name: 'wipe top next', k: 5, scene: { oldY: 25, newY: -75 } },
  { effect: 18, name: 'wipe bottom next', k: 5, scene: { oldY: -25, newY: 75 } },
  { effect: 18, name: 'wipe bottom next', k: 21, scene: { oldY: -100, newY: 0 } },
  { effect: 19, name: 'left slide + alpha', k: 5, scene: { oldX: -50, alphaPercent: 75 } },
  { effect: 19, name: 'left slide + alpha', k: 21, scene: { oldX: -210, alphaPercent: -5, visible: false } },
  { effect: 20, name: 'right slide + alpha', k: 5, scene: { oldX: 50, alphaPercent: 75 } },
  { effect: 21, name: 'top slide + alpha', k: 5, scene: { oldY: -25, alphaPercent: 75 } },
  { effect: 22, name: 'bottom slide + alpha', k: 5, scene: { oldY: 25, alphaPercent: 75 } },
  { effect: 23, name: 'in along top and right', k: 5, scene: { window: box(-50, 25, 150, 125) } },
  { effect: 24, name: 'in along top and left', k: 5, scene: { window: box(50, 25, 250, 125) } },
  { effect: 25, name: 'in along bottom and left', k: 5, scene: { window: box(50, -25, 250, 75) } },
  { effect: 26, name: 'in along bottom and right', k: 5, scene: { window: box(-50, -25, 150, 75) } },
  { effect: 27, name: 'centre wipe', k: 5, scene: { window: box(25, 12.5, 175, 87.5) } },
  { effect: 27, name: 'centre wipe', k: 21, scene: { window: box(100, 50, 100, 50) } },
  { effect: 0, name: 'left slide', k: 5, speed: 2, scene: { oldX: -25 } },
];

const clipAt = (speed = 1) => vellixScene.readClip({ ...AREA, speed });

describe('sceneAfter places the pictures of each effect', () => {
  test('the table has the 28 effects, each with a scene here', () => {
    assert.equal(vellixScene.EFFECTS.length, 28);
    assert.deepEqual([...new Set(SCENES.map((row) => row.effect))].sort((a, b) => a - b),
                     Array.from({ length: 28 }, (_, number) => number));
    assert.equal(vellixScene.EFFECTS[vellixScene.FADE].name, 'fade');
  });
  for (const { effect, name, k, speed = 1, scene } of SCENES) {
    test(`${effect} ${name}, ${k} steps at speed ${speed}`, () => {
      assert.equal(vellixScene.EFFECTS[effect].name, name);
      const actual = plain(vellixScene.sceneAfter(clipAt(speed), effect, k));
      const expected = { ...AT_REST, ...scene };
      assert.deepEqual(Object.keys(actual).sort(), Object.keys(expected).sort());
      for (const [field, value] of Object.entries(expected)) {
        if (typeof value === 'number') assertNear(actual[field], value, field);
        else if (value !== null && typeof value === 'object')
          for (const edge of Object.keys(value)) assertNear(actual[field]?.[edge], value[edge], `${field}.${edge}`);
        else assert.equal(actual[field], value, field);
      }
    });
  }
});

describe('the looks put the pictures where the scene says', () => {
  const clip = clipAt();
  const frame = (left, top, width, height, visibility, zIndex = '1') =>
    ({ left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`, visibility, zIndex });
  const rows = [
    { name: 'a picture at rest', look: () => vellixScene.restingLook(clip),
      expected: { frameStyle: frame(0, 0, 200, 100, 'hidden', '0'), pictureStyle: { transform: 'none', opacity: '1' } } },
    { name: 'a sliding old picture moves inside the whole area', effect: 0, k: 5,
      expected: { frameStyle: frame(0, 0, 200, 100, 'visible'),
                  pictureStyle: { transform: 'translate(-50px, 0px) rotate(0deg) scale(1)', opacity: '1' } } },
    { name: 'a window is cut to the area, the picture held in place', effect: 5, k: 5,
      expected: { frameStyle: frame(50, 0, 150, 100, 'visible'),
                  pictureStyle: { transform: 'translate(-50px, 0px) rotate(0deg) scale(1)', opacity: '1' } } },
    { name: 'a window past the top left corner', effect: 26, k: 5,
      expected: { frameStyle: frame(0, 0, 150, 75, 'visible'),
                  pictureStyle: { transform: 'translate(0px, 0px) rotate(0deg) scale(1)', opacity: '1' } } },
    { name: 'turned, grown and faded', effect: 14, k: 5,
      expected: { frameStyle: frame(0, 0, 200, 100, 'visible'),
                  pictureStyle: { transform: 'translate(0px, 0px) rotate(90deg) scale(1.25)', opacity: '0.75' } } },
    { name: 'faded out on step N', effect: 11, k: 20, visibility: 'hidden' },
    { name: 'shrunk to nothing on step N', effect: 13, k: 20, visibility: 'hidden' },
    { name: 'a window closed on step N', effect: 9, k: 20, visibility: 'hidden' },
    { name: 'a window moved off the area on step N', effect: 4, k: 20, visibility: 'hidden' },
    { name: 'cut on the last step', effect: 10, k: 21, visibility: 'hidden' },
    { name: 'still there on step N', effect: 10, k: 20, visibility: 'visible' },
    { name: 'the new picture joined to the old one', newPicture: true, effect: 15, k: 5,
      expected: { frameStyle: frame(0, 0, 200, 100, 'visible', '0'),
                  pictureStyle: { transform: 'translate(150px, 0px)', opacity: '1' } } },
    { name: 'the new picture under a wipe', newPicture: true, effect: 4, k: 5,
      expected: { frameStyle: frame(0, 0, 200, 100, 'visible', '0'),
                  pictureStyle: { transform: 'translate(0px, 0px)', opacity: '1' } } },
    // Drawn at half size, every length is halved: the effect looks the same.
    { name: 'at half size, a picture at rest', look: () => vellixScene.restingLook(clip, 0.5),
      expected: { frameStyle: frame(0, 0, 100, 50, 'hidden', '0'), pictureStyle: { transform: 'none', opacity: '1' } } },
    { name: 'at half size, a window and its picture', effect: 5, k: 5, scale: 0.5,
      expected: { frameStyle: frame(25, 0, 75, 50, 'visible'),
                  pictureStyle: { transform: 'translate(-25px, 0px) rotate(0deg) scale(1)', opacity: '1' } } },
    { name: 'at twice the size, the new picture joined to the old one', newPicture: true, effect: 15, k: 5, scale: 2,
      expected: { frameStyle: frame(0, 0, 400, 200, 'visible', '0'),
                  pictureStyle: { transform: 'translate(300px, 0px)', opacity: '1' } } },
  ];
  for (const { name, look, newPicture, effect, k, scale, visibility, expected } of rows) {
    test(name, () => {
      const lookOf = newPicture ? vellixScene.newPictureLook : vellixScene.oldPictureLook;
      const actual = plain(look ? look() : lookOf(clip, vellixScene.sceneAfter(clip, effect, k), scale));
      if (expected) assert.deepEqual(actual, expected);
      else assert.equal(actual.frameStyle.visibility, visibility);
    });
  }
});

describe('copyFor takes the smallest copy that covers the pixels drawn', () => {
  const clip = vellixScene.readClip({ width: 640, height: 480 });
  const both = { url: 'a.jpg', url2x: 'a@2x.jpg' };
  const one = { url: 'a.jpg', url2x: '' };
  const rows = [
    { name: 'the area\'s own size', picture: both, pixels: [640, 480], copy: 'a.jpg' },
    { name: 'smaller, on a narrow screen', picture: both, pixels: [360, 270], copy: 'a.jpg' },
    { name: 'one device pixel wider', picture: both, pixels: [641, 481], copy: 'a@2x.jpg' },
    { name: 'one device pixel taller', picture: both, pixels: [640, 481], copy: 'a@2x.jpg' },
    { name: 'a narrow screen at two device pixels to the CSS pixel', picture: both, pixels: [720, 540],
      copy: 'a@2x.jpg' },
    { name: 'beyond twice the size', picture: both, pixels: [3840, 2880], copy: 'a@2x.jpg' },
    { name: 'fullscreen on a small screen', picture: both, pixels: [320, 240], fullscreen: true, copy: 'a@2x.jpg' },
    { name: 'no copy of twice the size', picture: one, pixels: [3840, 2880], fullscreen: true, copy: 'a.jpg' },
  ];
  for (const { name, picture, pixels, fullscreen = false, copy } of rows) {
    test(name, () => assert.equal(vellixScene.copyFor(clip, picture, ...pixels, fullscreen), copy));
  }
});

describe('wordsFor speaks the first of the visitor\'s languages it knows', () => {
  const rows = [
    { languages: ['en-US', 'en'], language: 'en', pause: 'Pause', play: 'Play', loading: 'Loading slideshow...' },
    { languages: ['de-DE'], language: 'de', pause: 'Pause', play: 'Abspielen', loading: 'Diashow wird geladen...' },
    { languages: ['fr-CA', 'en'], language: 'fr', pause: 'Pause', play: 'Lecture',
      loading: 'Chargement du diaporama...' },
    { languages: ['it-IT', 'DE-ch', 'fr'], language: 'de', play: 'Abspielen' },
    { languages: ['ja', 'zh-Hans'], language: 'en', play: 'Play' },
    { languages: [], language: 'en' },
    { languages: undefined, language: 'en' },
    { languages: ['constructor', '__proto__'], language: 'en' },
  ];
  for (const { languages, ...expected } of rows) {
    test(JSON.stringify(languages ?? null), () => {
      const words = plain(vellixScene.wordsFor(languages));
      for (const [field, value] of Object.entries(expected)) assert.equal(words[field], value, field);
    });
  }
  test('every language has every word', () => {
    const names = Object.keys(vellixScene.WORDS.en).sort();
    for (const [language, words] of Object.entries(vellixScene.WORDS)) {
      assert.deepEqual(Object.keys(words).sort(), names, language);
      for (const word of Object.values(words)) assert.ok(word.length > 0, language);
    }
  });
});

describe('transitionStartTime is where a transition has begun and nothing moved yet', () => {
  for (const data of [{ pause: 0, speed: 1 }, { pause: 3, speed: 2 }, { pause: 1, speed: 1 }]) {
    const clip = vellixScene.readClip(data);
    for (const transition of [0, 1, 7]) {
      test(`pause ${data.pause}, speed ${data.speed}, transition ${transition}`, () => {
        const ms = vellixScene.transitionStartTime(clip, transition);
        assert.deepEqual(plain(vellixScene.positionAt(clip, ms)), { transition, stepsRun: 0 });
        assert.deepEqual(plain(vellixScene.positionAt(clip, ms + vellixScene.STEP_MS)), { transition, stepsRun: 1 });
        if (transition > 0)
          assert.equal(vellixScene.positionAt(clip, ms - 1).transition, transition - 1);
      });
    }
  }
});
