import type { Ink, Shape } from './scene';
import { SCENE_WIDTH } from './scene';
import { textWidth, wrapText } from './scene-text';

export const MARGIN = 12;
const TITLE_SIZE = 13;
const TITLE_LEADING = 17;
const LEGEND_SIZE = 10.5;
const LEGEND_ROW = 18;
const SWATCH = 10;

/** Shapes collected in drawing order: later shapes lie over earlier ones. */
export class ShapeList {
  readonly shapes: Shape[] = [];

  add(...shapes: Shape[]): void {
    this.shapes.push(...shapes);
  }

  text(
    text: string,
    x: number,
    y: number,
    style: { size: number; fill: Ink; bold?: boolean; anchor?: 'start' | 'middle' | 'end' },
  ): void {
    if (text === '') return;
    this.shapes.push({ kind: 'text', text, x, y, anchor: 'start', ...style });
  }

  /** Centred lines from a first baseline down; answers the height they took. */
  lines(
    lines: readonly string[],
    x: number,
    y: number,
    leading: number,
    style: { size: number; fill: Ink; bold?: boolean },
  ): number {
    lines.forEach((line, index) =>
      this.text(line, x, y + index * leading, { ...style, anchor: 'middle' }),
    );
    return lines.length * leading;
  }
}

/** The visual's title, centred over the figure in at most two lines; answers where it ends. */
export function drawTitle(list: ShapeList, title: string, top: number): number {
  const lines = wrapText(title, TITLE_SIZE, SCENE_WIDTH - 2 * MARGIN, 2, true);
  list.lines(lines, SCENE_WIDTH / 2, top + TITLE_SIZE, TITLE_LEADING, {
    size: TITLE_SIZE,
    fill: 'text',
    bold: true,
  });
  return top + lines.length * TITLE_LEADING + 4;
}

export interface LegendEntry {
  readonly label: string;
  /** How wide the sample in front of the label is. */
  readonly sampleWidth: number;
  /** Draws the sample: a square of colour, or a short line with its marker. */
  readonly sample: (list: ShapeList, x: number, middle: number) => void;
}

/** A legend entry with a colour swatch, as bars and slices have. */
export function swatchEntry(label: string, ink: Ink): LegendEntry {
  return {
    label,
    sampleWidth: SWATCH,
    sample: (list, x, middle) =>
      list.add({
        kind: 'rect',
        x,
        y: middle - SWATCH / 2,
        w: SWATCH,
        h: SWATCH,
        radius: 2,
        fill: ink,
      }),
  };
}

/**
 * The legend: entries side by side, centred, wrapping onto further rows when the width is
 * used up. Answers the height it took.
 */
export function drawLegend(list: ShapeList, entries: readonly LegendEntry[], top: number): number {
  const gap = 18;
  const sized = entries.map((entry) => ({
    entry,
    width: entry.sampleWidth + 6 + textWidth(entry.label, LEGEND_SIZE),
  }));
  const rows: (typeof sized)[] = [[]];
  let used = 0;
  for (const item of sized) {
    const row = rows[rows.length - 1];
    if (row.length > 0 && used + gap + item.width > SCENE_WIDTH - 2 * MARGIN) {
      rows.push([item]);
      used = item.width;
    } else {
      used += (row.length > 0 ? gap : 0) + item.width;
      row.push(item);
    }
  }
  rows.forEach((row, index) => {
    const width = row.reduce((sum, item) => sum + item.width, 0) + gap * (row.length - 1);
    let x = (SCENE_WIDTH - width) / 2;
    const middle = top + index * LEGEND_ROW + LEGEND_ROW / 2;
    for (const { entry, width: itemWidth } of row) {
      entry.sample(list, x, middle);
      list.text(entry.label, x + entry.sampleWidth + 6, middle + 3.7, {
        size: LEGEND_SIZE,
        fill: 'muted',
      });
      x += itemWidth + gap;
    }
  });
  return rows.length * LEGEND_ROW;
}

/** An arrow along a straight line, its head at the end point. */
export function arrow(
  list: ShapeList,
  from: { x: number; y: number },
  to: { x: number; y: number },
  ink: Ink,
  dash = false,
): void {
  const angle = Math.atan2(to.y - from.y, to.x - from.x);
  const length = 7;
  const half = 4.2;
  const back = { x: to.x - length * Math.cos(angle), y: to.y - length * Math.sin(angle) };
  list.add({
    kind: 'line',
    x1: from.x,
    y1: from.y,
    x2: back.x,
    y2: back.y,
    stroke: ink,
    width: 1.6,
    dash,
  });
  const left = { x: back.x + half * Math.sin(angle), y: back.y - half * Math.cos(angle) };
  const right = { x: back.x - half * Math.sin(angle), y: back.y + half * Math.cos(angle) };
  list.add({
    kind: 'path',
    d: `M ${r(to.x)} ${r(to.y)} L ${r(left.x)} ${r(left.y)} L ${r(right.x)} ${r(right.y)} Z`,
    fill: ink,
  });
}

/** A coordinate to two decimals, as scenes write their paths. */
export function r(value: number): number {
  return Math.round(value * 100) / 100;
}
