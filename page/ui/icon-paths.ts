/** A full circle as path data, so every icon is one path with the same stroke rules. */
function ring(cx: number, cy: number, r: number): string {
  return `M${cx - r} ${cy}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0`;
}

/** A rectangle with rounded corners as path data. */
function box(x: number, y: number, width: number, height: number, r = 1): string {
  const w = width - 2 * r;
  const h = height - 2 * r;
  return (
    `M${x + r} ${y}h${w}a${r} ${r} 0 0 1 ${r} ${r}v${h}a${r} ${r} 0 0 1 ${-r} ${r}` +
    `h${-w}a${r} ${r} 0 0 1 ${-r} ${-r}v${-h}a${r} ${r} 0 0 1 ${r} ${-r}z`
  );
}

/** A page with its top right corner folded, from (x, 3) down to y = 21. */
function page(x: number, right: number): string {
  return `M${x + 1} 3h${right - x - 6}l5 5v12a1 1 0 0 1-1 1H${x + 1}a1 1 0 0 1-1-1V4a1 1 0 0 1 1-1zM${right - 5} 3v5h5`;
}

const dot = (cx: number, cy: number) => ring(cx, cy, 1.1);

/**
 * The line drawings of the icon set on a 24 × 24 grid. They are stroked, never filled, so one
 * stroke width and the current text colour style them all.
 */
