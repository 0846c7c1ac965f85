import { vi } from 'vitest';

/**
 * A desktop for tests whose colour scheme can be switched: stubs `matchMedia` so that the dark
 * scheme query follows `dark` and its change listeners hear `switchTo`.
 */
export function fakeDesktop(initiallyDark = false) {
  let dark = initiallyDark;
  const listeners = new Set<() => void>();
  const darkQuery = {
    get matches() {
      return dark;
    },
    addEventListener: (_type: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_type: string, listener: () => void) => listeners.delete(listener),
  };
  vi.stubGlobal('matchMedia', (query: string) =>
    query === '(prefers-color-scheme: dark)' ? darkQuery : { matches: false },
  );
  return {
    switchTo(next: 'dark' | 'light') {
      dark = next === 'dark';
      for (const listener of [...listeners]) listener();
    },
  };
}
