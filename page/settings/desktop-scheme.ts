const darkQuery = '(prefers-color-scheme: dark)';

function darkSchemeQuery(): MediaQueryList | null {
  try {
    return window.matchMedia(darkQuery);
  } catch {
    return null;
  }
}

/** Whether the desktop asks for a dark colour scheme. */
export function desktopPrefersDark(): boolean {
  return darkSchemeQuery()?.matches === true;
}

/** Calls `listener` whenever the desktop's colour-scheme preference changes; returns a remover. */
export function onDesktopSchemeChange(listener: () => void): () => void {
  const query = darkSchemeQuery();
  if (!query) return () => {};
  query.addEventListener('change', listener);
  return () => query.removeEventListener('change', listener);
}
