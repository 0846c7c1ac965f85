export type Listener = () => void;

/** A value, or a function that derives the next value from the current one. */
export type StoreUpdate<T> = T | ((current: T) => T);

/**
 * An observable value. Values are treated as immutable: a change builds a new value, and a
 * value identical to the current one (by `Object.is`) notifies nobody.
 */
export interface Store<T> {
  get(): T;
  set(next: StoreUpdate<T>): void;
  subscribe(listener: Listener): () => void;
}

/**
 * Creates a store. It may hold any value except a function, because a function given to `set`
 * is always taken as an updater.
 */
export function createStore<T>(initial: T): Store<T> {
  let value = initial;
  // A Set keeps registration order and holds each function at most once.
  const listeners = new Set<Listener>();

  function set(next: StoreUpdate<T>): void {
    const nextValue = typeof next === 'function' ? (next as (current: T) => T)(value) : next;
    if (Object.is(nextValue, value)) return;
    value = nextValue;
    // Listeners registered or removed while we notify take effect from the next change on.
    for (const listener of [...listeners]) listener();
  }

  function subscribe(listener: Listener): () => void {
    listeners.add(listener);
    return () => {
      listeners.delete(listener);
    };
  }

  return { get: () => value, set, subscribe };
}
