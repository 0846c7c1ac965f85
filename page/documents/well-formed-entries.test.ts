import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { centreApi } from '../assessment/centre-api';
import type { CentreBridge } from '../assessment/centre-request';
import { createPendingRequest } from '../assessment/pending-request';
import { runAssessmentJob, type JobWorld } from '../assessment/run-assessment-job';
import { EditorSession } from '../editor/editor-session';
import { setLanguage } from '../i18n/set-language';
import type { Library, LibraryDocument } from './document-record';
import { htmlExport } from './html-export';
import { createDocument, getDocument, updateDocument } from './library-operations';
import { libraryState } from './library-stores';
import { emptyLibrary, libraryFromText, libraryToText } from './library-text';
import { manuscriptText } from './manuscript-text';
import { createPaper } from './paper-operations';
import { readManuscript } from './read-manuscript';
import { testDocument } from './test-documents';
import { textExport } from './text-export';

// Half of an emoji, as cutting a title in the middle of one leaves it, and as JSON writes it.
const HALF = '\ud83d';
const HALF_ESCAPED = '\\ud83d';
const LOW_ESCAPED = '\\ude00';
const R = '\ufffd';

/** Whether text holds no lone surrogate: it survives a round trip through UTF-8 unchanged. */
function isWellFormed(text: string): boolean {
  return new TextDecoder().decode(new TextEncoder().encode(text)) === text;
}

/** JSON text holds a lone surrogate only as the escape JSON.stringify writes for one. */
function holdsLoneSurrogate(json: string): boolean {
  return /\\u[dD][89a-fA-F][0-9a-fA-F]{2}/.test(json) || !isWellFormed(json);
}

// What the library would be written as, and what a writer could take out of it.
function expectWellFormedEverywhere(library: Library): void {
  expect(holdsLoneSurrogate(libraryToText(library))).toBe(false);
  for (const document of library.documents) {
    expect(holdsLoneSurrogate(manuscriptText(document))).toBe(false);
    expect(isWellFormed(textExport(document))).toBe(true);
    expect(isWellFormed(htmlExport(document))).toBe(true);
  }
}

beforeAll(() => setLanguage('en'));
afterEach(() => libraryState.set(emptyLibrary));

describe('text read from the library file', () => {
  it('has every lone surrogate replaced, in any field and in day keys', () => {
    const record = `{"id":"a","title":"Cut ${HALF_ESCAPED}","content":"<p>x${LOW_ESCAPED}</p>","notes":"${HALF_ESCAPED}","checks":{"essay-${HALF_ESCAPED}":true},"pending":{"text":"${HALF_ESCAPED}"}}`;
    const reading = libraryFromText(
      `{"documents":[${record}],"activity":{"2025-01-0${HALF_ESCAPED}":3}}`,
    );
    if (!reading.ok) throw new Error('expected a library');
    const [document] = reading.library.documents;
    expect([document.title, document.content, document.notes]).toEqual([
      `Cut ${R}`,
      `<p>x${R}</p>`,
      R,
    ]);
    expect(Object.keys(reading.library.activity)).toEqual([`2025-01-0${R}`]);
    expectWellFormedEverywhere(reading.library);
  });
});

describe('a manuscript file opened', () => {
  it('has every lone surrogate replaced', () => {
    const text = `{"format":"writer.manuscript","version":2,"document":{"id":"x","title":"${HALF_ESCAPED}Essay","content":"<p>a ${HALF_ESCAPED}</p>","prompt":"${LOW_ESCAPED}"}}`;
    const reading = readManuscript(text, '/home/a/essay.writer', []);
    if (!reading.ok) throw new Error('expected a manuscript');
    const { title, content, prompt } = reading.document;
    expect([title, content, prompt]).toEqual([`${R}Essay`, `<p>a ${R}</p>`, R]);
    expectWellFormedEverywhere({ documents: [reading.document], activity: {} });
  });
});

