// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { isPaperOver, paperEndedAt, paperSecondsLeft, paperSecondsUsed } from './paper-time';
import { PAPER_START, testPaperRecord } from './test-papers';

const MINUTE = 60_000;
const at = (minutes: number) => PAPER_START + minutes * MINUTE;

describe('the paper clock on the wall clock', () => {
  // Each row: what the record says, when the paper is looked at, and what the clock shows.
  const cases = [
    {
      name: 'five minutes written, ten closed, opened again: 45 minutes left',
      paper: testPaperRecord({ minutes: 60 }),
      now: at(15),
      left: 45 * 60,
      used: 15 * 60,
      over: false,
    },
    {
      name: 'opened again after the end while it was closed: over at the deadline',
      paper: testPaperRecord({ minutes: 60 }),
      now: at(95),
      left: 0,
      used: 60 * 60,
      over: true,
      endedAt: at(60),
    },
    {
      name: 'opened exactly at the deadline: over',
      paper: testPaperRecord({ minutes: 60 }),
      now: at(60),
      left: 0,
      used: 60 * 60,
      over: true,
      endedAt: at(60),
    },
    {
      name: 'finished early: the clock stops where the writer stopped',
      paper: testPaperRecord({ minutes: 60, endedAt: at(42) }),
      now: at(80),
      left: 18 * 60,
      used: 42 * 60,
      over: true,
      endedAt: at(42),
    },
    {
      name: 'an end stored a little after the deadline still counts no more than the time allowed',
      paper: testPaperRecord({ minutes: 60, endedAt: at(61) }),
      now: at(70),
      left: 0,
      used: 60 * 60,
      over: true,
      endedAt: at(61),
    },
    {
      name: 'untimed: never over until finished, and no time left to show',
      paper: testPaperRecord({ minutes: 0 }),
      now: at(500),
      left: null,
      used: 500 * 60,
      over: false,
    },
    {
      name: 'a wall clock set back before the start: nothing used, all the time left',
      paper: testPaperRecord({ minutes: 60 }),
      now: at(-3),
      left: 60 * 60,
      used: 0,
      over: false,
    },
  ];

  for (const row of cases) {
    it(row.name, () => {
      expect(paperSecondsLeft(row.paper, row.now)).toBe(row.left);
      expect(paperSecondsUsed(row.paper, row.now)).toBe(row.used);
      expect(isPaperOver(row.paper, row.now)).toBe(row.over);
      expect(paperEndedAt(row.paper, row.now)).toBe(row.endedAt ?? null);
    });
  }
});
