/**
 * Addresses that name this computer. Only these may be reached over plain http, and a user who
 * types one without a scheme almost always runs a development centre on it, so it gets http.
 */
const loopbackStart = /^(localhost|127\.0\.0\.1|\[::1\]|[^\s./:[\]]+\.localhost)(:\d+)?(\/|$)/i;
const hasWebScheme = /^https?:\/\//i;

function isLoopbackHost(hostname: string): boolean {
  const host = hostname.toLowerCase();
  return (
    host === 'localhost' || host === '127.0.0.1' || host === '[::1]' || host.endsWith('.localhost')
  );
}

function withScheme(address: string): string {
  if (hasWebScheme.test(address)) return address;
  return (loopbackStart.test(address) ? 'http://' : 'https://') + address;
}

function parseUrl(text: string): URL | null {
  try {
    return new URL(text);
  } catch {
    return null;
  }
}

/**
 * Turns the centre address the user typed into the base URL of the centre's service: an absolute
 * http(s) URL ending in "/api/v1/". Returns null when the address is empty or cannot be used:
 * unparsable, another scheme, or plain http to anything but this computer, because essays must
 * not travel unencrypted over a network.
 */
export function normalizeCentreAddress(address: string): string | null {
  const trimmed = address.trim();
  if (trimmed === '') return null;
  const url = parseUrl(withScheme(trimmed));
  if (!url || (url.protocol !== 'http:' && url.protocol !== 'https:')) return null;
  if (url.protocol === 'http:' && !isLoopbackHost(url.hostname)) return null;
  let path = url.pathname.replace(/\/+$/, '');
  if (!path.endsWith('/api/v1')) path += '/api/v1';
  return `${url.protocol}//${url.host}${path}/`;
}
