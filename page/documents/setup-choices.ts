import { BLANK_STRUCTURE, structuresFor } from './structures';
import { taskSpec } from './tasks';

const STANDARD_MINUTES = [20, 40, 60];

/** The minutes offered as chips: the task's standard time, 20, 40 and 60, each once, none zero. */
export function timerChoices(exam: string, task: string): number[] {
  const offered = [taskSpec(exam, task).minutes, ...STANDARD_MINUTES];
  return [...new Set(offered)].filter((minutes) => minutes !== 0);
}

/**
 * The structure ids offered as chips: the pair's structures and then the blank page, unless it
 * is already among them. Empty when the pair has no structures, and the choice is not shown.
 */
export function structureChoices(exam: string, task: string): string[] {
  const offered = structuresFor(exam, task).map((structure) => structure.id);
  if (offered.length === 0 || offered.includes(BLANK_STRUCTURE)) return offered;
  return [...offered, BLANK_STRUCTURE];
}
