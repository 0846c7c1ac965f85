import { describe, expect, it } from 'vitest';
import { inRecordOrder } from './document-record';
import { libraryFromText, libraryToText } from './library-text';
import { manuscriptText } from './manuscript-text';
import { normalizeDocument } from './normalize-document';
import { readManuscript } from './read-manuscript';
import { testDocument } from './test-documents';
import { barFixture, mapsFixture } from './visual/visual-fixtures';

const NOW = Date.UTC(2025, 2, 7, 12);
const PROMPT = 'The chart below shows visitors to a museum.';

describe('a visual in stored documents', () => {
  it('is written beside the question and comes back whole from the library text', () => {
    const documents = [
      inRecordOrder(testDocument({ id: 'a', prompt: PROMPT, visual: barFixture })),
      inRecordOrder(testDocument({ id: 'b', visual: mapsFixture })),
    ];
    const text = libraryToText({ documents, activity: {} }, NOW);
    expect(text).toContain(`"prompt":"${PROMPT}","visual":{"kind":"bar"`);
    const reading = libraryFromText(text, NOW);
    if (!reading.ok) throw new Error('not read');
    expect(reading.library.documents.map((document) => document.visual)).toEqual([
      barFixture,
      mapsFixture,
    ]);
    expect(reading.library.documents[0].prompt).toBe(PROMPT);
  });

  it('is left out of a document that has none', () => {
    expect(normalizeDocument(testDocument(), NOW)).not.toHaveProperty('visual');
  });

  it('is left behind when it cannot be drawn, keeping the question', () => {
    const broken = { ...barFixture, series: [{ name: 'A', values: [1, null, 3] }] };
    const document = normalizeDocument(
      { ...testDocument({ prompt: PROMPT }), visual: broken },
      NOW,
    );
    expect(document?.prompt).toBe(PROMPT);
    expect(document).not.toHaveProperty('visual');
  });

  it('travels in a manuscript file', () => {
    const text = manuscriptText(testDocument({ prompt: PROMPT, visual: barFixture }));
    const reading = readManuscript(text, '/home/a/chart.writer', [], NOW);
    if (!reading.ok) throw new Error('not read');
    expect(reading.document.visual).toEqual(barFixture);
    expect(reading.document.prompt).toBe(PROMPT);
  });
});
