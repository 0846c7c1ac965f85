import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { createStore, type Store } from './store';
import { useStore } from './use-store';

interface Draft {
  title: string;
  words: number;
}

let container: HTMLElement;

beforeEach(() => {
  container = document.createElement('div');
  document.body.append(container);
});

afterEach(() => {
  act(() => render(null, container));
  container.remove();
});

/** Renders a view of the store's title and returns a counter of its renders. */
function mountTitleView(store: Store<Draft>) {
  const renders = { count: 0 };
  function TitleView() {
    renders.count += 1;
    return <span>{useStore(store, (draft) => draft.title)}</span>;
  }
  act(() => render(<TitleView />, container));
  return renders;
}

describe('useStore', () => {
  it('shows the whole value when no selector is given and follows changes', () => {
    const store = createStore('first');
    function WholeView() {
      return <span>{useStore(store)}</span>;
    }
    act(() => render(<WholeView />, container));
    act(() => store.set('second'));
    expect(container.textContent).toBe('second');
  });

  it('redraws when the selected value changes', () => {
    const store = createStore<Draft>({ title: 'Essay', words: 0 });
    const renders = mountTitleView(store);
    act(() => store.set((draft) => ({ ...draft, title: 'Letter' })));
    expect(container.textContent).toBe('Letter');
    expect(renders.count).toBe(2);
  });

  it('does not redraw when a change leaves the selected value identical', () => {
    const store = createStore<Draft>({ title: 'Essay', words: 0 });
    const renders = mountTitleView(store);
    act(() => store.set((draft) => ({ ...draft, words: 120 })));
    expect(renders.count).toBe(1);
  });

  it('unsubscribes when the view goes away', () => {
    const store = createStore<Draft>({ title: 'Essay', words: 0 });
    const renders = mountTitleView(store);
    act(() => render(null, container));
    act(() => store.set({ title: 'After', words: 0 }));
    expect(renders.count).toBe(1);
    expect(container.textContent).toBe('');
  });

  it('sees a change made between the render and its subscription', () => {
    const store = createStore<Draft>({ title: 'Before', words: 0 });
    function EagerView() {
      const title = useStore(store, (draft) => draft.title);
      // Changing the store during the first render simulates a change that lands before the
      // view had the chance to subscribe.
      if (title === 'Before') store.set({ title: 'During', words: 0 });
      return <span>{title}</span>;
    }
    act(() => render(<EagerView />, container));
    expect(container.textContent).toBe('During');
  });
});
