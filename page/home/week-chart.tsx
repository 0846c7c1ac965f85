import type { I18n } from '../i18n/bind-i18n';
import { formatWeekday } from '../i18n/format-weekday';
import type { ComponentChildren } from 'preact';
import { weekBars, weekSum, type DayCount, type WeekBar } from './week-bars';

// A day key names a local calendar date; building the date from its parts keeps it local.
function dateOfDay(day: string): Date {
  const [year, month, date] = day.split('-').map(Number);
  return new Date(year, month - 1, date);
}

/** Bars in lanes, the last one marked, each with its day and words as a tooltip. */
export function BarLanes({
  bars,
  below,
}: {
  bars: readonly WeekBar[];
  below?: (bar: WeekBar) => ComponentChildren;
}) {
  return (
    <>
      {bars.map((bar) => (
        <div
          key={bar.day}
          class={bar.today ? 'week-day today' : 'week-day'}
          title={`${bar.day}: ${bar.words}`}
        >
          <div class="week-bar-lane">
            <div class="week-bar" style={{ height: `${bar.height}%` }} />
          </div>
          {below?.(bar)}
        </div>
      ))}
    </>
  );
}

/** The words of the last seven days as bars, today's marked, each with its weekday below. */
export function WeekChart({ i18n, days }: { i18n: I18n; days: readonly DayCount[] }) {
  const label = `${i18n.m.home.weekWords}: ${i18n.number(weekSum(days))}`;
  return (
    <div class="week-chart" role="img" aria-label={label}>
      <BarLanes
        bars={weekBars(days)}
        below={(bar) => (
          <span class="week-day-name" aria-hidden="true">
            {formatWeekday(i18n.lang, dateOfDay(bar.day))}
          </span>
        )}
      />
    </div>
  );
}
