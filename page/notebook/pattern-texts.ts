import type { I18n } from '../i18n/bind-i18n';
import type { MistakePattern } from './mistake-patterns';

/** The correction as one line: the quote, an arrow and the suggestion, when there is one. */
export function correctionLine(pattern: MistakePattern): string {
  const { quote, suggestion } = pattern;
  return suggestion === '' || suggestion === quote ? quote : `${quote} \u2192 ${suggestion}`;
}

/** How often and in how many drafts, such as "3 times · in 2 drafts". */
export function countsLine(i18n: I18n, pattern: MistakePattern): string {
  const { m } = i18n;
  return `${i18n.plural(m.notebook.times, pattern.occurrences.length)} \u00b7 ${i18n.plural(m.notebook.drafts, pattern.drafts)}`;
}

/** The notes a pattern carries beside its counts: fixed, learned. */
export function statusWords(
  i18n: I18n,
  pattern: MistakePattern,
  learned: ReadonlySet<string>,
): string[] {
  const { m } = i18n;
  return [
    ...(pattern.fixed ? [m.notebook.fixed] : []),
    ...(learned.has(pattern.key) ? [m.notebook.learned] : []),
  ];
}

/** The totals over the patterns shown, such as "4 patterns · 9 times". */
export function totalsLine(i18n: I18n, patterns: readonly MistakePattern[]): string {
  const { m } = i18n;
  const occurrences = patterns.reduce((sum, pattern) => sum + pattern.occurrences.length, 0);
  return i18n.fmt(m.notebook.textTotals, {
    patterns: i18n.plural(m.notebook.patterns, patterns.length),
    occurrences: i18n.plural(m.notebook.times, occurrences),
  });
}

/**
 * The notebook as a plain list a teacher can read or paste anywhere: the title and date, then
 * each pattern with its type, counts, status and the sentences it was found in.
 */
export function notebookText(
  i18n: I18n,
  patterns: readonly MistakePattern[],
  learned: ReadonlySet<string>,
  contexts: (pattern: MistakePattern) => readonly string[],
  now: Date = new Date(),
): string {
  const { m } = i18n;
  const head = [
    m.notebook.title,
    i18n.fmt(m.notebook.printedOn, { date: i18n.date(now) }),
    totalsLine(i18n, patterns),
  ];
  const entries = patterns.map((pattern, index) => {
    const notes = [
      m.issues[pattern.type],
      countsLine(i18n, pattern),
      ...statusWords(i18n, pattern, learned),
    ];
    return [
      `${index + 1}. ${correctionLine(pattern)}`,
      `   ${notes.join(' \u00b7 ')}`,
      ...contexts(pattern).map((sentence) => `   \u2013 ${sentence}`),
    ].join('\n');
  });
  return `${[head.join('\n'), ...entries].join('\n\n')}\n`;
}
