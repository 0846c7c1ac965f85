// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { AssessmentIssue, IssueType } from '../assessment-result';
import { numberedEssay } from './numbered-essay';
import { issueColours } from './palette';

function issue(quote: string, type: IssueType = 'grammar'): AssessmentIssue {
  return { quote, type, severity: 'minor', suggestion: '', explanation: '' };
}

// Each paragraph as text with marks in [brackets] and numbers in ^carets.
function shown(text: string, issues: AssessmentIssue[]): string[] {
  return numberedEssay(text, issues).paragraphs.map((tokens) =>
    tokens
      .map((token) => (token.sup ? `^${token.text}` : token.mark ? `[${token.text}]` : token.text))
      .join(''),
  );
}

describe('numberedEssay', () => {
  it('numbers the marks in the order they appear in the text, not in issue order', () => {
    const issues = [issue('late'), issue('early')];
    expect(shown('An early start and a late end.', issues)).toEqual([
      'An [early]^1 start and a [late]^2 end.',
    ]);
    expect(numberedEssay('An early start and a late end.', issues).numbered).toEqual([1, 0]);
  });

  it('marks and numbers a quote that occurs twice at its first occurrence only', () => {
    expect(shown('the cat saw the cat', [issue('the cat')])).toEqual(['[the cat]^1 saw the cat']);
  });

  it('splits paragraphs at blank lines, reads single line feeds as spaces and drops empty ones', () => {
    expect(shown('First line\nsame paragraph.\n\n\n  \n\nSecond.', [])).toEqual([
      'First line same paragraph.',
      'Second.',
    ]);
  });

  it('puts the number of a mark across a paragraph break after its second part', () => {
    expect(shown('One end.\n\nTwo start.', [issue('end.\n\nTwo')])).toEqual([
      'One [end.]',
      '[Two]^1 start.',
    ]);
  });

  it('colours the mark and its number by the kind of issue and leaves unfound quotes out', () => {
    const essay = numberedEssay('A bad spelin here.', [
      issue('missing'),
      issue('spelin', 'spelling'),
    ]);
    const [mark, number] = essay.paragraphs[0].filter((token) => token.mark || token.sup);
    expect(mark.mark).toBe(issueColours.spelling);
    expect(number).toMatchObject({
      text: '1',
      colour: issueColours.spelling,
      role: 'sansBold',
      size: 11,
    });
    expect(essay.numbered).toEqual([1]);
  });
});
