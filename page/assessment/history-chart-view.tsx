import { useState } from 'preact/hooks';
import type { StoredAssessment } from '../documents/document-record';
import type { I18n } from '../i18n/bind-i18n';
import { HISTORY_HEIGHT, HISTORY_WIDTH, historyChart, type HistoryPoint } from './history-chart';
import { chartDate } from './report-texts';

let gradientCount = 0;

function nextGradientId(): string {
  gradientCount += 1;
  return `history-area-${gradientCount}`;
}

interface HistoryChartViewProps {
  i18n: I18n;
  assessments: readonly StoredAssessment[];
  shownId: string;
  onChoose: (assessmentId: string) => void;
}

function Point(props: { i18n: I18n; point: HistoryPoint; shown: boolean; onChoose: () => void }) {
  const { i18n, point, shown, onChoose } = props;
  const date = chartDate(i18n, point.createdAt);
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    onChoose();
  };
  return (
    <g
      class={shown ? 'history-point shown' : 'history-point'}
      data-assessment={point.id}
      tabIndex={0}
      role="button"
      aria-label={`${point.label}, ${date}`}
      onClick={onChoose}
      onKeyDown={onKeyDown}
    >
      <circle cx={point.x} cy={point.y} r={shown ? 7 : 5} />
      <text class="history-point-label" x={point.x} y={point.y - 14}>
        {point.label}
      </text>
      <text class="history-point-date" x={point.x} y={166}>
        {date}
      </text>
    </g>
  );
}

/** The scores of every assessment of the draft over time; each point opens its report. */
export function HistoryChartView({ i18n, assessments, shownId, onChoose }: HistoryChartViewProps) {
  const [gradient] = useState(nextGradientId);
  const chart = historyChart(assessments);
  return (
    <svg class="history-chart" viewBox={`0 0 ${HISTORY_WIDTH} ${HISTORY_HEIGHT}`}>
      <defs>
        <linearGradient id={gradient} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0" stop-color="#e2703a" stop-opacity="0.2" />
          <stop offset="1" stop-color="#e2703a" stop-opacity="0" />
        </linearGradient>
      </defs>
      {chart.grid.map((line) => (
        <g key={line.value} class="history-grid">
          <line x1={40} y1={line.y} x2={600} y2={line.y} />
          <text x={30} y={line.y}>
            {line.value}
          </text>
        </g>
      ))}
      {chart.area ? <path class="history-area" d={chart.area} fill={`url(#${gradient})`} /> : null}
      {chart.line ? <path class="history-line" d={chart.line} /> : null}
      {chart.points.map((point) => (
        <Point
          key={point.id}
          i18n={i18n}
          point={point}
          shown={point.id === shownId}
          onChoose={() => onChoose(point.id)}
        />
      ))}
    </svg>
  );
}
