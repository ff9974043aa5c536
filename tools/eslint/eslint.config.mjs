// ESLint for the web player (core/player/web) and its Node tests. Patterns
// are relative to the top of the source tree: run it from there, as the lint
// test does, with
//   node tools/eslint/node_modules/eslint/bin/eslint.js \
//     --config tools/eslint/eslint.config.mjs core/player/web tests/core/player/web
import js from '@eslint/js';

const readonly = (names) => Object.fromEntries(names.map((name) => [name, 'readonly']));

export default [
  js.configs.recommended,
  {
    rules: {
      eqeqeq: 'error',
      'no-shadow': 'error',
      'no-var': 'error',
      'prefer-const': 'error',
    },
  },
  // The page's two classic scripts, plain ES2020 as every current browser
  // runs it. The scene script has no globals but the language's own, so
  // anything of the DOM there is an error.
  {
    files: ['core/player/web/*.js'],
    languageOptions: { ecmaVersion: 2020, sourceType: 'script', globals: {} },
    rules: { strict: ['error', 'global'] },
  },
  {
    files: ['core/player/web/player.js'],
    languageOptions: {
      globals: readonly(['vellixScene', 'window', 'document', 'navigator', 'performance', 'requestAnimationFrame',
                         'cancelAnimationFrame', 'setTimeout', 'clearTimeout', 'queueMicrotask', 'Image', 'URL',
                         'createImageBitmap', 'ResizeObserver', 'HTMLButtonElement', 'HTMLAnchorElement']),
    },
  },
  // The Node tests, as Node 18 runs them.
  {
    files: ['tests/core/player/web/*.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: readonly(['URL']) },
  },
];
