// Building PDFs in the page's own engine: the report of a five-page assessment and the
// manuscript of a 1,000-word essay, each built 20 times by the page's PDF module in the real
// window. The floor, measured in the same window and run, is pdf-lib alone with the same nine
// fonts (fetched and unpacked the same way) as subsets, writing the same text in fixed lines:
// the ratio is what our layout, marks and drawing cost on top of the PDF writer itself.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { fivePageReportDocument, thousandWordDocument } from './documents.mjs';

const [build, runsText = '20'] = process.argv.slice(2);
const runs = Number(runsText);
const here = dirname(fileURLToPath(import.meta.url));
process.env.INKHARBOR_EXE ??= `${build}/inkharbor-writer`;
const { launchApp } = await import('../../tests/e2e/harness/app.mjs');

function bundleBaseline() {
  const out = mkdtempSync(join(tmpdir(), 'ihw-pdf-baseline-'));
  try {
    execFileSync('npx', ['vite', 'build', '--config', join(here, 'baseline.vite.config.mjs')], {
      cwd: join(here, '../../page'),
      env: { ...process.env, PDF_BASELINE_OUT: out },
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    return readFileSync(join(out, 'pdf-baseline.js'), 'utf8');
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
}

// The built assets the page itself would load: the PDF module and the nine static fonts.
function builtAssets() {
  const names = readdirSync(`${build}/page-dist/assets`);
  const module = names.find((name) => /^build-pdf-.*\.js$/.test(name));
  const fonts = names.filter((name) =>
    /-(latin|cyrillic)-(400|600)-(normal|italic)-.*\.woff$/.test(name),
  );
  if (!module || fonts.length !== 9)
    throw new Error(`PDF assets not found in ${build}/page-dist/assets`);
  return { module: `/assets/${module}`, fonts: fonts.map((name) => `/assets/${name}`) };
}

// The report's text as the floor writes it: everything the report prints, without layout.
function reportText(document) {
  const { text, result } = document.assessments[0];
  const criteria = result.criteria.flatMap((c) => [
    c.key,
    c.summary,
    ...c.strengths,
    ...c.improvements,
  ]);
  const issues = result.issues.flatMap((i) => [i.type, i.quote, i.suggestion, i.explanation]);
  return [result.overall.summary, ...criteria, text, ...issues, ...result.next_steps].join('\n');
}

function manuscriptText(document) {
  return document.content.replace(/<\/p><p>/g, '\n').replace(/<\/?p>/g, '');
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Times `runs` builds in the page, alternating ours and the floor so both meet the same load.
async function measure(session, assets, document, withAssessment, floorText) {
  return session.executeAsync(
    `const [modulePath, document, withAssessment, fonts, floorText, runs] = args;
     const { buildPdf } = await import(modulePath);
     const ours = [], floor = [];
     let oursSize = 0, floorSize = 0;
     for (let run = 0; run < runs; run++) {
       let start = performance.now();
       const outcome = await buildPdf(document, { withAssessment });
       ours.push(performance.now() - start);
       if (!outcome.ok) throw new Error(outcome.error);
       oursSize = outcome.bytes.length;
       start = performance.now();
       const bytes = await window.PdfBaseline.buildBaselinePdf(fonts, floorText);
       floor.push(performance.now() - start);
       floorSize = bytes.length;
     }
     return { ours, floor, oursSize, floorSize };`,
    assets.module,
    document,
    withAssessment,
    assets.fonts,
    floorText,
    runs,
  );
}

function report(label, answer) {
  if (answer.error) throw new Error(`${label}: ${answer.error}`);
  const { ours, floor, oursSize, floorSize } = answer.value;
  const a = median(ours);
  const b = median(floor);
  console.log(
    `${label}: ${a.toFixed(0)} ms, ${(oursSize / 1024).toFixed(0)} KB; pdf-lib floor ${b.toFixed(0)} ms, ` +
      `${(floorSize / 1024).toFixed(0)} KB (medians of ${runs}); time ratio ${(a / b).toFixed(2)}x, size ratio ${(oursSize / floorSize).toFixed(2)}x`,
  );
  return { ms: a, bytes: oursSize };
}

const baseline = bundleBaseline();
const assets = builtAssets();
const app = await launchApp();
try {
  const { session } = app;
  await session.waitFor(`return performance.getEntriesByName('writer:interactive').length > 0;`, {
    timeout: 30000,
  });
  // Twenty builds of each kind run inside one script call, far beyond the driver's 30 s default.
  await session.call('POST', '/timeouts', { script: 30 * 60 * 1000 });
  // The bundle declares its global with `var`, which inside the script runner stays local.
  await session.execute(`${baseline}; window.PdfBaseline = PdfBaseline; return true;`);
  const reportDocument = fivePageReportDocument();
  const manuscriptDocument = thousandWordDocument();
  const reportPdf = report(
    'PDF report, five pages',
    await measure(session, assets, reportDocument, true, reportText(reportDocument)),
  );
  report(
    'PDF manuscript, 1,000 words',
    await measure(session, assets, manuscriptDocument, false, manuscriptText(manuscriptDocument)),
  );
  const within = reportPdf.ms < 1000 && reportPdf.bytes < 300 * 1024;
  console.log(`PDF report targets (under 1 s and 300 KB): ${within ? 'met' : 'missed'}`);
} finally {
  await app.close();
}
