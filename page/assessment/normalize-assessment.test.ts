// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { normalizeAssessment } from './normalize-assessment';

describe('normalizeAssessment', () => {
  it.each([null, 'done', 7, [], true])('gives nothing for %j', (raw) => {
    expect(normalizeAssessment(raw)).toBeNull();
  });

  it('fills an empty object with the defaults', () => {
    const result = normalizeAssessment({ created_at: 'then' });
    expect(result).toEqual({
      mode: 'full',
      overall: { score: 0, scale: 'ielts_band', band: null, level: null, label: '', summary: '' },
      criteria: [],
      word_count: { count: 0, minimum: 0, ok: true },
      issues: [],
      rewrites: [],
      next_steps: [],
      band_up: null,
      created_at: 'then',
    });
  });

  it('stamps a result without a time of creation with the current time', () => {
    const result = normalizeAssessment({});
    expect(Date.parse(result!.created_at)).not.toBeNaN();
  });

  it.each([
    ['a CEFR level with a score', { level: 'B1', score: 61 }, 61, 'cefr', null, 'B1'],
    ['only a band', { band: 6.5 }, 6.5, 'ielts_band', 6.5, null],
    ['a band given as text', { band: ' 7 ' }, 7, 'ielts_band', 7, null],
    ['a percentage', { score: 72, scale: 'percent' }, 72, 'percent', null, null],
    ['only a score', { score: 7 }, 7, 'ielts_band', null, null],
    ['a score on the band scale', { score: '6', scale: 'ielts_band' }, 6, 'ielts_band', 6, null],
    ['an empty level', { level: '', score: 5 }, 5, 'ielts_band', null, ''],
  ])('reads an overall record with %s', (_case, overall, score, scale, band, level) => {
    const result = normalizeAssessment({ overall });
    expect(result!.overall).toMatchObject({ score, scale, band, level });
  });

  it('changes only the band of a derived band scale on a second pass', () => {
    const once = normalizeAssessment({ overall: { score: 7 }, criteria: [{ key: 'ta' }] });
    const twice = normalizeAssessment(once);
    expect(twice).toEqual({ ...once, overall: { ...once!.overall, band: 7 } });
    expect(normalizeAssessment(twice)).toEqual(twice);
  });

  it.each([
    ['quick', 'quick'],
    ['Quick', 'full'],
    [undefined, 'full'],
  ])('takes mode %j as %s', (mode, expected) => {
    expect(normalizeAssessment({ mode })!.mode).toBe(expected);
  });

  it('keeps exam, task and model only as text', () => {
    const result = normalizeAssessment({ exam: 'cefr', task: 7, model: 'reader-model-2-1' });
    expect(result).toMatchObject({ exam: 'cefr', model: 'reader-model-2-1' });
    expect(result).not.toHaveProperty('task');
  });

  it('reads criteria with their defaults and filtered lists, skipping elements that are not objects', () => {
    const result = normalizeAssessment({
      criteria: [
        { key: 'coherence', score: '6.5', strengths: ['Clear', ' ', 3], improvements: 'x' },
        { name: 12, max: 100 },
        'broken',
        null,
      ],
    });
    expect(result!.criteria).toEqual([
      {
        key: 'coherence',
        name: 'coherence',
        score: 6.5,
        max: 9,
        summary: '',
        strengths: ['Clear'],
        improvements: [],
      },
      { key: '', name: '12', score: 0, max: 100, summary: '', strengths: [], improvements: [] },
    ]);
  });

  it('keeps issues with a quote, with known types and exact severities', () => {
    const result = normalizeAssessment({
      issues: [
        { quote: 'a', type: 'logic', severity: 'Major' },
        { quote: '', type: 'grammar' },
        { quote: 'b', type: 'grammar', severity: 'major', suggestion: 'B', explanation: 'why' },
        { type: 'spelling' },
      ],
    });
    expect(result!.issues).toEqual([
      { quote: 'a', type: 'style', severity: 'minor', suggestion: '', explanation: '' },
      { quote: 'b', type: 'grammar', severity: 'major', suggestion: 'B', explanation: 'why' },
    ]);
  });

  it('keeps rewrites with both texts, next steps with text and a band-up object', () => {
    const result = normalizeAssessment({
      rewrites: [{ original: 'a', improved: 'b' }, { original: 'c' }],
      next_steps: ['Plan', '', '  ', null, 'Check'],
      band_up: { target: 7, focus: 'Linking' },
      word_count: { count: '180', minimum: 250, ok: false },
    });
    expect(result).toMatchObject({
      rewrites: [{ original: 'a', improved: 'b', why: '' }],
      next_steps: ['Plan', 'Check'],
      band_up: { target: 7, focus: 'Linking' },
      word_count: { count: 180, minimum: 250, ok: false },
    });
    expect(normalizeAssessment({ band_up: [1] })!.band_up).toBeNull();
  });
});
