import type { Library } from '../documents/document-record';
import type { I18n } from '../i18n/bind-i18n';
import { weekBars } from '../home/week-bars';
import { BarLanes } from '../home/week-chart';
import { wordsPerWeek } from './calendar-weeks';
import { CriterionChart } from './criterion-chart';
import { criterionTrends, levelTimeline, type CriterionLine } from './criterion-trends';

const WEEKS = 12;

function criterionName(i18n: I18n, line: CriterionLine): string {
  const names = i18n.m.criteria as Readonly<Record<string, string>>;
  return names[line.criterion] ?? line.criterion;
}

function CriterionTrends({ i18n, library }: { i18n: I18n; library: Library }) {
  const { m } = i18n;
  const trends = criterionTrends(library.documents);
  if (trends.times.length < 2) return <p class="progress-hint">{m.plan.trendsEmpty}</p>;
  const weakest = trends.lines.find((line) => line.key === trends.weakest);
  return (
    <div class="trends-block">
      <CriterionChart lines={trends.lines} weakest={trends.weakest} />
      <ul class="criterion-legend" aria-label={m.plan.trendsLabel}>
        {trends.lines.map((line, index) => (
          <li key={line.key} class={line.key === trends.weakest ? 'weakest' : undefined}>
            <span class={`criterion-swatch c${index}`} aria-hidden="true" />
            {criterionName(i18n, line)}
            <span class="tabular criterion-now">
              {line.values.at(-1) === null ? '\u2014' : i18n.number(line.values.at(-1)!)}
            </span>
          </li>
        ))}
      </ul>
      {weakest ? (
        <p class="criterion-focus" title={m.plan.workOnHint}>
          {i18n.fmt(m.plan.workOn, { criterion: criterionName(i18n, weakest) })}
        </p>
      ) : null}
    </div>
  );
}

function LevelTrend({ i18n, library }: { i18n: I18n; library: Library }) {
  const points = levelTimeline(library.documents);
  if (points.length === 0) return null;
  const levels = points.map((point) => point.level).join(', ');
  return (
    <div class="trends-block">
      <h3 class="trends-subtitle">{i18n.m.plan.levelsTitle}</h3>
      <ol class="level-steps" aria-label={i18n.fmt(i18n.m.plan.levelsLabel, { levels })}>
        {points.map((point) => (
          <li
            key={point.time}
            class={`level-step p${point.position}`}
            title={i18n.date(point.time)}
          >
            {point.level}
          </li>
        ))}
      </ol>
    </div>
  );
}

function WeeksChart({ i18n, library }: { i18n: I18n; library: Library }) {
  const weeks = wordsPerWeek(library.activity, WEEKS);
  const total = weeks.reduce((sum, week) => sum + week.words, 0);
  const bars = weekBars(weeks.map((week) => ({ day: week.week, words: week.words })));
  return (
    <div class="trends-block">
      <h3 class="trends-subtitle">{i18n.m.plan.weeksTitle}</h3>
      <div
        class="week-chart weeks-chart"
        role="img"
        aria-label={i18n.fmt(i18n.m.plan.weeksLabel, { n: i18n.number(total) })}
      >
        <BarLanes bars={bars} />
      </div>
    </div>
  );
}

/** How each criterion, the CEFR level and the weekly words have moved. */
export function TrendsCard({ i18n, library }: { i18n: I18n; library: Library }) {
  return (
    <section class="card home-card trends-card enter">
      <header class="home-card-head">
        <h2 class="home-card-title">{i18n.m.plan.trendsTitle}</h2>
      </header>
      <CriterionTrends i18n={i18n} library={library} />
      <LevelTrend i18n={i18n} library={library} />
      <WeeksChart i18n={i18n} library={library} />
    </section>
  );
}
