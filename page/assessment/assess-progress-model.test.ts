// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { assess } from '../locales/en/assess';
import { barPercent, progressFraction, progressStatus, stageIndex } from './assess-progress-model';

describe('the progress view', () => {
  it.each([
    // phase, mode, elapsed, fraction, stage
    ['running', 'full', 0, 0, 0],
    ['running', 'full', 2000, 0.107, 1],
    ['running', 'full', 22000, 0.713, 4],
    ['running', 'quick', 9000, 0.713, 4],
    ['running', 'full', 60000, 0.94, 5],
    ['queued', 'full', 60000, 0.94, 0],
    ['submitting', 'quick', 60000, 0.94, 0],
    ['waiting', 'full', 10000, 0.433, 2],
    ['done', 'full', 0, 1, 5],
  ] as const)('%s %s after %i ms fills %f in stage %i', (phase, mode, elapsed, fraction, stage) => {
    const filled = progressFraction({ phase, mode }, elapsed);
    expect(filled).toBeCloseTo(fraction, 3);
    expect(stageIndex(phase, filled)).toBe(stage);
  });

  it.each([
    ['waiting', 3, 4, 'Waiting for the connection…'],
    ['queued', 3, 4, 'Position 3 in the queue'],
    ['queued', null, 4, 'In the queue'],
    ['running', null, 1, 'Checking how fully the task is answered'],
    ['submitting', null, 0, 'Reading the question and your answer'],
  ] as const)(
    'in phase %s with position %s says what is happening',
    (phase, position, stage, line) => {
      expect(progressStatus(assess, { phase, position }, stage)).toBe(line);
    },
  );

  it('keeps a sliver of the bar at the start', () => {
    expect([barPercent(0), barPercent(0.5)]).toEqual([4, 50]);
  });
});
