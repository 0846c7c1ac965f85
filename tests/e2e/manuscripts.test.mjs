// Manuscript files and exports in the real window: every export format goes through the real save
// dialog, a .writer file opens from the drafts screen and from the command line, a later start
// hands its file to the window already running (also when the desktop's opener starts it), and a
// linked file is written again after an edit.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { executablePath, launchApp } from './harness/app.mjs';
import {
  fileWhen,
  focusDialog,
  keys,
  pdfText,
  scratchWorld,
  typeText,
  xdotool,
} from './harness/native-dialogs.mjs';
import { screenshot, visibleWindows } from './harness/screen.mjs';
import {
  LIBRARY,
  clickButton,
  inEnglish,
  libraryWhen,
  readLibrary,
  run,
  shellReady,
  sleep,
  toastShown,
} from './harness/page.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SETTLE_MS = 1500;
const TITLE = 'Parks in growing cities';

// ---------------------------------------------------------------------------------------------
// Fixtures

function assessment() {
  const createdAt = new Date(Date.now() - 3_600_000).toISOString();
  return {
    id: 'a1',
    clientRef: 'ref-a1',
    createdAt,
    mode: 'full',
    exam: 'ielts_academic',
    task: 'task2',
    feedbackLanguage: 'en',
    text: 'Cities need parks. They give people air.',
    wordCount: 8,
    result: {
      mode: 'full',
      overall: { score: 6.5, scale: 'ielts_band', band: 6.5 },
      criteria: [],
      issues: [],
      rewrites: [],
      next_steps: ['Give one example per paragraph.'],
      created_at: createdAt,
    },
  };
}

function essay(fields = {}) {
  const now = Date.now();
  return {
    id: 'parks',
    title: TITLE,
    exam: 'ielts_academic',
    task: 'task2',
    prompt: 'Should every city keep land free for parks?',
    content: '<p>Cities need parks.</p><p>They give people <strong>air</strong>.</p>',
    notes: 'Add a statistic.',
    target: 250,
    timerMinutes: 40,
    timeSpent: 0,
    words: 7,
    createdAt: now - 7_200_000,
    updatedAt: now - 3_600_000,
    assessments: [assessment()],
    pending: null,
    ...fields,
  };
}

function libraryOf(...documents) {
  return {
    format: 'writer.library',
    version: 2,
    savedAt: new Date().toISOString(),
    documents,
    activity: {},
  };
}

function manuscriptOf(document) {
  return JSON.stringify(
    {
      format: 'writer.manuscript',
      version: 2,
      exportedAt: new Date().toISOString(),
      document,
    },
    null,
    2,
  );
}

// ---------------------------------------------------------------------------------------------
// The page

async function goToDrafts(session) {
  await run(session, `document.querySelector('.nav-item:nth-child(2)').click(); return null`);
  await session.waitFor(`return document.querySelector('.drafts-screen')`);
}

async function openExportDialog(session, docId) {
  await goToDrafts(session);
  await session.waitFor(`
    const row = document.querySelector('.draft-row[data-doc-id=${JSON.stringify(docId)}]');
    if (!row) return false;
    row.querySelector('.menu-anchor button').click();
    return true;`);
  await clickButton(session, 'Export…', '.menu');
  await session.waitFor(`return document.querySelector('.export-dialog .export-row')`);
}

// The screen the page shows: the editor when it has arrived, otherwise the drafts screen is gone
// because the route moved to the document.
const leftDrafts = (session) => session.waitFor(`return !document.querySelector('.drafts-screen')`);

// ---------------------------------------------------------------------------------------------

