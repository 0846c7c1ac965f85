// Bundles the benchmark's entry, with the page's text functions, into one classic script that
// node and the window's engine both run.
import { fileURLToPath } from "node:url";

const here = fileURLToPath(new URL(".", import.meta.url));

export default {
  configFile: false,
  logLevel: "warn",
  build: {
    outDir: process.env.DOCUMENTS_BENCH_OUT,
    emptyOutDir: true,
    target: "es2022",
    minify: true,
    lib: {
      entry: `${here}bench-entry.ts`,
      formats: ["iife"],
      name: "DocumentsBench",
      fileName: () => "documents-bench.js",
    },
  },
};
