// Bundles the benchmark's pdf-lib floor into one classic script, with pdf-lib and its font kit
// taken from the page's own packages so both sides run the same versions.
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));
const packages = fileURLToPath(new URL('../../page/node_modules/', import.meta.url));

export default {
  configFile: false,
  logLevel: 'warn',
  publicDir: false,
  resolve: {
    alias: {
      'pdf-lib': `${packages}pdf-lib/es/index.js`,
      '@pdf-lib/fontkit': `${packages}@pdf-lib/fontkit/dist/fontkit.es.js`,
    },
  },
  build: {
    outDir: process.env.PDF_BASELINE_OUT,
    emptyOutDir: true,
    target: 'es2022',
    lib: {
      entry: `${here}baseline-entry.js`,
      formats: ['iife'],
      name: 'PdfBaseline',
      fileName: () => 'pdf-baseline.js',
    },
  },
};