describe('exporting through the real save dialog', () => {
  let app;
  let world;
  before(async () => {
    world = scratchWorld('ihw-manuscripts-');
    writeFileSync(join(world.dataDir, LIBRARY), JSON.stringify(libraryOf(essay())));
    app = await launchApp({
      dataDir: world.dataDir,
      env: { HOME: world.home },
    });
    await inEnglish(app.session);
  });
  after(async () => app?.close());

  // Chooses the format, accepts the suggested name with Return, and answers the written file.
  async function exportAs(format, expectedName) {
    const { session } = app;
    await openExportDialog(session, 'parks');
    await run(session, `document.querySelector('[data-format="${format}"]').click(); return null`);
    if (format === 'pdf') {
      // The PDF maker arrives and lays out the essay before the save dialog shows.
      await session.waitFor(`return document.querySelector('.export-row.busy .spinner')`);
      await sleep(1500);
      screenshot('manuscripts-export-busy');
    }
    await focusDialog('Export a copy');
    await keys('Return');
    const path = join(world.exportFolder, expectedName);
    const bytes = await fileWhen(path, (data) => data.length > 0);
    await toastShown(session, `Saved: ${expectedName}`);
    await session.waitFor(`return !document.querySelector('.export-dialog')`);
    return { path, bytes };
  }

  it('offers every format, the report included for an assessed draft', async () => {
    const { session } = app;
    await openExportDialog(session, 'parks');
    assert.deepEqual(
      await run(
        session,
        `return [...document.querySelectorAll('.export-row')].map((b) => b.dataset.format)`,
      ),
      ['pdf', 'pdf-report', 'writer', 'html', 'txt'],
    );
    await sleep(SETTLE_MS);
    screenshot('manuscripts-export-dialog');
  });

  it('stays open when the save dialog is cancelled, and writes nothing', async () => {
    const { session } = app;
    await run(session, `document.querySelector('[data-format="txt"]').click(); return null`);
    await focusDialog('Export a copy');
    assert.deepEqual(
      await run(
        session,
        `return [...document.querySelectorAll('.export-row')].map((b) => b.disabled && (b.querySelector('.spinner') ? 'spinning' : 'disabled'))`,
      ),
      ['disabled', 'disabled', 'disabled', 'disabled', 'spinning'],
    );
    await keys('Escape');
    await session.waitFor(`return !document.querySelector('.export-row:disabled')`);
    assert.ok(await run(session, `return Boolean(document.querySelector('.export-dialog'))`));
    assert.equal(existsSync(join(world.exportFolder, `${TITLE}.txt`)), false);
    await run(
      session,
      `document.querySelector('.export-dialog .dialog-head .icon-btn').click(); return null`,
    );
    await session.waitFor(`return !document.querySelector('.export-dialog')`);
  });

  it('writes the plain text byte for byte', async () => {
    const { bytes } = await exportAs('txt', `${TITLE}.txt`);
    assert.equal(
      bytes.toString('utf8'),
      `${TITLE}\nIELTS Academic · Task 2\n\nQuestion: Should every city keep land free for parks?\n\n` +
        'Cities need parks.\n\nThey give people air.\n\nNotes:\nAdd a statistic.\n',
    );
  });

  it('writes the web page with the essay’s markup', async () => {
    const { bytes } = await exportAs('html', `${TITLE}.html`);
    const page = bytes.toString('utf8');
    const lines = page.split('\n');
    assert.equal(lines.length, 21);
    assert.equal(lines[0], '<!doctype html>');
    assert.equal(lines[2], `<title>${TITLE}</title>`);
    assert.equal(
      lines[18],
      '<section class="prompt"><strong>Question</strong><p>Should every city keep land free for parks?</p></section>' +
        '<article><p>Cities need parks.</p><p>They give people <strong>air</strong>.</p></article>',
    );
    assert.equal(lines[20], '</main></body></html>');
  });

  it('writes a .writer copy that leaves the draft unlinked', async () => {
    const { bytes } = await exportAs('writer', `${TITLE}.writer`);
    const file = JSON.parse(bytes.toString('utf8'));
    assert.deepEqual(Object.keys(file), ['format', 'version', 'exportedAt', 'document']);
    assert.equal(file.format, 'writer.manuscript');
    assert.equal(file.document.title, TITLE);
    assert.equal(file.document.assessments.length, 1);
    assert.equal('filePath' in file.document, false);
    await sleep(1000);
    const stored = readLibrary(app.dataDir)?.documents.find((d) => d.id === 'parks');
    assert.equal(stored && 'filePath' in stored, false);
  });

  it('writes the essay as a PDF', async () => {
    const { path, bytes } = await exportAs('pdf', `${TITLE}.pdf`);
    assert.equal(bytes.subarray(0, 5).toString('latin1'), '%PDF-');
    const text = pdfText(path);
    assert.match(text, /Cities need parks\./);
  });

  it('writes the report PDF under the report’s name', async () => {
    const name = `${TITLE} — Writing assessment.pdf`;
    const { path, bytes } = await exportAs('pdf-report', name);
    assert.equal(bytes.subarray(0, 5).toString('latin1'), '%PDF-');
    const text = pdfText(path);
    assert.match(text, /Give one example per paragraph\./);
    assert.match(text, /Page 1 of \d+/);
  });
});

