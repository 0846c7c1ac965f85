import { LineCapStyle, type PDFPage } from 'pdf-lib';
import { MARK_SHARDS } from '../../ui/mark';
import { colour } from './colour';

const MARK_DRAWING_WIDTH = 540;

/**
 * The outline of a rectangle with round corners as a path, in coordinates whose y axis points
 * down, from its top left corner at (x, y); the radius is limited to half the sides.
 */
export function roundedRectanglePath(
  x: number,
  y: number,
  w: number,
  h: number,
  radius: number,
): string {
  const r = Math.max(0, Math.min(radius, w / 2, h / 2));
  if (r === 0) return `M ${x} ${y} H ${x + w} V ${y + h} H ${x} Z`;
  return (
    `M ${x + r} ${y} H ${x + w - r} A ${r} ${r} 0 0 1 ${x + w} ${y + r} V ${y + h - r} ` +
    `A ${r} ${r} 0 0 1 ${x + w - r} ${y + h} H ${x + r} A ${r} ${r} 0 0 1 ${x} ${y + h - r} ` +
    `V ${y + r} A ${r} ${r} 0 0 1 ${x + r} ${y} Z`
  );
}

/** A filled rectangle with round corners; `y` is its lower edge. */
export function roundedRectangle(
  page: PDFPage,
  box: { x: number; y: number; width: number; height: number },
  radius: number,
  fill: string,
): void {
  const { x, y, width: w, height: h } = box;
  page.drawSvgPath(roundedRectanglePath(0, 0, w, h, radius), {
    x,
    y: y + h,
    color: colour(fill),
    borderWidth: 0,
  });
}

/** The product's mark, `size` points wide, with its top left corner at (x, top). */
export function drawMark(page: PDFPage, x: number, top: number, size: number, fill: string): void {
  const scale = size / MARK_DRAWING_WIDTH;
  for (const shard of MARK_SHARDS) {
    page.drawSvgPath(shard, { x, y: top, scale, color: colour(fill), borderWidth: 0 });
  }
}

function stroke(
  page: PDFPage,
  path: string,
  x: number,
  top: number,
  width: number,
  ink: string,
): void {
  page.drawSvgPath(path, {
    x,
    y: top,
    borderColor: colour(ink),
    borderWidth: width,
    borderLineCap: LineCapStyle.Round,
  });
}

/** A rightward arrow with an open head in a square of `size`, top left corner at (x, top). */
export function drawArrow(page: PDFPage, x: number, top: number, size: number, ink: string): void {
  const s = size;
  stroke(page, `M 0 ${s / 2} L ${s} ${s / 2}`, x, top, 1.1, ink);
  stroke(
    page,
    `M ${s * 0.6} ${s * 0.15} L ${s} ${s / 2} L ${s * 0.6} ${s * 0.85}`,
    x,
    top,
    1.1,
    ink,
  );
}

/** A tick in a square of `size`, top left corner at (x, top). */
export function drawCheck(page: PDFPage, x: number, top: number, size: number, ink: string): void {
  const s = size;
  stroke(page, `M 0 ${s * 0.55} L ${s * 0.38} ${s * 0.9} L ${s} ${s * 0.1}`, x, top, 1.2, ink);
}

/** A stroked arc of a circle; angles in degrees, clockwise from the top. */
export function drawArc(
  page: PDFPage,
  centre: { x: number; y: number },
  radius: number,
  arc: { from: number; sweep: number },
  ink: { colour: string; width: number; opacity?: number },
): void {
  // Points are worked out with the y axis pointing down, as the path language has it.
  const point = (degrees: number): string => {
    const radians = (degrees * Math.PI) / 180;
    return `${radius * Math.sin(radians)} ${-radius * Math.cos(radians)}`;
  };
  const large = arc.sweep > 180 ? 1 : 0;
  const path = `M ${point(arc.from)} A ${radius} ${radius} 0 ${large} 1 ${point(arc.from + arc.sweep)}`;
  page.drawSvgPath(path, {
    x: centre.x,
    y: centre.y,
    borderColor: colour(ink.colour),
    borderWidth: ink.width,
    borderOpacity: ink.opacity ?? 1,
    borderLineCap: LineCapStyle.Round,
  });
}
