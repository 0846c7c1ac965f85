// Counting the words of every document of a 25 MiB library, and reading that library, with the
// page's own functions in node and in the real window, against `wc -w` on the same plain text.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const [build, runsText = "7"] = process.argv.slice(2);
const runs = Number(runsText);
const size = 25 * 1024 * 1024;
const here = dirname(fileURLToPath(import.meta.url));
process.env.INKHARBOR_EXE ??= `${build}/inkharbor-writer`;
const { launchApp } = await import("../../tests/e2e/harness/app.mjs");

const work = mkdtempSync(join(tmpdir(), "ihw-documents-bench-"));
try {
  execFileSync(
    "npx",
    ["vite", "build", "--config", join(here, "bench.vite.config.mjs")],
    {
      cwd: join(here, "../../page"),
      env: { ...process.env, DOCUMENTS_BENCH_OUT: work },
      stdio: ["ignore", "ignore", "inherit"],
    },
  );
  const source = readFileSync(join(work, "documents-bench.js"), "utf8");
  const context = vm.createContext({ performance, console });
  vm.runInContext(
    `${source}; globalThis.DocumentsBench = DocumentsBench;`,
    context,
  );
  const bench = context.DocumentsBench;

  // The plain text `wc -w` counts: every document's text, as the page derives it.
  const text = bench.makeLibraryText(size);
  const plainFile = join(work, "plain.txt");
  writeFileSync(
    plainFile,
    bench.contentsOf(text).map(bench.plainText).join("\n\n"),
  );
  const wcWords = Number(
    execFileSync("wc", ["-w", plainFile], {
      env: { LC_ALL: "C.UTF-8" },
      encoding: "utf8",
    }).split(" ")[0],
  );
  const wcMs = median(Array.from({ length: runs }, () => timeWc(plainFile)));

  const node = bench.timeEngine(size, runs);
  const app = await launchApp();
  let webkit;
  try {
    webkit = await app.session.execute(
      `${source}; return DocumentsBench.timeEngine(${size}, ${runs});`,
    );
  } finally {
    await app.close();
  }

  const mib = (node.bytes / 1048576).toFixed(1);
  console.log(
    `documents: ${node.documents} in a ${mib} MiB library; ${node.words} words (wc -w: ${wcWords})`,
  );
  console.log(
    `wc -w on the plain text: ${wcMs.toFixed(1)} ms (median of ${runs})`,
  );
  for (const [engine, times] of [
    ["node", node],
    ["WebKitGTK", webkit],
  ]) {
    for (const [name, ms] of [
      ["countWords(plainText)", times.plainCountMs],
      ["countDocumentWords", times.documentCountMs],
    ]) {
      console.log(
        `${name} in ${engine}: ${ms.toFixed(1)} ms, speed ${(wcMs / ms).toFixed(2)}x wc -w (target >= 0.50x)`,
      );
    }
    console.log(
      `copying every plain text once in ${engine}: ${times.copyMs.toFixed(1)} ms (the least that building plain text costs)`,
    );
    console.log(
      `libraryFromText in ${engine}: ${times.readMs.toFixed(1)} ms, ${(times.readMs / times.parseMs).toFixed(2)}x JSON.parse alone (${times.parseMs.toFixed(1)} ms)`,
    );
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}

function timeWc(file) {
  const start = process.hrtime.bigint();
  const result = spawnSync("wc", ["-w", file], { env: { LC_ALL: "C.UTF-8" } });
  if (result.status !== 0) throw new Error("wc failed");
  return Number(process.hrtime.bigint() - start) / 1e6;
}

function median(values) {
  return [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
}