describe('opening a .writer file', () => {
  let app;
  let world;
  let manuscript;
  before(async () => {
    world = scratchWorld('ihw-manuscripts-');
    manuscript = join(world.documents, 'Harbour essay.writer');
    writeFileSync(
      manuscript,
      manuscriptOf(
        essay({
          id: 'parks',
          title: 'The harbour at night',
          content: '<p onclick="alert(1)">Lights on the water.</p><script>alert(2)</script>',
          assessments: [],
        }),
      ),
    );
    writeFileSync(join(world.dataDir, LIBRARY), JSON.stringify(libraryOf(essay())));
    app = await launchApp({
      dataDir: world.dataDir,
      env: { HOME: world.home },
    });
    await inEnglish(app.session);
  });
  after(async () => app?.close());

  it('from the drafts screen puts it into the library, linked, under an id of its own', async () => {
    const { session, dataDir } = app;
    await goToDrafts(session);
    await clickButton(session, 'Open .writer file', '.drafts-screen');
    await focusDialog('Open an Inkharbor Writer file');
    await keys('ctrl+l');
    await typeText(manuscript);
    await keys('Return');
    await toastShown(session, 'Opened Harbour essay.writer');
    await leftDrafts(session);
    const library = await libraryWhen(dataDir, (l) => l.documents.length === 2);
    const [opened, kept] = library.documents;
    assert.match(opened.id, /^file-[0-9a-z]+$/);
    assert.equal(opened.title, 'The harbour at night');
    assert.equal(opened.filePath, manuscript);
    assert.equal(opened.content, '<p>Lights on the water.</p>');
    assert.equal(kept.id, 'parks');
    await sleep(SETTLE_MS);
    screenshot('manuscripts-opened-from-drafts');
  });

  it('writes the linked file again after an edit in the editor', async (t) => {
    const { session } = app;
    const editorHere = await run(
      session,
      `return Boolean(document.querySelector('[contenteditable="true"]'))`,
    );
    if (!editorHere) {
      t.skip('the editor screen is not in this build yet');
      return;
    }
    await run(
      session,
      `const editor = document.querySelector('[contenteditable="true"]'); editor.focus();
       const range = document.createRange(); range.selectNodeContents(editor); range.collapse(false);
       getSelection().removeAllRanges(); getSelection().addRange(range); return null`,
    );
    const [window] = visibleWindows();
    xdotool('windowactivate', '--sync', window);
    await typeText(' Boats sleep.');
    const file = await fileWhen(manuscript, (bytes) =>
      JSON.parse(bytes.toString('utf8')).document.content.includes('Boats sleep.'),
    );
    const written = JSON.parse(file.toString('utf8'));
    assert.equal('filePath' in written.document, false);
    assert.equal(written.format, 'writer.manuscript');
  });

  it('shows the file’s own text when the file on screen is opened again', async () => {
    const { session } = app;
    writeFileSync(
      manuscript,
      manuscriptOf(
        essay({
          id: 'parks',
          title: 'The harbour at night',
          content: '<p>Changed on disk.</p>',
          assessments: [],
        }),
      ),
    );
    // What the host does when a later start or the file manager hands the path over.
    await run(
      session,
      `window.dispatchEvent(new CustomEvent('inkharbor:open-document', { detail: ${JSON.stringify(manuscript)} })); return null`,
    );
    await session.waitFor(
      `return document.querySelector('[contenteditable="true"]').textContent === 'Changed on disk.'`,
    );
    await run(
      session,
      `const editor = document.querySelector('[contenteditable="true"]'); editor.focus();
       const range = document.createRange(); range.selectNodeContents(editor); range.collapse(false);
       getSelection().removeAllRanges(); getSelection().addRange(range); return null`,
    );
    const [window] = visibleWindows();
    xdotool('windowactivate', '--sync', window);
    await typeText(' Then more.');
    const file = await fileWhen(manuscript, (bytes) =>
      JSON.parse(bytes.toString('utf8')).document.content.includes('Then more.'),
    );
    // The paragraph being written keeps the editor's mark for the active paragraph.
    assert.match(
      JSON.parse(file.toString('utf8')).document.content,
      /^<p[^>]*>Changed on disk\. Then more\.<\/p>$/,
    );
  });

  it('moves the link to the file chosen with Save as', async (t) => {
    const { session, dataDir } = app;
    if (!(await run(session, `return Boolean(document.querySelector('.editor-title'))`))) {
      t.skip('the editor screen is not in this build yet');
      return;
    }
    const [window] = visibleWindows();
    xdotool('windowactivate', '--sync', window);
    await keys('ctrl+shift+s');
    await focusDialog('Save draft as');
    await keys('ctrl+a');
    await typeText('Harbour copy');
    await keys('Return');
    const moved = join(world.exportFolder, 'Harbour copy.writer');
    const file = JSON.parse((await fileWhen(moved)).toString('utf8'));
    assert.equal(file.document.title, 'The harbour at night');
    await toastShown(session, 'Linked to Harbour copy.writer');
    await libraryWhen(dataDir, (l) => l.documents[0].filePath === moved);

    // From now on an edit goes to the new file, and the old one keeps what it had.
    const before = readFileSync(manuscript, 'utf8');
    await typeText(' Gulls wake.');
    await fileWhen(moved, (bytes) => bytes.toString('utf8').includes('Gulls wake.'));
    assert.equal(readFileSync(manuscript, 'utf8'), before);
    await sleep(SETTLE_MS);
    screenshot('manuscripts-saved-as');
  });
});

