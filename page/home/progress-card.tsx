import type { ComponentChildren } from 'preact';
import { lastDays, streakDays } from '../documents/activity';
import type { Library } from '../documents/document-record';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { assessmentCount, bandPoints, bandTrend } from './band-points';
import { BandLine } from './band-line';
import { scoreOf } from '../assessment/score';
import { WeekChart } from './week-chart';
import { weekSum } from './week-bars';

function BandChange({ change }: { change: number | null }) {
  if (change === null) return null;
  const rise = change > 0;
  return (
    <span class={rise ? 'band-change rise' : 'band-change fall'}>
      {rise ? '+' : ''}
      {change.toFixed(1)}
    </span>
  );
}

function Figure({ label, children }: { label: string; children: ComponentChildren }) {
  return (
    <div class="progress-figure">
      <span class="progress-figure-label">{label}</span>
      <span class="progress-figure-value display tabular">{children}</span>
    </div>
  );
}

/** The week's words, the number of assessments and the band trend. */
export function ProgressCard({ i18n, library }: { i18n: I18n; library: Library }) {
  const { m } = i18n;
  const days = lastDays(library.activity, 7);
  const streak = streakDays(library.activity);
  const points = bandPoints(library.documents);
  const trend = bandTrend(points);
  const weekWords = weekSum(days);
  return (
    <section class="card home-card progress-card enter">
      <header class="home-card-head">
        <h2 class="home-card-title">{m.home.progressTitle}</h2>
        {streak > 0 ? (
          <span class="home-tag streak-tag">
            <Icon name="flame" size={14} />
            {i18n.plural(m.home.streak, streak)}
          </span>
        ) : null}
      </header>
      <WeekChart i18n={i18n} days={days} />
      <div class="progress-figures">
        <Figure label={m.home.weekWords}>{i18n.number(weekWords)}</Figure>
        <Figure label={m.home.assessmentsCount}>
          {i18n.number(assessmentCount(library.documents))}
        </Figure>
        <Figure label={m.home.latestBand}>
          {trend.latest.text}
          <BandChange change={trend.change} />
        </Figure>
      </div>
      {points.length >= 2 ? (
        <BandLine values={points.map((point) => scoreOf(point.overall).value ?? 0)} />
      ) : (
        <p class="progress-hint">{weekWords > 0 ? m.home.noBandHint : m.home.progressEmpty}</p>
      )}
    </section>
  );
}
