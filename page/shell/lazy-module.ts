import type { ComponentType } from 'preact';
import { useEffect, useState } from 'preact/hooks';

/** A view module that is fetched the first time it is needed, and kept from then on. */
export interface LazyView<P> {
  /** Starts loading (once); resolves to the view, or to null when the module failed to load. */
  load(): Promise<ComponentType<P> | null>;
  /** The view when it has arrived, else null. */
  loaded(): ComponentType<P> | null;
}

/** The module shape of every screen and dialog the shell mounts: the view as default export. */
export interface ViewModule<P> {
  default: ComponentType<P>;
}

export function lazyView<P>(importModule: () => Promise<ViewModule<P>>): LazyView<P> {
  let view: ComponentType<P> | null = null;
  let loading: Promise<ComponentType<P> | null> | null = null;
  return {
    load() {
      loading ??= importModule().then(
        (module) => (view = module.default),
        (failure: unknown) => {
          // The place of the view keeps its loading state; nothing else is affected.
          console.error('A screen could not be loaded', failure);
          return null;
        },
      );
      return loading;
    },
    loaded: () => view,
  };
}

/** A view that has always been there, for modules bundled with the page itself. */
export function readyView<P>(module: ViewModule<P>): LazyView<P> {
  const view = module.default;
  return { load: async () => view, loaded: () => view };
}

/** The view of a lazy module, loading it on first use; null until it has arrived. */
export function useLazyView<P>(lazy: LazyView<P>): ComponentType<P> | null {
  const [, setArrived] = useState<ComponentType<P> | null>(null);
  const view = lazy.loaded();
  useEffect(() => {
    if (view) return;
    let current = true;
    void lazy.load().then((arrived) => {
      if (current && arrived) setArrived(() => arrived);
    });
    return () => {
      current = false;
    };
  }, [lazy, view]);
  return view;
}
