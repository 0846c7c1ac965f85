import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { setLanguage } from '../i18n/set-language';
import { toasts } from '../ui/toast-store';
import { libraryDocumentCount } from './library-hooks';
import { closedOverlays, overlays } from './overlays';
import { RootView } from './root-view';
import { navigate, route } from './route';

let container: HTMLElement;

beforeAll(async () => {
  await setLanguage('en');
});

beforeEach(() => {
  container = document.createElement('div');
  document.body.append(container);
  navigate({ screen: 'home' });
  overlays.set(closedOverlays);
  libraryDocumentCount.set(0);
  toasts.set([]);
  act(() => render(<RootView />, container));
});

afterEach(() => {
  act(() => render(null, container));
  container.remove();
});

const nextTurn = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

function press(key: string, modifiers: KeyboardEventInit = {}, target: EventTarget = window) {
  const event = new KeyboardEvent('keydown', {
    key,
    bubbles: true,
    cancelable: true,
    ...modifiers,
  });
  act(() => void target.dispatchEvent(event));
  return event;
}

function palette() {
  return document.querySelector<HTMLElement>('.dialog.palette');
}

function paletteInput() {
  return document.querySelector<HTMLInputElement>('.palette-input')!;
}

function typeQuery(text: string) {
  const input = paletteInput();
  input.value = text;
  act(() => void input.dispatchEvent(new Event('input', { bubbles: true })));
}

function shownEntries() {
  return [...document.querySelectorAll('.palette-entry')].map((entry) => [
    entry.textContent,
    entry.getAttribute('aria-selected'),
  ]);
}

describe('the global shortcuts', () => {
  it('toggles the palette with Ctrl+K and keeps the key from the page', () => {
    const opening = press('k', { ctrlKey: true });
    expect(opening.defaultPrevented).toBe(true);
    expect(palette()).not.toBeNull();
    expect(document.activeElement).toBe(paletteInput());
    press('k', { ctrlKey: true }, paletteInput());
    expect(palette()).toBeNull();
  });

  it('opens the setup dialog with an empty seed on Ctrl+N, even over another dialog', () => {
    overlays.set({ ...closedOverlays, exportDoc: { docId: 'd1' } });
    press('n', { ctrlKey: true });
    expect(overlays.get()).toEqual({ ...closedOverlays, exportDoc: { docId: 'd1' }, setup: {} });
  });

  it('does nothing on Ctrl+Shift+N', () => {
    const event = press('N', { ctrlKey: true, shiftKey: true });
    expect(overlays.get()).toBe(closedOverlays);
    expect(event.defaultPrevented).toBe(false);
  });
});

describe('the command palette', () => {
  beforeEach(() => press('k', { ctrlKey: true }));

  it('leaves the three "Go" entries for "go", the first one active', () => {
    typeQuery('go');
    expect(shownEntries()).toEqual([
      ['Go to drafts', 'true'],
      ['Go home', 'false'],
      ['Go to my mistakes', 'false'],
    ]);
  });

  it('moves the active entry with the arrows and stops at both ends', () => {
    typeQuery('go');
    press('ArrowUp', {}, paletteInput());
    expect(shownEntries()[0][1]).toBe('true');
    const down = press('ArrowDown', {}, paletteInput());
    expect(down.defaultPrevented).toBe(true);
    press('ArrowDown', {}, paletteInput());
    press('ArrowDown', {}, paletteInput());
    expect(shownEntries()[2][1]).toBe('true');
  });

  it('puts the active entry back at the top when the query changes', () => {
    press('ArrowDown', {}, paletteInput());
    typeQuery('o');
    expect(shownEntries()[0][1]).toBe('true');
  });

  it('closes first and runs the entry on the next turn', async () => {
    typeQuery('go');
    press('ArrowDown', {}, paletteInput());
    navigate({ screen: 'about' });
    press('Enter', {}, paletteInput());
    expect(overlays.get().commands).toBe(false);
    expect(route.get().screen).toBe('about');
    await act(nextTurn);
    expect(route.get()).toEqual({ screen: 'home' });
  });

  it('says so when nothing matches, and Enter then does nothing', async () => {
    typeQuery('zzz');
    expect(palette()?.textContent).toContain('No command found');
    press('Enter', {}, paletteInput());
    await act(nextTurn);
    expect(overlays.get().commands).toBe(true);
  });

  it('closes on Escape', () => {
    press('Escape', {}, paletteInput());
    expect(palette()).toBeNull();
  });
});

describe('the sidebar', () => {
  function draftsItem() {
    return [...container.querySelectorAll('.nav-item')].find((item) =>
      item.textContent?.startsWith('Drafts'),
    );
  }

  it('shows no count for an empty library and the number otherwise', () => {
    expect(draftsItem()?.textContent).toBe('Drafts');
    act(() => libraryDocumentCount.set(1234));
    expect(draftsItem()?.textContent).toBe('Drafts1,234');
  });

  it('navigates to the chosen screen and marks it as the current page', () => {
    navigate({ screen: 'editor', docId: 'gone' });
    act(() => (draftsItem() as HTMLElement).click());
    expect(route.get()).toEqual({ screen: 'drafts' });
    expect(draftsItem()?.getAttribute('aria-current')).toBe('page');
  });

  it('keeps the sidebar with an empty main area for a screen nobody provides', () => {
    act(() => navigate({ screen: 'nowhere' }));
    expect(container.querySelector('.sidebar')).not.toBeNull();
    expect(container.querySelector('.main-scroll')?.childElementCount).toBe(0);
  });

  it('shows the loading view while the settings screen arrives, then the screen', async () => {
    act(() => navigate({ screen: 'settings' }));
    expect(container.querySelector('.main-scroll .loading-view[aria-busy="true"]')).not.toBeNull();
    await act(async () => {
      await new Promise((resolve) => setTimeout(resolve, 200));
    });
    await expect.poll(() => container.querySelector('h1')?.textContent).toBe('Settings');
  });
});

describe('moving between screens', () => {
  it('starts each screen at the top of its own scroll area', () => {
    const scrollArea = () => container.querySelector<HTMLElement>('.main-scroll')!;
    scrollArea().scrollTop = 300;
    const first = scrollArea();
    act(() => navigate({ screen: 'about' }));
    expect(scrollArea()).not.toBe(first);
    expect(scrollArea().scrollTop).toBe(0);
  });
});