describe('text a screen writes into a document', () => {
  it.each([
    ['a typed title', { title: `Essay ${HALF}` }, 'title', `Essay ${R}`],
    ['typed notes', { notes: `${HALF} plan` }, 'notes', `${R} plan`],
    ['a typed question', { prompt: `Why${HALF}?` }, 'prompt', `Why${R}?`],
    ['typed content', { content: `<p>a${HALF}</p>` }, 'content', `<p>a${R}</p>`],
  ] as const)('has %s repaired', (_case, changes, field, expected) => {
    libraryState.set({ documents: [testDocument()], activity: {} });
    updateDocument('doc-1', changes);
    expect(getDocument('doc-1')![field]).toBe(expected);
    expectWellFormedEverywhere(libraryState.get());
  });

  it('has a new document’s fields repaired', () => {
    const created = createDocument({
      title: `New ${HALF}`,
      exam: 'free',
      task: 'free',
      prompt: HALF,
      content: `<p>${HALF}</p>`,
    });
    expect([created.title, created.prompt, created.content]).toEqual([
      `New ${R}`,
      R,
      `<p>${R}</p>`,
    ]);
    expectWellFormedEverywhere(libraryState.get());
  });

  it('has a paper’s name repaired on every task', () => {
    const task = { exam: 'ielts_academic', prompt: '', content: '' } as const;
    const tasks = createPaper(
      { exam: 'ielts_academic', title: `Mock ${HALF}`, minutes: 60, conditions: false },
      [
        { ...task, task: 'task1', title: `Mock ${HALF} · 1` },
        { ...task, task: 'task2', title: `Mock ${HALF} · 2` },
      ],
    );
    expect(tasks.map((document) => [document.title, document.paper?.title])).toEqual([
      [`Mock ${R} · 1`, `Mock ${R}`],
      [`Mock ${R} · 2`, `Mock ${R}`],
    ]);
    expectWellFormedEverywhere(libraryState.get());
  });

  it('has text typed or pasted in the editor stored repaired, leaving the surface as it is', () => {
    libraryState.set({ documents: [testDocument({ content: '<p>One</p>' })], activity: {} });
    const surface = document.createElement('div');
    document.body.append(surface);
    const session = new EditorSession('doc-1');
    session.open(surface);
    const text = surface.querySelector('p')!.firstChild as Text;
    text.data += ` two${HALF}`;
    session.edit('insertFromPaste');
    session.flush();
    expect(getDocument('doc-1')!.content).toBe(`<p>One two${R}</p>`);
    // The library's text differs from the surface's only by the repair, which is no change
    // made outside the editor: the surface keeps its text and the caret.
    session.followDocument(getDocument('doc-1')!.content);
    expect(surface.querySelector('p')!.firstChild).toBe(text);
    session.leave();
    surface.remove();
    expectWellFormedEverywhere(libraryState.get());
  });
});

describe('a centre’s answer', () => {
  it('is stored with every lone surrogate replaced', async () => {
    const result = {
      overall: { band: 6, summary: `Good ${HALF}` },
      issues: [{ quote: `One${HALF}`, type: 'grammar', suggestion: HALF, explanation: 'x' }],
      next_steps: [`Read ${HALF}`],
      band_up: { [HALF]: HALF },
      created_at: '2026-01-02T03:04:05.000Z',
    };
    const bridge: CentreBridge = {
      centre: async (method) =>
        method === 'POST'
          ? { status: 202, body: { data: { id: `a${HALF}`, status: 'queued' } } }
          : { status: 200, body: { data: { status: 'done', result } } },
    };
    const world: JobWorld = {
      centreBase: () => 'https://centre.example/api/v1/',
      submit: (base, payload) => centreApi.submit(base, payload, bridge),
      status: (base, id) => centreApi.status(base, id, bridge),
      wait: async () => {},
      now: () => 0,
    };
    const document: LibraryDocument = testDocument();
    const pending = createPendingRequest(
      document,
      {
        text: 'One two three.',
        mode: 'full',
        exam: 'ielts_academic',
        task: 'task2',
        feedbackLanguage: 'en',
      },
      0,
    );
    libraryState.set({ documents: [{ ...document, pending }], activity: {} });
    await runAssessmentJob('doc-1', world);
    const [stored] = getDocument('doc-1')!.assessments;
    expect(stored.id).toBe(`a${R}`);
    expect(stored.result.overall.summary).toBe(`Good ${R}`);
    expect(stored.result.issues[0]).toMatchObject({ quote: `One${R}`, suggestion: R });
    expect(stored.result.band_up).toEqual({ [R]: R });
    expectWellFormedEverywhere(libraryState.get());
  });
});
