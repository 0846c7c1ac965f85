import { SCENE_WIDTH, type Ink, type Scene } from './scene';
import { drawTitle, MARGIN, ShapeList } from './scene-parts';
import { wrapText } from './scene-text';
import type { MapPlace, MapsVisual, MapView, PlaceKind } from './visual-record';

const GAP = 16;
const PANEL_HEIGHT = 236;
const INSET = 8;
const LABEL_SIZE = 9.5;
const LABEL_LEADING = 11;
const CAPTION_SIZE = 12.5;

const placeLooks: Readonly<
  Record<PlaceKind, { fill?: Ink; stroke: Ink; radius: number; dash?: boolean }>
> = {
  building: { fill: 'building', stroke: 'axis', radius: 2 },
  green: { fill: 'green', stroke: 'grid', radius: 8 },
  water: { fill: 'water', stroke: 'grid', radius: 12 },
  road: { fill: 'road', stroke: 'grid', radius: 0 },
  open: { stroke: 'muted', radius: 4, dash: true },
};

function place(
  list: ShapeList,
  item: MapPlace,
  frame: { x: number; y: number; w: number; h: number },
): void {
  const box = {
    x: frame.x + (item.x / 100) * frame.w,
    y: frame.y + (item.y / 100) * frame.h,
    w: (item.w / 100) * frame.w,
    h: (item.h / 100) * frame.h,
  };
  const look = placeLooks[item.kind];
  list.add({
    kind: 'rect',
    ...box,
    fill: look.fill,
    stroke: look.stroke,
    width: 0.9,
    radius: look.radius,
    dash: look.dash,
  });
  const most = Math.max(1, Math.min(3, Math.floor((box.h - 2) / LABEL_LEADING)));
  const lines = wrapText(item.name, LABEL_SIZE, Math.max(box.w - 6, 20), most);
  const first = box.y + box.h / 2 - ((lines.length - 1) * LABEL_LEADING) / 2 + 3.3;
  list.lines(lines, box.x + box.w / 2, first, LABEL_LEADING, { size: LABEL_SIZE, fill: 'text' });
}

function panel(list: ShapeList, view: MapView, x: number, top: number, width: number): void {
  list.text(view.label, x + width / 2, top + CAPTION_SIZE, {
    size: CAPTION_SIZE,
    fill: 'text',
    bold: true,
    anchor: 'middle',
  });
  const y = top + CAPTION_SIZE + 10;
  list.add({
    kind: 'rect',
    x,
    y,
    w: width,
    h: PANEL_HEIGHT,
    fill: 'land',
    stroke: 'grid',
    width: 1,
    radius: 6,
  });
  const frame = { x: x + INSET, y: y + INSET, w: width - 2 * INSET, h: PANEL_HEIGHT - 2 * INSET };
  for (const item of view.places) place(list, item, frame);
}

// A north arrow in the corner above the second map, where no place can lie under it.
function north(list: ShapeList, top: number): void {
  const x = SCENE_WIDTH - MARGIN - 6;
  list.add({
    kind: 'path',
    d: `M ${x} ${top} L ${x + 4.5} ${top + 11} L ${x} ${top + 8.5} L ${x - 4.5} ${top + 11} Z`,
    fill: 'muted',
  });
  list.text('N', x - 12, top + 10, { size: 10, fill: 'muted', bold: true, anchor: 'middle' });
}

/** Two maps of the same place side by side, before on the left and after on the right. */
export function mapsScene(maps: MapsVisual): Scene {
  const list = new ShapeList();
  const top = drawTitle(list, maps.title, 6) + 6;
  const width = (SCENE_WIDTH - 2 * MARGIN - GAP) / 2;
  panel(list, maps.before, MARGIN, top, width);
  panel(list, maps.after, MARGIN + width + GAP, top, width);
  north(list, top + 1);
  return {
    width: SCENE_WIDTH,
    height: top + CAPTION_SIZE + 10 + PANEL_HEIGHT + 8,
    shapes: list.shapes,
  };
}
