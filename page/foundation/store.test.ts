// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { createStore } from './store';

describe('createStore', () => {
  it('replaces the value before it calls the listeners', () => {
    const store = createStore(1);
    const seen: number[] = [];
    store.subscribe(() => seen.push(store.get()));
    store.set(2);
    expect(store.get()).toBe(2);
    expect(seen).toEqual([2]);
  });

  it('passes the current value to an updater and stores its result', () => {
    const store = createStore({ count: 1 });
    store.set((current) => ({ count: current.count + 1 }));
    expect(store.get()).toEqual({ count: 2 });
  });

  it.each([
    ['the very same record', () => sameRecord],
    ['an updater returning the current value', () => (current: object) => current],
  ])('notifies nobody for %s', (_case, makeNext) => {
    const store = createStore<object>(sameRecord);
    const listener = vi.fn();
    store.subscribe(listener);
    store.set(makeNext());
    expect(listener).not.toHaveBeenCalled();
  });

  it.each([
    [NaN, NaN, false],
    [0, -0, true],
    ['a', 'a', false],
  ])('from %s to %s notifies: %s', (from, to, notifies) => {
    const store = createStore<unknown>(from);
    const listener = vi.fn();
    store.subscribe(listener);
    store.set(to);
    expect(listener).toHaveBeenCalledTimes(notifies ? 1 : 0);
  });

  it('notifies a record that is equal but not identical', () => {
    const store = createStore({ a: 1 });
    const listener = vi.fn();
    store.subscribe(listener);
    store.set({ a: 1 });
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it('calls listeners in registration order, each function once', () => {
    const store = createStore(0);
    const calls: string[] = [];
    const first = () => calls.push('first');
    const second = () => calls.push('second');
    store.subscribe(first);
    store.subscribe(second);
    store.subscribe(first);
    store.set(1);
    expect(calls).toEqual(['first', 'second']);
  });

  it('stops notifying a listener once it is removed', () => {
    const store = createStore(0);
    const kept = vi.fn();
    const removed = vi.fn();
    store.subscribe(kept);
    const unsubscribe = store.subscribe(removed);
    unsubscribe();
    store.set(1);
    expect(removed).not.toHaveBeenCalled();
    expect(kept).toHaveBeenCalledTimes(1);
  });

  it('lets a listener set another store, which notifies before the first set returns', () => {
    const source = createStore(0);
    const mirror = createStore(0);
    const mirrored: number[] = [];
    source.subscribe(() => mirror.set(source.get() * 10));
    mirror.subscribe(() => mirrored.push(mirror.get()));
    source.set(3);
    expect(mirrored).toEqual([30]);
  });
});

const sameRecord = { title: 'kept' };
