// Hands links meant for a new window (target "_blank", or Ctrl or Shift held) to the desktop's
// default handler, so the web view never leaves the page.
(() => {
  const handler = window.webkit.messageHandlers.inkharbor;
  const schemes = new Set(['http:', 'https:', 'mailto:', 'tel:']);
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.target instanceof Element ? event.target.closest('a[href], area[href]') : null;
    if (!link) return;
    const base = document.querySelector('base[target]');
    const target = link.getAttribute('target') || (base ? base.getAttribute('target') : '') || '';
    if (target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let address;
    try {
      address = new URL(link.getAttribute('href'), document.baseURI);
    } catch {
      return;
    }
    if (!schemes.has(address.protocol)) return;
    event.preventDefault();
    handler.postMessage(JSON.stringify({ kind: 'window', name: 'open_external', args: address.href }));
  });
})();