describe('opening the path given on the command line', () => {
  let app;
  let world;
  let manuscript;
  before(async () => {
    world = scratchWorld('ihw-manuscripts-');
    manuscript = join(world.documents, 'Given at start.writer');
    writeFileSync(manuscript, manuscriptOf(essay({ id: 'x', title: 'Given at start' })));
    app = await launchApp({
      dataDir: world.dataDir,
      args: [manuscript],
      env: { HOME: world.home },
    });
    // The document opens in the editor, a screen of its own without the sidebar.
    await app.session.waitFor(
      `return !document.getElementById('splash') && !document.documentElement.classList.contains('splashing')`,
    );
  });
  after(async () => app?.close());

  it('puts the file into the library, linked, and opens it without a toast', async () => {
    const { session, dataDir } = app;
    const library = await libraryWhen(dataDir, (l) => l.documents.length === 1);
    assert.equal(library.documents[0].title, 'Given at start');
    assert.equal(library.documents[0].filePath, manuscript);
    assert.equal(
      await session.waitFor(`return document.querySelector('.editor-title')?.value`),
      'Given at start',
    );
    assert.equal(await run(session, `return document.querySelectorAll('.toast.error').length`), 0);
    await sleep(SETTLE_MS);
    screenshot('manuscripts-opened-at-start');
  });
});

