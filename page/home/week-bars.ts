/** One day of the week chart. */
export interface DayCount {
  readonly day: string;
  readonly words: number;
}

export interface WeekBar extends DayCount {
  /** The bar's height as a percentage of the chart. */
  readonly height: number;
  readonly today: boolean;
}

// A quiet week still draws visible bars: the scale never drops below 60 words, and no bar
// below 4 %, so an empty day reads as a day rather than as a gap.
const MIN_SCALE = 60;
const MIN_HEIGHT = 4;

/** The bars of the days given, oldest first; the last day is today. */
export function weekBars(days: readonly DayCount[]): WeekBar[] {
  const scale = Math.max(MIN_SCALE, ...days.map((day) => day.words));
  return days.map((day, index) => ({
    ...day,
    height: Math.max(MIN_HEIGHT, (day.words / scale) * 100),
    today: index === days.length - 1,
  }));
}

/** The words of all the days together. */
export function weekSum(days: readonly DayCount[]): number {
  return days.reduce((sum, day) => sum + day.words, 0);
}
