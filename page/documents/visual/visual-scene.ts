import type { Scene } from './scene';
import { barScene } from './scene-bar';
import { lineScene } from './scene-line';
import { mapsScene } from './scene-maps';
import { pieScene } from './scene-pie';
import { processScene } from './scene-process';
import { tableScene } from './scene-table';
import type { Visual } from './visual-record';

/** The figure of a visual as plain shapes, for the screen and the PDF alike. */
export function visualScene(visual: Visual): Scene {
  switch (visual.kind) {
    case 'bar':
      return barScene(visual);
    case 'line':
      return lineScene(visual);
    case 'pie':
      return pieScene(visual);
    case 'table':
      return tableScene(visual);
    case 'process':
      return processScene(visual);
    case 'maps':
      return mapsScene(visual);
  }
}
