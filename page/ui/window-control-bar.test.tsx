import { afterEach, describe, expect, it, vi } from 'vitest';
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

const labels = { minimize: 'Minimise', maximize: 'Maximise', close: 'Close' };

afterEach(() => {
  unmountAll();
  host.mode = true;
});

describe('WindowControlBar', () => {
  it('draws nothing outside the host, where there is no window to act on', () => {
    host.mode = false;
    expect(mount(<WindowControlBar labels={labels} />).innerHTML).toBe('');
  });

  it('names each button, with the same text as its tooltip', () => {
    const buttons = [...mount(<WindowControlBar labels={labels} />).querySelectorAll('button')];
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

  it.each([
    [0, 'minimize'],
    [1, 'toggleMaximize'],
    [2, 'close'],
  ] as const)('button %i performs %s', (index, operation) => {
    const buttons = mount(<WindowControlBar labels={labels} />).querySelectorAll('button');
    click(buttons[index]!);
    expect(host[operation]).toHaveBeenCalledOnce();
  });
});
