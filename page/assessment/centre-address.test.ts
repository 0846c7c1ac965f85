// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { normalizeCentreAddress } from './centre-address';

describe('normalizeCentreAddress', () => {
  it.each([
    ['a bare host name', 'centre.example.uz', 'https://centre.example.uz/api/v1/'],
    ['surrounding spaces', '  centre.example.uz  ', 'https://centre.example.uz/api/v1/'],
    ['localhost with a port', 'localhost:8000', 'http://localhost:8000/api/v1/'],
    ['the IPv4 loopback', '127.0.0.1:9000/', 'http://127.0.0.1:9000/api/v1/'],
    ['the IPv6 loopback', '[::1]:8000', 'http://[::1]:8000/api/v1/'],
    ['a name under .localhost', 'centre.localhost:5173', 'http://centre.localhost:5173/api/v1/'],
    ['an https address with the api path', 'https://c.uz/api/v1/', 'https://c.uz/api/v1/'],
    ['the api path without a slash', 'https://c.uz/api/v1', 'https://c.uz/api/v1/'],
    ['several trailing slashes', 'https://c.uz/writer///', 'https://c.uz/writer/api/v1/'],
    ['a sub-path', 'c.uz/school', 'https://c.uz/school/api/v1/'],
    ['an upper-case scheme', 'HTTPS://C.UZ', 'https://c.uz/api/v1/'],
    ['the default https port', 'https://c.uz:443/', 'https://c.uz/api/v1/'],
    ['a query and fragment', 'https://c.uz/?a=1#top', 'https://c.uz/api/v1/'],
    ['explicit http to localhost', 'http://localhost', 'http://localhost/api/v1/'],
    ['a localhost look-alike without a port', 'localhostile.uz', 'https://localhostile.uz/api/v1/'],
  ])('turns %s into the base URL', (_case, address, base) => {
    expect(normalizeCentreAddress(address)).toBe(base);
  });

  it.each([
    ['an empty address', ''],
    ['only spaces', '   '],
    ['plain http to another computer', 'http://centre.example.uz'],
    ['plain http to a host that merely starts with localhost', 'http://localhost.evil.uz'],
    ['an unparsable address', 'https://exa mple.uz'],
    ['an empty host', 'https://'],
  ])('refuses %s', (_case, address) => {
    expect(normalizeCentreAddress(address)).toBeNull();
  });
});
