import preact from '@preact/preset-vite';
import { defineConfig } from 'vitest/config';

// The host compiles the built files into the executable and serves them from its own
// scheme, so asset paths stay absolute ("/assets/...") and match the keys of its asset table.
export default defineConfig({
  plugins: [preact()],
  build: {
    target: 'es2022',
    outDir: 'dist',
    assetsDir: 'assets',
    // WebKitGTK understands module preloading natively; the polyfill would only add code.
    modulePreload: { polyfill: false },
  },
  test: {
    // A DOM costs each test file its start-up time, so files that need none say
    // `// @vitest-environment node` on their first line; jsdom stays the default so that a new
    // file that renders works without one.
    environment: 'jsdom',
    // Worker threads start faster than child processes; no test here needs a process of its own.
    pool: 'threads',
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**', 'dist/**'],
    restoreMocks: true,
    unstubGlobals: true,
  },
});
