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

const percent = (value: number, whole: number) => `${(value / whole) * 100}%`;

/**
 * A point of the chart as a real button laid over its dot: this web view does not let an SVG
 * element take the focus, so the drawing stays a picture and the buttons carry the values.
 */
function PointButton(props: {
  i18n: I18n;
  point: HistoryPoint;
  stored: StoredAssessment | undefined;
  shown: boolean;
  onChoose: () => void;
}) {
  const { i18n, point, stored, shown, onChoose } = props;
  const { m } = i18n;
  const kind = stored?.result.mode === 'quick' ? m.report.titleQuick : m.report.titleFull;
  const when = i18n.date(point.createdAt, true);
  return (
    <button
      type="button"
      class={shown ? 'history-point shown' : 'history-point'}
      data-assessment={point.id}
      style={{ left: percent(point.x, HISTORY_WIDTH), top: percent(point.y, HISTORY_HEIGHT) }}
      aria-label={`${point.label}, ${kind}, ${when}`}
      aria-current={shown ? 'page' : undefined}
      title={`${point.label} · ${when}`}
      onClick={onChoose}
    />
  );
}

/** The scores of every assessment of the draft over time; each point opens its report. */
export function HistoryChartView({ i18n, assessments, shownId, onChoose }: HistoryChartViewProps) {
  const [gradient] = useState(nextGradientId);
  const chart = historyChart(assessments);
  const byId = new Map(assessments.map((stored) => [stored.id, stored]));
  return (
    <div class="history-chart" role="group" aria-label={i18n.m.report.historyTitle}>
      <svg
        class="history-drawing"
        viewBox={`0 0 ${HISTORY_WIDTH} ${HISTORY_HEIGHT}`}
        aria-hidden="true"
      >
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
        {chart.area ? (
          <path class="history-area" d={chart.area} fill={`url(#${gradient})`} />
        ) : null}
        {chart.line ? <path class="history-line" d={chart.line} /> : null}
        {chart.points.map((point) => (
          <g key={point.id} class={point.id === shownId ? 'history-dot shown' : 'history-dot'}>
            <circle cx={point.x} cy={point.y} r={point.id === shownId ? 7 : 5} />
            <text class="history-point-label" x={point.x} y={point.y - 14}>
              {point.label}
            </text>
            <text class="history-point-date" x={point.x} y={166}>
              {chartDate(i18n, point.createdAt)}
            </text>
          </g>
        ))}
      </svg>
      {chart.points.map((point) => (
        <PointButton
          key={point.id}
          i18n={i18n}
          point={point}
          stored={byId.get(point.id)}
          shown={point.id === shownId}
          onChoose={() => onChoose(point.id)}
        />
      ))}
    </div>
  );
}
