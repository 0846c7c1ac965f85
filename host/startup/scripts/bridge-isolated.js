// Runs in the host's isolated world, invisible to the page's own scripts and to any other
// origin: carries the page's calls to the host and brings the answers back.
(() => {
  const handler = window.webkit.messageHandlers.inkharbor;
  const reply = (id, ok, value) => {
    const detail = JSON.stringify({ id, ok, value });
    document.dispatchEvent(new CustomEvent('inkharbor:reply', { detail }));
  };
  document.addEventListener('inkharbor:call', (event) => {
    let call;
    try {
      call = JSON.parse(event.detail);
    } catch {
      return;
    }
    if (typeof call !== 'object' || call === null) return;
    const message = JSON.stringify({ kind: call.kind, name: call.name, args: call.args });
    handler.postMessage(message).then(
      (value) => reply(call.id, true, value),
      (error) => reply(call.id, false, error && 'message' in error ? error.message : String(error)),
    );
  });
})();
