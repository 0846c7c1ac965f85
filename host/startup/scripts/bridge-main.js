// Gives the page its one way to the host: commands by name and window operations. Calls travel
// as DOM events with JSON text to a script in an isolated world, which alone can reach the
// host's message handler.
(() => {
  if (window.__inkharborHost) return;
  let nextId = 1;
  const waiting = new Map();
  document.addEventListener('inkharbor:reply', (event) => {
    let answer;
    try {
      answer = JSON.parse(event.detail);
    } catch {
      return;
    }
    const waiter = waiting.get(answer.id);
    if (!waiter) return;
    waiting.delete(answer.id);
    if (!answer.ok) {
      waiter.reject(answer.value);
      return;
    }
    try {
      waiter.resolve(JSON.parse(answer.value));
    } catch {
      waiter.reject('malformed answer');
    }
  });
  const send = (kind, name, args) =>
    new Promise((resolve, reject) => {
      const id = nextId++;
      waiting.set(id, { resolve, reject });
      // The id comes first: the isolated script reads only it and hands the rest on unread.
      const detail = JSON.stringify({ id, kind, name, args });
      document.dispatchEvent(new CustomEvent('inkharbor:call', { detail }));
    });
  const host = Object.freeze({
    invoke: (name, args) => send('command', String(name), args === undefined ? {} : args),
    windowOp: (op, value) => send('window', String(op), value === undefined ? null : value),
    bytesEndpoint: '/__host/save_bytes',
  });
  Object.defineProperty(window, '__inkharborHost', { value: host });
})();
