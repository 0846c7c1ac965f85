// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { loadCatalog } from './load-catalog';

describe('loadCatalog', () => {
  it('imports each language once and keeps it', async () => {
    const first = loadCatalog('uz');
    expect(loadCatalog('uz')).toBe(first);
    expect((await first).lang.uz).toBe('O‘zbekcha');
  });
});
