import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { libraryState } from '../documents/library-stores';
import { testDocument } from '../documents/test-documents';
import { band, testAssessment } from '../home/test-assessments';
import { setLanguage } from '../i18n/set-language';
import { toasts } from '../ui/toast-store';
import type { AssessmentIssue } from './assessment-result';
import { applyIssueToDocument } from './apply-issue-to-document';
import { getDocument } from '../documents/library-operations';

const NOW = 50_000;

function issue(quote: string, suggestion: string): AssessmentIssue {
  return { quote, type: 'grammar', severity: 'major', suggestion, explanation: '' };
}

function stored(text: string, issues: AssessmentIssue[], applied?: number[]) {
  const base = testAssessment(band(6));
  return { ...base, text, result: { ...base.result, issues }, ...(applied && { applied }) };
}

function withDraft(content: string, assessment: ReturnType<typeof stored>): void {
  libraryState.set({
    documents: [testDocument({ id: 'd1', content, assessments: [assessment] })],
    activity: {},
  });
}

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  vi.useFakeTimers({ now: NOW });
  toasts.set([]);
});

describe('applyIssueToDocument', () => {
  it.each([
    [
      'a quote inside one paragraph',
      '<p>She go to school.</p>',
      'She go to school.',
      issue('She go', 'She goes'),
      '<p>She goes to school.</p>',
    ],
    [
      'a quote across formatting',
      '<p>I <b>has got</b> a cat.</p>',
      'I has got a cat.',
      issue('I has', 'I have'),
      '<p>I have<b> got</b> a cat.</p>',
    ],
    [
      'the occurrence nearest to where the quote was assessed',
      '<p>It is good.</p><p>It is good.</p>',
      'It is good.\n\nIt is good.',
      issue('is good.', 'is fine.'),
      '<p>It is fine.</p><p>It is good.</p>',
    ],
    [
      'a quote typed with curly marks in a draft with straight ones',
      "<p>It's late.</p>",
      'It’s late.',
      issue('It’s late', 'It is late'),
      '<p>It is late.</p>',
    ],
  ])('applies %s and records the issue', (_, content, text, theIssue, expected) => {
    withDraft(content, stored(text, [theIssue], [3]));
    expect(applyIssueToDocument('d1', stored(text, [theIssue], [3]), 0)).toBe(true);
    const record = getDocument('d1');
    expect(record?.content).toBe(expected);
    expect(record?.assessments[0].applied).toEqual([3, 0]);
    expect(record?.updatedAt).toBe(NOW);
    expect(toasts.get().map((toast) => [toast.message, toast.tone])).toEqual([
      ['Correction applied', 'info'],
    ]);
  });

  it('applies to the second occurrence when the assessment quoted that one', () => {
    const text = 'Intro here with more words.\n\nIt is good.';
    const draft = '<p>It is good.</p><p>Intro here with more words.</p>';
    withDraft(`${draft}<p>It is good.</p>`, stored(text, []));
    applyIssueToDocument('d1', stored(text, [issue('It is good', 'It works')]), 0);
    expect(getDocument('d1')?.content).toBe(`${draft}<p>It works.</p>`);
  });

  it.each([
    [0, '<p>It goes well. It go well.</p>'],
    [1, '<p>It go well. It goes well.</p>'],
  ])('applies issue %i of two with one quote where the report marks it', (index, expected) => {
    const repeated = [issue('It go', 'It goes'), issue('It go', 'It goes')];
    const assessment = stored('It go well. It go well.', repeated);
    withDraft('<p>It go well. It go well.</p>', assessment);
    expect(applyIssueToDocument('d1', assessment, index)).toBe(true);
    expect(getDocument('d1')?.content).toBe(expected);
  });

  it.each([
    [
      'a short quote whose nearest place is inside a word',
      '<p>Her plan was a visit.</p>',
      'Her plan: a visit.',
      issue('a', 'one'),
      '<p>Her plan was one visit.</p>',
    ],
    [
      'a Cyrillic word after a longer one',
      '<p>Скотина и кот.</p>',
      'Скотина и кот.',
      issue('кот', 'пёс'),
      '<p>Скотина и пёс.</p>',
    ],
  ])('changes only whole words: %s', (_, content, text, theIssue, expected) => {
    withDraft(content, stored(text, [theIssue]));
    expect(applyIssueToDocument('d1', stored(text, [theIssue]), 0)).toBe(true);
    expect(getDocument('d1')?.content).toBe(expected);
  });

  const sheGo = issue('She go', 'She goes');
  it.each([
    ['a passage no longer in the draft', '<p>Rewritten.</p>', 0, 'd1', sheGo],
    ['an issue that does not exist', '<p>She go.</p>', 5, 'd1', sheGo],
    ['a document that is gone', '<p>She go.</p>', 0, 'other', sheGo],
    [
      'a passage left only inside longer words',
      '<p>One unique place.</p>',
      0,
      'd1',
      issue('a', 'an'),
    ],
  ])('changes nothing and says so for %s', (_, content, index, docId, theIssue) => {
    const assessment = stored('A unique place.', [theIssue]);
    withDraft(content, assessment);
    const before = libraryState.get();
    expect(applyIssueToDocument(docId, assessment, index)).toBe(false);
    expect(libraryState.get()).toBe(before);
    expect(toasts.get().map((toast) => [toast.message, toast.tone])).toEqual([
      ['This passage is no longer in your draft.', 'error'],
    ]);
  });

  it('leaves the draft alone for an issue without a different suggestion', () => {
    const assessment = stored('She go.', [issue('She go', 'She go')]);
    withDraft('<p>She go.</p>', assessment);
    const before = libraryState.get();
    expect(applyIssueToDocument('d1', assessment, 0)).toBe(false);
    expect(libraryState.get()).toBe(before);
  });
});
