export type GreetingWord = 'morning' | 'afternoon' | 'evening';

/** The greeting for a local hour: morning from 5 to 11, afternoon from 12 to 17, else evening. */
export function greetingWord(hour: number): GreetingWord {
  if (hour >= 5 && hour < 12) return 'morning';
  if (hour >= 12 && hour < 18) return 'afternoon';
  return 'evening';
}