export const iconPaths = {
  home: 'M4 10.5 12 4l8 6.5V19a1 1 0 0 1-1 1h-4.5v-6h-5v6H5a1 1 0 0 1-1-1z',
  drafts:
    'M9.5 2.5h6l4.5 4.5v10a1 1 0 0 1-1 1h-9.5a1 1 0 0 1-1-1V3.5a1 1 0 0 1 1-1zM15.5 2.5V7H20' +
    'M5 6.5v13a1.5 1.5 0 0 0 1.5 1.5H15',
  layers: 'M12 3.5 3 8.5l9 5 9-5zM3 12.5l9 5 9-5M3 16.5l9 5 9-5',
  settings: `M4 7h9M17 7h3M4 17h3M11 17h9${ring(15, 7, 2)}${ring(9, 17, 2)}`,
  info: `${ring(12, 12, 9)}M12 11v5.5M12 7.8v.1`,
  lock: `${box(5, 11, 14, 9.5, 1.5)}M8 11V8a4 4 0 0 1 8 0v3`,
  sun:
    `${ring(12, 12, 4)}M12 2.5v2M12 19.5v2M2.5 12h2M19.5 12h2M5.3 5.3l1.4 1.4M17.3 17.3l1.4 1.4` +
    'M5.3 18.7l1.4-1.4M17.3 6.7l1.4-1.4',
  moon: 'M20 14.5A8 8 0 1 1 9.5 4a6.5 6.5 0 0 0 10.5 10.5z',
  monitor: `${box(3, 4.5, 18, 12, 1.5)}M8.5 20.5h7M12 16.5v4`,
  sparkle: 'M12 3q1 8 9 9-8 1-9 9-1-8-9-9 8-1 9-9zM19 2.5v3.5M17.25 4.25h3.5',
  flame:
    'M12 21c-3.9 0-7-2.7-7-6.5 0-3.5 2.6-5.4 4-8.5.4 2 1.4 3.2 2.5 3.5.1-3 1.5-5.3 3.5-6.5' +
    '-.3 3 1 4.8 2.5 6.6 1.1 1.4 1.5 2.9 1.5 4.9 0 3.8-3.1 6.5-7 6.5z',
  feather: 'M20 4C12 4 7.5 8.5 7.5 16.5 15.5 16.5 20 12 20 4zM4 20 14 10M7.5 16.5h6',
  envelope: `${box(3, 5.5, 18, 13, 1.5)}M3.5 7l8.5 6 8.5-6`,
  chart: 'M4 20h16M7 20v-6M12 20V8M17 20v-9',
  award: `${ring(12, 9, 5.5)}M9 13.8 7.5 21l4.5-2.5 4.5 2.5-1.5-7.2`,
  essay: `${page(6, 19)}M9 12.5h6M9 16h6M9 9h2`,
  check: 'M5 12.5l4.5 4.5L19 7.5',
  checkCircle: `${ring(12, 12, 9)}M8 12.5l2.7 2.7L16 9.9`,
  alert:
    'M10.3 4.9 2.8 18a2 2 0 0 0 1.7 3h15a2 2 0 0 0 1.7-3L13.7 4.9a2 2 0 0 0-3.4 0z' +
    'M12 9.5v4.5M12 17.3v.1',
  alertCircle: `${ring(12, 12, 9)}M12 7.5v5.5M12 16.3v.1`,
  arrowLeft: 'M19 12H5M11 6l-6 6 6 6',
  arrowRight: 'M5 12h14M13 6l6 6-6 6',
  arrowUpRight: 'M7 17 17 7M8 7h9v9',
  clock: `${ring(12, 12, 9)}M12 7v5l3.5 2`,
  pdf: `${page(6, 19)}M3.5 12.5h9v5.5h-9z`,
  file: page(6, 19),
  code: 'M8.5 7 3.5 12l5 5M15.5 7l5 5-5 5M13.5 5l-3 14',
  type: 'M5 7.5V5h14v2.5M12 5v14M9 19h6',
  shuffle:
    'M3 7h3.5c4.5 0 6.5 10 11 10H21M3 17h3.5c1.6 0 2.8-1.2 3.9-2.8M13.6 9.8C14.7 8.2 15.9 7 17.5 7' +
    'H21M18 4l3 3-3 3M18 14l3 3-3 3',
  edit: 'M4 20h4L19 9a2.8 2.8 0 0 0-4-4L4 16zM13.5 6.5l4 4',
  trash:
    'M4 7h16M9 7V4.5a1 1 0 0 1 1-1h4a1 1 0 0 1 1 1V7M6.5 7l.9 12.1a1 1 0 0 0 1 .9h7.2' +
    'a1 1 0 0 0 1-.9L17.5 7M10 11v5.5M14 11v5.5',
  copy: `${box(8, 8, 12, 12, 1.5)}M16 8V5a1 1 0 0 0-1-1H5a1 1 0 0 0-1 1v10a1 1 0 0 0 1 1h3`,
  folder: 'M3 7a1 1 0 0 1 1-1h5l2 2.5h9a1 1 0 0 1 1 1V18a1 1 0 0 1-1 1H4a1 1 0 0 1-1-1z',
  save: 'M5 4h11l4 4v11a1 1 0 0 1-1 1H5a1 1 0 0 1-1-1V5a1 1 0 0 1 1-1zM8 4v5h7V4M7.5 20v-6h9v6',
  download: 'M12 4v11M7 10.5l5 5 5-5M5 20h14',
  share: 'M12 15V4M7.5 8.5 12 4l4.5 4.5M5 13v6a1 1 0 0 0 1 1h12a1 1 0 0 0 1-1v-6',
  plus: 'M12 5v14M5 12h14',
  close: 'M6 6l12 12M18 6 6 18',
  minimize: 'M6 12h12',
  maximize: box(6, 6, 12, 12, 1.5),
  expand: 'M14 4h6v6M20 4l-7 7M10 20H4v-6M4 20l7-7',
  menu: 'M4 7h16M4 12h16M4 17h16',
  more: `${ring(6, 12, 1.2)}${ring(12, 12, 1.2)}${ring(18, 12, 1.2)}`,
  chevronDown: 'M6 9l6 6 6-6',
  chevronRight: 'M9 6l6 6-6 6',
  chevronLeft: 'M15 6l-6 6 6 6',
  search: `${ring(11, 11, 6.5)}M16 16l4.5 4.5`,
  focus:
    'M4 9V5a1 1 0 0 1 1-1h4M15 4h4a1 1 0 0 1 1 1v4M20 15v4a1 1 0 0 1-1 1h-4M9 20H5a1 1 0 0 1-1-1v-4' +
    ring(12, 12, 2.5),
  outline: 'M4 5.5h10M8 10h12M8 14.5h12M4 19h10',
  panel: `${box(4, 4, 16, 16, 1.5)}M15 4v16`,
  panelLeft: `${box(4, 4, 16, 16, 1.5)}M9 4v16`,
  play: 'M8 5.5v13a.6.6 0 0 0 .9.5l10.2-6.5a.6.6 0 0 0 0-1L8.9 5a.6.6 0 0 0-.9.5z',
  pause: 'M8 5v14M16 5v14',
  reset: 'M4.5 12a7.5 7.5 0 1 0 2.2-5.3L4.5 9M4.5 4.5V9H9',
  undo: 'M9 6 4.5 10.5 9 15M5 10.5h9a5 5 0 0 1 0 10h-2',
  redo: 'M15 6l4.5 4.5L15 15M19 10.5h-9a5 5 0 0 0 0 10h2',
  bold: 'M7 5h6a3.5 3.5 0 0 1 0 7H7zM7 12h7a3.5 3.5 0 0 1 0 7H7z',
  italic: 'M10 5h8M6 19h8M14.5 5l-5 14',
  underline: 'M7 4.5v6a5 5 0 0 0 10 0v-6M5.5 20h13',
  strike:
    'M5 12h14M16.5 7.5c-.6-1.8-2.4-3-4.6-3-2.6 0-4.4 1.4-4.4 3.3 0 1.3.7 2.3 2.1 2.9' +
    'M7.5 16.5c.6 1.9 2.4 3 4.7 3 2.7 0 4.5-1.4 4.5-3.4 0-.9-.3-1.6-.9-2.2',
  list: `M9 6h11M9 12h11M9 18h11${dot(4.5, 6)}${dot(4.5, 12)}${dot(4.5, 18)}`,
  orderedList:
    'M10 6h10M10 12h10M10 18h10M4 5l1.5-1v5M4 9h3M4 15.5a1.5 1.5 0 0 1 3 0c0 1.5-3 2-3 3.5h3',
  quote: 'M5 17c2.5-1 4-3 4-6V7H5v4h4M15 17c2.5-1 4-3 4-6V7h-4v4h4',
  link: 'M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1',
  alignLeft: 'M4 6h16M4 10.5h10M4 15h16M4 19.5h10',
  alignCenter: 'M4 6h16M7 10.5h10M4 15h16M7 19.5h10',
  target: `${ring(12, 12, 9)}${ring(12, 12, 5)}${ring(12, 12, 1.2)}`,
  bookOpen:
    'M12 6.5C10 5 7.5 4.5 4 4.5v13c3.5 0 6 .5 8 2 2-1.5 4.5-2 8-2v-13c-3.5 0-6 .5-8 2zM12 6.5v13',
  history: 'M3.5 12a8.5 8.5 0 1 0 2.5-6L3.5 8.5M3.5 4v4.5H8M12 8v4l3 2',
  wand: 'M4 20 15 9M13.5 7.5l3 3M18 2.5v4M16 4.5h4M20 10v3M18.5 11.5h3M9 3v3M7.5 4.5h3',
} satisfies Record<string, string>;

export type IconName = keyof typeof iconPaths;

export const iconNames = Object.keys(iconPaths) as IconName[];

/** What a name outside the set draws: an empty square, so a typo shows up without breaking. */
export const missingIconPath = box(4, 4, 16, 16, 2);

export function isIconName(name: string): name is IconName {
  return Object.hasOwn(iconPaths, name);
}
