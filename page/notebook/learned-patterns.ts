import { prefsStore, updatePrefs } from '../settings/prefs-store';
import { readLearnedPatterns } from './exam-plan';

/** The pattern keys the writer marked as learned, read from the preferences. */
export function learnedPatterns(): ReadonlySet<string> {
  return readLearnedPatterns(prefsStore.get().learnedPatterns);
}

/** Marks a pattern as learned or takes the mark away; the preferences keep the list. */
export function setLearned(key: string, learned: boolean): void {
  const keys = new Set(learnedPatterns());
  if (learned) keys.add(key);
  else keys.delete(key);
  updatePrefs({ learnedPatterns: [...keys] });
}
