/**
 * Resolves once the splash no longer covers the page. A message raised during start, such as a
 * manuscript from the command line that could not be opened, would otherwise show and vanish
 * behind the splash.
 */
export function afterSplash(root: HTMLElement = document.documentElement): Promise<void> {
  if (!root.classList.contains('splashing')) return Promise.resolve();
  return new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      if (root.classList.contains('splashing')) return;
      observer.disconnect();
      resolve();
    });
    observer.observe(root, { attributes: true, attributeFilter: ['class'] });
  });
}
