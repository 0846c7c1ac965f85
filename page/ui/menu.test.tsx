import { afterEach, describe, expect, it, vi } from 'vitest';
import { Menu, type MenuEntry } from './menu';
import { click, mount, pressKey, pressMouse, unmountAll } from './test-support';

function entries(actions: { rename?: () => void; remove?: () => void } = {}): MenuEntry[] {
  return [
    { kind: 'label', label: 'Draft' },
    { label: 'Rename', icon: 'edit', kbd: 'F2', onSelect: actions.rename ?? (() => {}) },
    { label: 'Archive', disabled: true, onSelect: () => {} },
    { kind: 'sep' },
    { label: 'Delete', icon: 'trash', danger: true, onSelect: actions.remove ?? (() => {}) },
  ];
}

function trigger(view: HTMLElement): HTMLButtonElement {
  const button = view.querySelector<HTMLButtonElement>('button[aria-haspopup="menu"]');
  if (!button) throw new Error('no trigger');
  return button;
}

const panel = (view: HTMLElement) => view.querySelector('.menu');
const item = (view: HTMLElement, label: string) =>
  [...view.querySelectorAll<HTMLButtonElement>('.menu-item')].find((button) =>
    button.textContent?.startsWith(label),
  )!;

function openMenu(view: HTMLElement) {
  click(trigger(view));
  expect(panel(view)).not.toBeNull();
}

afterEach(() => {
  unmountAll();
  document.body.replaceChildren();
});

describe('Menu trigger', () => {
  it('names itself, announces a menu and toggles it', () => {
    const view = mount(<Menu label="Draft actions" entries={entries()} />);
    const button = trigger(view);
    expect(button.className).toBe('icon-btn');
    expect(button.title).toBe('Draft actions');
    expect(button.getAttribute('aria-label')).toBe('Draft actions');
    expect(button.getAttribute('aria-expanded')).toBe('false');
    click(button);
    expect(button.getAttribute('aria-expanded')).toBe('true');
    click(button);
    expect(panel(view)).toBeNull();
  });

  it('shows given content in place of the icon', () => {
    const view = mount(
      <Menu label="Language" className="btn ghost" entries={entries()}>
        English
      </Menu>,
    );
    expect(trigger(view).textContent).toBe('English');
    expect(trigger(view).className).toBe('btn ghost');
  });
});

describe('Menu entries', () => {
  it('draws headings, items with their key hints, separators, and marks the danger item', () => {
    const view = mount(<Menu label="Draft actions" entries={entries()} align="left" />);
    openMenu(view);
    expect(panel(view)?.className).toBe('menu align-left');
    const drawn = [...panel(view)!.children].map((child) => [child.className, child.textContent]);
    expect(drawn).toEqual([
      ['menu-label', 'Draft'],
      ['menu-item', 'RenameF2'],
      ['menu-item', 'Archive'],
      ['menu-sep', ''],
      ['menu-item danger', 'Delete'],
    ]);
  });

  it('closes before it runs the chosen action, so the action keeps the focus it moved', () => {
    const field = document.createElement('input');
    document.body.append(field);
    const rename = vi.fn(() => field.focus());
    const view = mount(<Menu label="Draft actions" entries={entries({ rename })} />);
    openMenu(view);
    click(item(view, 'Rename'));
    expect(rename).toHaveBeenCalledOnce();
    expect(panel(view)).toBeNull();
    expect(document.activeElement).toBe(field);
  });

  it('cannot choose a disabled item', () => {
    const view = mount(<Menu label="Draft actions" entries={entries()} />);
    openMenu(view);
    const archive = item(view, 'Archive');
    expect(archive.disabled).toBe(true);
    click(archive);
    expect(panel(view)).not.toBeNull();
  });
});

describe('Menu outside press', () => {
  it('closes on a press outside the trigger and the panel', () => {
    const outside = document.createElement('p');
    document.body.append(outside);
    const view = mount(<Menu label="Draft actions" entries={entries()} />);
    openMenu(view);
    pressMouse(panel(view)!);
    pressMouse(item(view, 'Delete'));
    expect(panel(view)).not.toBeNull();
    pressMouse(outside);
    expect(panel(view)).toBeNull();
  });

  it('closes on Escape and hands the focus back to the trigger', () => {
    const remove = vi.fn();
    const view = mount(<Menu label="Draft actions" entries={entries({ remove })} />);
    openMenu(view);
    pressKey('Escape');
    expect(panel(view)).toBeNull();
    expect(document.activeElement).toBe(trigger(view));
    expect(remove).not.toHaveBeenCalled();
  });
});

describe('Menu keys', () => {
  it('focuses the first enabled item and moves past disabled ones with the arrows', () => {
    const view = mount(<Menu label="Draft actions" entries={entries()} />);
    openMenu(view);
    expect(document.activeElement).toBe(item(view, 'Rename'));
    pressKey('ArrowDown');
    expect(document.activeElement).toBe(item(view, 'Delete'));
    pressKey('ArrowDown');
    expect(document.activeElement).toBe(item(view, 'Rename'));
    pressKey('ArrowUp');
    expect(document.activeElement).toBe(item(view, 'Delete'));
  });
});
