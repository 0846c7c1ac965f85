import { LineCapStyle, type PDFPage } from 'pdf-lib';
import type { Ink, Shape } from '../../documents/visual/scene';
import { visualScene } from '../../documents/visual/visual-scene';
import type { Visual } from '../../documents/visual/visual-record';
import { colour } from './colour';
import { COLUMN_WIDTH, COLUMN_X } from './geometry';
import type { PageWriter } from './page-writer';
import { palette } from './palette';
import { roundedRectanglePath } from './shapes';

/** The roles of a visual's drawing in the printed page's colours: the light theme's. */
const inks: Readonly<Record<Ink, string>> = {
  text: palette.ink,
  muted: palette.muted,
  subtle: palette.subtle,
  axis: palette.muted,
  grid: '#ddd4c6',
  paper: palette.white,
  panel: palette.soft,
  accent: palette.clay,
  onAccent: palette.white,
  land: '#f4efe6',
  building: '#e4d9c8',
  green: '#d9e8cc',
  water: '#cfe1ea',
  road: '#d8d2c8',
  series0: '#a85a27',
  series1: '#3f6f96',
  series2: '#b7791f',
  series3: '#3d7d4c',
  series4: '#8d4f9e',
  series5: '#c2417a',
  series6: '#2e7d7a',
  series7: '#7a7166',
};

const FRAME_PADDING = 12;

/** Where a scene lands on the page: its top left corner and its scale. */
interface Placement {
  readonly x: number;
  readonly top: number;
  readonly scale: number;
}

function pathOf(shape: Exclude<Shape, { kind: 'text' }>): string {
  switch (shape.kind) {
    case 'rect':
      return roundedRectanglePath(shape.x, shape.y, shape.w, shape.h, shape.radius ?? 0);
    case 'line':
      return `M ${shape.x1} ${shape.y1} L ${shape.x2} ${shape.y2}`;
    case 'circle': {
      const { cx, cy, r } = shape;
      return `M ${cx - r} ${cy} A ${r} ${r} 0 1 0 ${cx + r} ${cy} A ${r} ${r} 0 1 0 ${cx - r} ${cy} Z`;
    }
    case 'path':
      return shape.d;
  }
}

// Paths are drawn in the scene's own coordinates, scaled as a whole, so line widths and dashes
// scale with the figure as they do on screen.
function drawPath(page: PDFPage, shape: Exclude<Shape, { kind: 'text' }>, at: Placement): void {
  const fill = shape.kind === 'line' ? undefined : shape.fill;
  page.drawSvgPath(pathOf(shape), {
    x: at.x,
    y: at.top,
    scale: at.scale,
    ...(fill ? { color: colour(inks[fill]) } : {}),
    ...(shape.stroke
      ? {
          borderColor: colour(inks[shape.stroke]),
          borderWidth: shape.width ?? 1,
          borderLineCap: LineCapStyle.Round,
          ...(shape.dash ? { borderDashArray: [5, 4] } : {}),
        }
      : { borderWidth: 0 }),
  });
}

function drawLabel(
  writer: PageWriter,
  shape: Extract<Shape, { kind: 'text' }>,
  at: Placement,
): void {
  const style = {
    role: shape.bold ? 'sansBold' : 'sans',
    size: shape.size * at.scale,
    colour: inks[shape.fill],
  } as const;
  const width = writer.width(shape.text, style);
  const shift = shape.anchor === 'middle' ? width / 2 : shape.anchor === 'end' ? width : 0;
  writer.draw(shape.text, style, at.x + shape.x * at.scale - shift, at.top - shape.y * at.scale);
}

/**
 * A question's visual as vectors in the column: the same figure the screen draws, in a thin
 * frame, scaled to the column's width, on one page. The cursor ends below the frame.
 */
export function layOutVisual(writer: PageWriter, visual: Visual): void {
  const scene = visualScene(visual);
  const scale = (COLUMN_WIDTH - 2 * FRAME_PADDING) / scene.width;
  const height = scene.height * scale + 2 * FRAME_PADDING;
  writer.ensure(height);
  const top = writer.y;
  writer.page.drawSvgPath(roundedRectanglePath(0, 0, COLUMN_WIDTH, height, 6), {
    x: COLUMN_X,
    y: top,
    borderColor: colour(palette.line),
    borderWidth: 0.8,
  });
  const at = { x: COLUMN_X + FRAME_PADDING, top: top - FRAME_PADDING, scale };
  for (const shape of scene.shapes) {
    if (shape.kind === 'text') drawLabel(writer, shape, at);
    else drawPath(writer.page, shape, at);
  }
  writer.y = top - height;
}
