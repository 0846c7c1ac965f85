/**
 * The clock the timer measures with: monotonic, so changes of the wall clock never add or take
 * away writing time. Tests put a clock of their own in its place.
 */
export const timerClock = {
  now: (): number => performance.now(),
};
