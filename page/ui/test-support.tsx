import { render, type ComponentChild } from 'preact';
import { act } from 'preact/test-utils';

const containers: HTMLElement[] = [];

/** Renders a view into a fresh container in the body; `unmountAll` clears every one. */
export function mount(view: ComponentChild): HTMLElement {
  const container = document.createElement('div');
  document.body.append(container);
  containers.push(container);
  act(() => render(view, container));
  return container;
}

/** Renders a new view into an existing container, as a parent's state change would. */
export function remount(container: HTMLElement, view: ComponentChild): void {
  act(() => render(view, container));
}

export function unmountAll(): void {
  for (const container of containers.splice(0)) {
    act(() => render(null, container));
    container.remove();
  }
}

/** Presses a key on the focused element (or the body) and returns the event for inspection. */
export function pressKey(key: string, init: KeyboardEventInit = {}): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...init });
  const target = document.activeElement ?? document.body;
  act(() => {
    target.dispatchEvent(event);
  });
  return event;
}

/** A primary mouse press on an element. */
export function pressMouse(target: Element): void {
  act(() => {
    target.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, cancelable: true }));
  });
}

export function click(target: Element): void {
  act(() => {
    (target as HTMLElement).click();
  });
}
