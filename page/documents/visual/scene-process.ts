import { SCENE_WIDTH, type Scene } from './scene';
import { arrow, drawTitle, MARGIN, ShapeList } from './scene-parts';
import { wrapText } from './scene-text';
import type { ProcessVisual } from './visual-record';

const LABEL_SIZE = 11.5;
const LABEL_LEADING = 14;
const DETAIL_SIZE = 10;
const DETAIL_LEADING = 12.5;
const GAP_X = 30;
const GAP_Y = 36;
const BADGE = 10;
// A cycle's way back runs down the left edge, outside every stage.
const CYCLE_LANE = 30;

function perRow(steps: number): number {
  if (steps <= 4) return steps;
  return steps <= 6 ? 3 : 4;
}

interface Box {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

/**
 * A process as numbered stages in rows, read like a snake: the first row left to right, the
 * next right to left below it, and so on, with an arrow from each stage to the next. A cycle
 * gets a dashed arrow from the last stage back round to the first.
 */
export function processScene(process: ProcessVisual): Scene {
  const list = new ShapeList();
  const top = drawTitle(list, process.title, 6) + 10;
  const columns = perRow(process.steps.length);
  const left = process.cycle ? CYCLE_LANE : MARGIN;
  const width = (SCENE_WIDTH - left - MARGIN - GAP_X * (columns - 1)) / columns;
  const texts = process.steps.map((step) => ({
    label: wrapText(step.label, LABEL_SIZE, width - 16, 3),
    detail: step.detail === '' ? [] : wrapText(step.detail, DETAIL_SIZE, width - 16, 2),
  }));
  const height = Math.max(
    ...texts.map(
      ({ label, detail }) =>
        20 +
        label.length * LABEL_LEADING +
        (detail.length > 0 ? 4 + detail.length * DETAIL_LEADING : 0) +
        8,
    ),
  );
  const boxes: Box[] = process.steps.map((_, index) => {
    const row = Math.floor(index / columns);
    const place = index % columns;
    const column = row % 2 === 0 ? place : columns - 1 - place;
    return {
      x: left + column * (width + GAP_X),
      y: top + BADGE + row * (height + GAP_Y),
      w: width,
      h: height,
    };
  });
  boxes.forEach((box, index) => {
    list.add({ kind: 'rect', ...box, fill: 'panel', stroke: 'grid', width: 1, radius: 8 });
    const centre = box.x + box.w / 2;
    list.add({ kind: 'circle', cx: centre, cy: box.y, r: BADGE, fill: 'accent' });
    list.text(String(index + 1), centre, box.y + 3.8, {
      size: 10.5,
      fill: 'onAccent',
      bold: true,
      anchor: 'middle',
    });
    const { label, detail } = texts[index];
    const labelBase = box.y + 20 + LABEL_SIZE - 2;
    list.lines(label, centre, labelBase, LABEL_LEADING, { size: LABEL_SIZE, fill: 'text' });
    const detailBase = labelBase + label.length * LABEL_LEADING + 2;
    list.lines(detail, centre, detailBase, DETAIL_LEADING, { size: DETAIL_SIZE, fill: 'muted' });
  });
  boxes.slice(1).forEach((box, index) => {
    const from = boxes[index];
    if (from.y === box.y) {
      const rightwards = box.x > from.x;
      const y = box.y + box.h / 2;
      const start = rightwards ? from.x + from.w + 4 : from.x - 4;
      const end = rightwards ? box.x - 4 : box.x + box.w + 4;
      arrow(list, { x: start, y }, { x: end, y }, 'muted');
    } else {
      const x = from.x + from.w / 2;
      arrow(list, { x, y: from.y + from.h + 4 }, { x, y: box.y - BADGE - 4 }, 'muted');
    }
  });
  let bottom = Math.max(...boxes.map((box) => box.y + box.h));
  if (process.cycle) bottom = cycleBack(list, boxes, bottom);
  return { width: SCENE_WIDTH, height: bottom + 10, shapes: list.shapes };
}

// Down from the last stage, along beneath every row, up the left edge and into the first.
function cycleBack(list: ShapeList, boxes: readonly Box[], bottom: number): number {
  const first = boxes[0];
  const last = boxes[boxes.length - 1];
  const lane = bottom + 16;
  const laneX = CYCLE_LANE / 2;
  const start = { x: last.x + last.w / 2, y: last.y + last.h + 4 };
  const middle = first.y + first.h / 2;
  list.add({
    kind: 'path',
    d: `M ${start.x} ${start.y} L ${start.x} ${lane} L ${laneX} ${lane} L ${laneX} ${middle}`,
    stroke: 'muted',
    width: 1.6,
    dash: true,
  });
  arrow(list, { x: laneX, y: middle }, { x: first.x - 4, y: middle }, 'muted', true);
  return lane + 4;
}