describe('a file on the command line that is not a manuscript', () => {
  let app;
  before(async () => {
    const world = scratchWorld('ihw-manuscripts-');
    const library = join(world.documents, 'library copy.writer');
    writeFileSync(library, JSON.stringify(libraryOf(essay())));
    writeFileSync(join(world.dataDir, LIBRARY), JSON.stringify(libraryOf(essay())));
    app = await launchApp({ dataDir: world.dataDir, args: [library], env: { HOME: world.home } });
    await shellReady(app.session);
  });
  after(async () => app?.close());

  it('is refused with a message, and the library and screen stay as they were', async () => {
    const { session, dataDir } = app;
    await session.waitFor(`return document.querySelector('.toast.error')`);
    assert.equal(
      await run(session, `return document.querySelector('.toast.error').textContent`),
      'Bu fayl Inkharbor Writer qo‘lyozmasi emas.',
    );
    // The message waits for the splash, which would otherwise cover it.
    assert.equal(
      await run(session, `return document.documentElement.classList.contains('splashing')`),
      false,
    );
    assert.ok(await run(session, `return Boolean(document.querySelector('.home-screen'))`));
    await sleep(800);
    screenshot('manuscripts-refused-at-start');
    const stored = readLibrary(dataDir);
    assert.deepEqual(
      stored.documents.map((d) => d.id),
      ['parks'],
    );
  });
});

// ---------------------------------------------------------------------------------------------
// Later starts. Automation runs never share their window, so the first start here is an ordinary
// one on a session bus of its own, observed through its library file and the screen.

function startSessionBus() {
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  return new Promise((done, fail) => {
    let text = '';
    bus.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) done({ process: bus, address: text.trim() });
    });
    bus.once('exit', () => fail(new Error('the session bus did not start')));
  });
}

// A launcher entry for the build under test and the manuscript type, registered in the scratch
// data home the way installing the package registers them system-wide.
function registerDesktopEntry(dataHome, configHome) {
  const applications = join(dataHome, 'applications');
  const packages = join(dataHome, 'mime', 'packages');
  mkdirSync(applications, { recursive: true });
  mkdirSync(packages, { recursive: true });
  const entry = readFileSync(join(repository, 'data', 'uz.inkharbor.writer.desktop'), 'utf8')
    .replace(/^TryExec=.*$/m, `TryExec=${executablePath}`)
    .replace(/^Exec=inkharbor-writer /m, `Exec=${executablePath} `);
  writeFileSync(join(applications, 'uz.inkharbor.writer.desktop'), entry);
  copyFileSync(
    join(repository, 'data', 'uz.inkharbor.writer.mime.xml'),
    join(packages, 'uz.inkharbor.writer.xml'),
  );
  execFileSync('update-mime-database', [join(dataHome, 'mime')], {
    env: { ...process.env, XDG_DATA_HOME: dataHome },
  });
  mkdirSync(configHome, { recursive: true });
  writeFileSync(
    join(configHome, 'mimeapps.list'),
    '[Default Applications]\napplication/x-inkharbor-writer=uz.inkharbor.writer.desktop\n',
  );
}

function exitOf(child, timeout = 30000) {
  return new Promise((done) => {
    const timer = setTimeout(() => done('timeout'), timeout);
    child.once('exit', (code) => {
      clearTimeout(timer);
      done(code);
    });
  });
}

