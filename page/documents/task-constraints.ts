import type { I18n } from '../i18n/bind-i18n';

/** A task's time as it is offered: "20 min", or "Untimed" for a task without a time. */
export function taskTimeText(i18n: I18n, minutes: number): string {
  return minutes > 0 ? i18n.plural(i18n.m.common.minutes, minutes) : i18n.m.common.untimed;
}

/** A task's length as it is offered: "250+ words", or "Any length" when any length will do. */
export function taskLengthText(i18n: I18n, minWords: number): string {
  return minWords > 0 ? i18n.plural(i18n.m.common.wordsMin, minWords) : i18n.m.common.openLength;
}
