// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { AssessmentIssue } from './assessment-result';
import { markEssay } from './mark-essay';

function issue(quote: string): AssessmentIssue {
  return { quote, type: 'grammar', severity: 'minor', suggestion: '', explanation: '' };
}

// A paragraph written as its pieces, marked ones as [text, issue index].
type Piece = string | [string, number];

function pieces(...paragraphs: Piece[][]) {
  return paragraphs.map((paragraph) =>
    paragraph.map((piece) =>
      typeof piece === 'string'
        ? { text: piece, issue: null }
        : { text: piece[0], issue: piece[1] },
    ),
  );
}

describe('markEssay', () => {
  it.each([
    ['a text without issues', 'One.\n\nTwo.', [], pieces(['One.'], ['Two.'])],
    [
      'two issues with the same quote at its two places',
      'It is good. It is good.',
      ['is good', 'is good'],
      pieces(['It ', ['is good', 0], '. It ', ['is good', 1], '.']),
    ],
    [
      'a third issue with that quote left unmarked',
      'It is good. It is good.',
      ['is good', 'is good', 'is good'],
      pieces(['It ', ['is good', 0], '. It ', ['is good', 1], '.']),
    ],
    [
      'a quote across a paragraph break in two pieces',
      'First ends here.\n\nSecond starts here.',
      ['here.\n\nSecond'],
      pieces(['First ends ', ['here.', 0]], [['Second', 0], ' starts here.']),
    ],
    [
      'a quote overlapping an earlier mark at its first place',
      'cat big dog big',
      ['cat big', 'big'],
      pieces([['cat big', 0], ' dog ', ['big', 1]]),
    ],
    [
      'issues in an order other than the text’s',
      'alpha beta gamma',
      ['gamma', 'alpha'],
      pieces([['alpha', 1], ' beta ', ['gamma', 0]]),
    ],
    ['a quote not in the text', 'alpha beta', ['delta'], pieces(['alpha beta'])],
    [
      'a short quote at the whole word, not inside the words before it',
      'Ana has a cat.',
      ['a'],
      pieces(['Ana has ', ['a', 0], ' cat.']),
    ],
    [
      'a quote found only inside a word not at all',
      'A unique place.',
      ['a'],
      pieces(['A unique place.']),
    ],
    [
      'single line feeds kept and blank paragraphs dropped',
      '\n\nLine one\nline two\n\n \n\nEnd',
      [],
      pieces(['Line one\nline two'], ['End']),
    ],
    [
      'a mark that is the whole paragraph',
      'Intro.\n\nWrong.\n\nEnd.',
      ['Wrong.'],
      pieces(['Intro.'], [['Wrong.', 0]], ['End.']),
    ],
  ])('marks %s', (_, text, quotes, expected) => {
    expect(markEssay(text, quotes.map(issue))).toEqual(expected);
  });
});
