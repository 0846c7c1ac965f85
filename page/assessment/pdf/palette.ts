import type { IssueType } from '../assessment-result';

/** The colours of the printed page, as hexadecimal RGB. */
export const palette = {
  ink: '#1f1b17',
  muted: '#57504a',
  subtle: '#7a7166',
  line: '#e8e0d3',
  soft: '#f6f1e8',
  clay: '#a85a27',
  white: '#ffffff',
  spark: '#e2703a',
  amber: '#f2a35e',
  night: '#1a1613',
  cream: '#f6efe4',
  creamMuted: '#bdb3a4',
  success: '#3f7a3a',
  bandUp: '#fbeadc',
} as const;

/** The colour of each kind of correction: its mark in the essay, its number and its tag. */
export const issueColours: Readonly<Record<IssueType, string>> = {
  grammar: '#c0392b',
  vocabulary: '#b7791f',
  spelling: '#c2417a',
  punctuation: '#6f7d1f',
  style: '#a85a27',
  coherence: '#3d7d4c',
  task: '#8d4f9e',
};
