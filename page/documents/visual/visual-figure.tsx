import { useMemo } from 'preact/hooks';
import type { Ink, Shape } from './scene';
import { visualScene } from './visual-scene';
import type { Visual } from './visual-record';

// Each role is a style variable of the figure (visual.css), so the figure follows the theme.
const paint = (ink: Ink | undefined): string => (ink ? `var(--viz-${ink})` : 'none');

function strokeStyle(shape: { stroke?: Ink; width?: number; dash?: boolean }) {
  if (!shape.stroke) return {};
  return {
    stroke: paint(shape.stroke),
    strokeWidth: shape.width ?? 1,
    ...(shape.dash ? { strokeDasharray: '5 4' } : {}),
  };
}

function ShapeView({ shape }: { shape: Shape }) {
  switch (shape.kind) {
    case 'rect':
      return (
        <rect
          x={shape.x}
          y={shape.y}
          width={shape.w}
          height={shape.h}
          rx={shape.radius ?? 0}
          style={{ fill: paint(shape.fill), ...strokeStyle(shape) }}
        />
      );
    case 'line':
      return (
        <line
          x1={shape.x1}
          y1={shape.y1}
          x2={shape.x2}
          y2={shape.y2}
          style={{ strokeLinecap: 'round', ...strokeStyle(shape) }}
        />
      );
    case 'path':
      return (
        <path
          d={shape.d}
          style={{ fill: paint(shape.fill), strokeLinejoin: 'round', ...strokeStyle(shape) }}
        />
      );
    case 'circle':
      return (
        <circle
          cx={shape.cx}
          cy={shape.cy}
          r={shape.r}
          style={{ fill: paint(shape.fill), ...strokeStyle(shape) }}
        />
      );
    case 'text':
      return (
        <text
          x={shape.x}
          y={shape.y}
          text-anchor={shape.anchor}
          style={{
            fill: paint(shape.fill),
            fontSize: `${shape.size}px`,
            fontWeight: shape.bold ? 600 : 400,
          }}
        >
          {shape.text}
        </text>
      );
  }
}

/**
 * A visual drawn as SVG at the width of its container. To assistive technology it is one
 * image named by its title; its figures are read from the text alternative beside it.
 */
export function VisualFigure({ visual, label }: { visual: Visual; label: string }) {
  const scene = useMemo(() => visualScene(visual), [visual]);
  return (
    <svg
      class="visual-figure"
      viewBox={`0 0 ${scene.width} ${scene.height}`}
      role="img"
      aria-label={label}
    >
      {scene.shapes.map((shape, index) => (
        <ShapeView key={index} shape={shape} />
      ))}
    </svg>
  );
}
