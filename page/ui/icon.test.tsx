import { afterEach, describe, expect, it } from 'vitest';
import { Icon } from './icon';
import { iconNames, iconPaths, missingIconPath } from './icon-paths';
import { mount, unmountAll } from './test-support';

// The names screens ask for; a name dropped or misspelt in the set would draw the empty square.
const EXPECTED_NAMES = [
  'home',
  'drafts',
  'layers',
  'settings',
  'info',
  'lock',
  'sun',
  'moon',
  'monitor',
  'sparkle',
  'flame',
  'feather',
  'envelope',
  'chart',
  'award',
  'essay',
  'expand',
  'check',
  'checkCircle',
  'alert',
  'alertCircle',
  'arrowLeft',
  'arrowRight',
  'arrowUpRight',
  'clock',
  'pdf',
  'file',
  'code',
  'type',
  'shuffle',
  'edit',
  'trash',
  'copy',
  'folder',
  'save',
  'download',
  'share',
  'plus',
  'close',
  'minimize',
  'maximize',
  'menu',
  'more',
  'chevronDown',
  'chevronRight',
  'chevronLeft',
  'search',
  'focus',
  'outline',
  'panel',
  'panelLeft',
  'play',
  'pause',
  'reset',
  'undo',
  'redo',
  'bold',
  'italic',
  'underline',
  'strike',
  'list',
  'orderedList',
  'quote',
  'link',
  'alignLeft',
  'alignCenter',
  'target',
  'bookOpen',
  'history',
  'wand',
];

const drawing = (view: HTMLElement) => view.querySelector('path')?.getAttribute('d');

afterEach(unmountAll);

describe('the icon set', () => {
  it('holds exactly the expected names', () => {
    expect([...iconNames].sort()).toEqual([...EXPECTED_NAMES].sort());
  });

  it('draws every icon differently, and none as the empty square', () => {
    const drawings = Object.values(iconPaths);
    expect(new Set(drawings).size).toBe(drawings.length);
    expect(drawings).not.toContain(missingIconPath);
  });
});

describe('Icon', () => {
  it('draws the named icon with line-only defaults, hidden and unfocusable', () => {
    const view = mount(<Icon name="home" class="nav-icon" data-testid="icon" />);
    const svg = view.querySelector('svg')!;
    expect(drawing(view)).toBe(iconPaths.home);
    expect(Object.fromEntries([...svg.attributes].map((a) => [a.name, a.value]))).toEqual({
      class: 'icon nav-icon',
      'data-testid': 'icon',
      width: '18',
      height: '18',
      viewBox: '0 0 24 24',
      fill: 'none',
      stroke: 'currentColor',
      'stroke-width': '1.7',
      'stroke-linecap': 'round',
      'stroke-linejoin': 'round',
      'aria-hidden': 'true',
      focusable: 'false',
    });
  });

  it('takes its size and line width from its properties', () => {
    const svg = mount(<Icon name="plus" size={15} stroke={2} />).querySelector('svg')!;
    expect([svg.getAttribute('width'), svg.getAttribute('stroke-width')]).toEqual(['15', '2']);
  });

  it.each(['nothing', 'toString', ''])(
    'draws an empty square for the unknown name "%s"',
    (name) => {
      expect(drawing(mount(<Icon name={name} />))).toBe(missingIconPath);
    },
  );
});
