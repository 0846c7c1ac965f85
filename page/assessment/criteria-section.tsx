import { formatBand } from '../documents/format-band';
import type { Catalog } from '../i18n/catalog-types';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import type { CriterionScore } from './assessment-result';
import { bandCells } from './band-scale';
import { useSwitchOn } from './use-switch-on';

const CELLS_ON_MS = 200;
const CELL_STAGGER_MS = 45;
const CARD_STAGGER_MS = 70;
const BAND_TOP = 9;

function criterionName(m: Catalog, criterion: CriterionScore): string {
  const names = m.criteria as Readonly<Record<string, string>>;
  return names[criterion.key] ?? criterion.name;
}

function BandCells({ score, max }: { score: number; max: number }) {
  const on = useSwitchOn(CELLS_ON_MS);
  return (
    <div class="band-cells" aria-hidden="true">
      {bandCells(score, max).map((fill, i) => (
        <span key={i} class="band-cell">
          <span
            class="band-cell-fill"
            data-fill={fill}
            style={{
              transform: `scaleX(${on ? fill : 0})`,
              transitionDelay: `${CELL_STAGGER_MS * i}ms`,
            }}
          />
        </span>
      ))}
    </div>
  );
}

interface PointListProps {
  items: string[];
  icon: string;
  title: string;
  tone: 'works' | 'improve';
}

function PointList({ items, icon, title, tone }: PointListProps) {
  if (items.length === 0) return null;
  return (
    <div class={`criterion-points ${tone}`}>
      <h4>{title}</h4>
      <ul>
        {items.map((item, i) => (
          <li key={i}>
            <Icon name={icon} size={15} />
            <span>{item}</span>
          </li>
        ))}
      </ul>
    </div>
  );
}

function CriterionCard(props: { i18n: I18n; criterion: CriterionScore; index: number }) {
  const { i18n, criterion, index } = props;
  const { m } = i18n;
  const score = criterion.max === BAND_TOP ? formatBand(criterion.score) : String(criterion.score);
  return (
    <article
      class="criterion-card card enter"
      style={{ animationDelay: `${CARD_STAGGER_MS * index}ms` }}
    >
      <header class="criterion-head">
        <h3>{criterionName(m, criterion)}</h3>
        <span class="criterion-score tabular">
          <strong>{score}</strong> / {criterion.max}
        </span>
      </header>
      <BandCells score={criterion.score} max={criterion.max} />
      {criterion.summary ? <p class="criterion-summary">{criterion.summary}</p> : null}
      <PointList items={criterion.strengths} icon="check" title={m.report.strengths} tone="works" />
      <PointList
        items={criterion.improvements}
        icon="arrowUpRight"
        title={m.report.improvements}
        tone="improve"
      />
    </article>
  );
}

/** One card per criterion, each with its score, its band cells and the examiner's notes. */
export function CriteriaSection({ i18n, criteria }: { i18n: I18n; criteria: CriterionScore[] }) {
  if (criteria.length === 0) return null;
  return (
    <section class="report-section" data-section="criteria">
      <h2 class="report-section-title display">{i18n.m.report.criteriaTitle}</h2>
      <div class="criteria-grid">
        {criteria.map((criterion, index) => (
          <CriterionCard key={index} i18n={i18n} criterion={criterion} index={index} />
        ))}
      </div>
    </section>
  );
}
