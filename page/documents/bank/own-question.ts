import type { ChartVisual } from '../visual/visual-record';
import { SUMMARISE } from './academic-task1';

function visualNoun(chart: ChartVisual): string {
  switch (chart.kind) {
    case 'bar':
      return 'bar chart';
    case 'line':
      return 'graph';
    case 'pie':
      return chart.series.length > 1 ? 'pie charts' : 'pie chart';
    case 'table':
      return 'table';
  }
}

// "Visitors to a museum" reads on as "shows visitors to a museum"; a title that opens with a
// name or an abbreviation ("UK exports") keeps its capital.
function asObject(title: string): string {
  const [first = '', second = ''] = title;
  const lowerFollows =
    second !== '' && second === second.toLowerCase() && second !== second.toUpperCase();
  return lowerFollows ? first.toLowerCase() + title.slice(1) : title;
}

/**
 * The question for a chart the writer made, worded as the exam words its own: the visual
 * below, what it shows, and the instruction. Like every sample question it is English.
 */
export function ownChartQuestion(chart: ChartVisual): string {
  const noun = visualNoun(chart);
  const verb = noun.endsWith('s') ? 'show' : 'shows';
  const subject = asObject(chart.title).replace(/[.\s]+$/, '');
  return `The ${noun} below ${verb} ${subject}. ${SUMMARISE}`;
}
