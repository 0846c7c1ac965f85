// Runs in the host's isolated world, invisible to the page's own scripts and to any other
// origin: carries the page's calls to the host and brings the answers back.
(() => {
  const handler = window.webkit.messageHandlers.inkharbor;
  const reply = (id, ok, value) => {
    const detail = JSON.stringify({ id, ok, value });
    document.dispatchEvent(new CustomEvent('inkharbor:reply', { detail }));
  };
  document.addEventListener('inkharbor:call', (event) => {
    // The page's bridge writes the call's id as the first member. Only that is read here: the
    // text goes to the host as it came, which checks it, so a library save of many megabytes is
    // not parsed and written again on the page's thread.
    const id = typeof event.detail === 'string' ? /^\{"id":(\d{1,15}),/.exec(event.detail) : null;
    if (!id) return;
    const callId = Number(id[1]);
    handler.postMessage(event.detail).then(
      (value) => reply(callId, true, value),
      (error) => reply(callId, false, error && 'message' in error ? error.message : String(error)),
    );
  });
})();
