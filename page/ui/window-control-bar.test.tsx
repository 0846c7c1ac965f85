import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { catalogStore, type Catalog } from '../i18n';
import { click, mount, unmountAll } from './test-support';
import { WindowControlBar } from './window-control-bar';

const host = vi.hoisted(() => ({
  mode: true,
  minimize: vi.fn(async () => {}),
  toggleMaximize: vi.fn(async () => {}),
  close: vi.fn(async () => {}),
}));

vi.mock('../foundation/host-bridge', () => ({
  get isHostMode() {
    return host.mode;
  },
}));

vi.mock('../foundation/window-controls', () => ({
  windowControls: {
    minimize: host.minimize,
    toggleMaximize: host.toggleMaximize,
    close: host.close,
  },
}));

// Only the window texts are read, so a catalog with just that section stands in for a whole one.
const windowTexts = { minimize: 'Minimise', maximize: 'Maximise', close: 'Close' };

beforeAll(() => {
  catalogStore.set({ lang: 'en', m: { window: windowTexts } as unknown as Catalog });
});

afterEach(() => {
  unmountAll();
  host.mode = true;
});

describe('WindowControlBar', () => {
  it('draws nothing outside the host, where there is no window to act on', () => {
    host.mode = false;
    expect(mount(<WindowControlBar />).innerHTML).toBe('');
  });

  it('names each button from the catalog, with the same text as its tooltip', () => {
    const buttons = [...mount(<WindowControlBar />).querySelectorAll('button')];
    expect(
      buttons.map((button) => [
        button.getAttribute('aria-label'),
        button.title,
        button.querySelector('svg')?.getAttribute('width'),
      ]),
    ).toEqual([
      ['Minimise', 'Minimise', '16'],
      ['Maximise', 'Maximise', '14'],
      ['Close', 'Close', '16'],
    ]);
  });

  it('takes other names when given', () => {
    const names = { minimize: 'Min', maximize: 'Max', close: 'Shut' };
    const view = mount(<WindowControlBar labels={names} />);
    expect([...view.querySelectorAll('button')].map((button) => button.title)).toEqual([
      'Min',
      'Max',
      'Shut',
    ]);
  });

  it.each([
    [0, 'minimize'],
    [1, 'toggleMaximize'],
    [2, 'close'],
  ] as const)('button %i performs %s', (index, operation) => {
    const buttons = mount(<WindowControlBar />).querySelectorAll('button');
    click(buttons[index]!);
    expect(host[operation]).toHaveBeenCalledOnce();
  });
});
