import { useLayoutEffect, useReducer, useRef } from 'preact/hooks';
import type { Store } from './store';

function whole<T>(value: T): T {
  return value;
}

function countUp(count: number): number {
  return count + 1;
}

/**
 * Binds a view to a store. The view reads `selector(value)` (the whole value without a selector)
 * and is redrawn only when a change yields a result that is not identical to the last one. The
 * selector must return something that stays identical while the store is unchanged.
 */
export function useStore<T>(store: Store<T>): T;
export function useStore<T, S>(store: Store<T>, selector: (value: T) => S): S;
export function useStore<T, S>(store: Store<T>, selector?: (value: T) => S): S | T {
  const select: (value: T) => S | T = selector ?? whole;
  const selected = select(store.get());
  const [, redraw] = useReducer(countUp, 0);

  // The listener reads the selector and the value drawn last through this ref, so a new
  // selector function on every render does not force a new subscription.
  const drawn = useRef({ select, selected });
  drawn.current = { select, selected };

  useLayoutEffect(() => {
    const compare = () => {
      const { select: latestSelect, selected: lastDrawn } = drawn.current;
      if (!Object.is(latestSelect(store.get()), lastDrawn)) redraw(undefined);
    };
    const unsubscribe = store.subscribe(compare);
    // A change between the render and this subscription would otherwise go unseen.
    compare();
    return unsubscribe;
  }, [store]);

  return selected;
}