// A file manager opening two selected manuscripts starts the app twice at once: the second start
// hands its file over while the first window's page is still loading.
describe('two starts at once, each with a .writer file', () => {
  let world;
  let bus;
  let first;
  after(async () => {
    first?.kill('SIGTERM');
    if (first) await exitOf(first, 5000);
    bus?.process.kill();
  });

  it('opens both files in the one window', async () => {
    world = scratchWorld('ihw-manuscripts-');
    bus = await startSessionBus();
    const env = {
      ...process.env,
      HOME: world.home,
      INKHARBOR_WRITER_DIR: world.dataDir,
      XDG_DATA_HOME: join(world.dataDir, 'xdg-data'),
      XDG_CONFIG_HOME: join(world.dataDir, 'xdg-config'),
      DBUS_SESSION_BUS_ADDRESS: bus.address,
    };
    const firstFile = join(world.documents, 'First.writer');
    const secondFile = join(world.documents, 'Second.writer');
    writeFileSync(firstFile, manuscriptOf(essay({ id: 'a', title: 'First', assessments: [] })));
    writeFileSync(secondFile, manuscriptOf(essay({ id: 'b', title: 'Second', assessments: [] })));
    const started = Date.now();
    // What the first start writes to stderr goes into a failure, which has been seen only
    // rarely, on a busy machine.
    let firstErrors = '';
    first = spawn(executablePath, [firstFile], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    first.stderr.on('data', (chunk) => (firstErrors = (firstErrors + chunk).slice(-2000)));
    await sleep(300);
    const second = spawn(executablePath, [secondFile], { env, stdio: 'ignore' });
    assert.equal(await exitOf(second), 0, 'the second start ends at once');
    const handedOverAfter = Date.now() - started;
    const library = await libraryWhen(world.dataDir, (l) => l.documents.length === 2, 20000).catch(
      (error) => {
        const state = first.exitCode === null ? 'still runs' : `ended with ${first.exitCode}`;
        throw new Error(
          `${error.message}; the second start ended ${handedOverAfter} ms after the first ` +
            `began; the first ${state}; its stderr: ${firstErrors || '(nothing)'}`,
        );
      },
    );
    assert.deepEqual(library.documents.map((d) => d.filePath).sort(), [firstFile, secondFile]);
    assert.equal(visibleWindows().length, 1);
  });
});

describe('a later start with a .writer file', () => {
  let world;
  let bus;
  let first;
  let env;
  before(async () => {
    world = scratchWorld('ihw-manuscripts-');
    bus = await startSessionBus();
    const dataHome = join(world.dataDir, 'xdg-data');
    const configHome = join(world.dataDir, 'xdg-config');
    registerDesktopEntry(dataHome, configHome);
    env = {
      ...process.env,
      HOME: world.home,
      INKHARBOR_WRITER_DIR: world.dataDir,
      XDG_DATA_HOME: dataHome,
      XDG_CONFIG_HOME: configHome,
      XDG_DATA_DIRS: `${dataHome}:/usr/share`,
      DBUS_SESSION_BUS_ADDRESS: bus.address,
    };
    delete env.XDG_CURRENT_DESKTOP;
    first = spawn(executablePath, [], { env, stdio: 'ignore' });
    const deadline = Date.now() + 20000;
    while (visibleWindows().length === 0) {
      if (Date.now() > deadline) throw new Error('the first start showed no window');
      await sleep(100);
    }
    // The page loads its library and catalog after the window shows.
    await sleep(2000);
  });
  after(async () => {
    first?.kill('SIGTERM');
    if (first) await exitOf(first, 5000);
    bus?.process.kill();
  });

  it('hands its path to the window already running, which opens it', async () => {
    const manuscript = join(world.documents, 'Handed over.writer');
    writeFileSync(
      manuscript,
      manuscriptOf(essay({ id: 'h', title: 'Handed over', assessments: [] })),
    );
    const second = spawn(executablePath, [manuscript], {
      env,
      stdio: 'ignore',
    });
    assert.equal(await exitOf(second), 0, 'the second start ends at once');
    const library = await libraryWhen(world.dataDir, (l) =>
      l.documents.some((d) => d.filePath === manuscript),
    );
    assert.equal(library.documents[0].title, 'Handed over');
    assert.equal(visibleWindows().length, 1);
    assert.equal(first.exitCode, null, 'the first start keeps running');
    await sleep(SETTLE_MS);
    screenshot('manuscripts-handed-over');
  });

  it('opens a file the desktop’s opener starts the app with in the same window', async () => {
    const manuscript = join(world.documents, 'From the file manager.writer');
    writeFileSync(
      manuscript,
      manuscriptOf(essay({ id: 'f', title: 'From the file manager', assessments: [] })),
    );
    execFileSync('gio', ['open', manuscript], { env });
    const library = await libraryWhen(world.dataDir, (l) =>
      l.documents.some((d) => d.filePath === manuscript),
    );
    assert.equal(library.documents[0].title, 'From the file manager');
    assert.equal(library.documents.length, 2);
    await sleep(1000);
    assert.equal(visibleWindows().length, 1);
    assert.equal(first.exitCode, null);
  });
});
