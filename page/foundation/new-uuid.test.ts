// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { newUuid } from './new-uuid';

const VERSION_4_FORM = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

/** A random source without randomUUID whose bytes are all `byte`. */
function bytesOnly(byte: number) {
  return {
    getRandomValues<T extends ArrayBufferView | null>(array: T): T {
      if (array instanceof Uint8Array) array.fill(byte);
      return array;
    },
  };
}

describe('newUuid', () => {
  it('returns the version 4 text form, different on every call', () => {
    const first = newUuid();
    expect(first).toMatch(VERSION_4_FORM);
    expect(newUuid()).not.toBe(first);
  });

  it('uses the platform function when there is one', () => {
    expect(newUuid({ ...bytesOnly(0), randomUUID: () => 'from-the-platform' })).toBe(
      'from-the-platform',
    );
  });

  it.each([
    [0x00, '00000000-0000-4000-8000-000000000000'],
    [0xff, 'ffffffff-ffff-4fff-bfff-ffffffffffff'],
    [0xab, 'abababab-abab-4bab-abab-abababababab'],
  ])('builds it from random bytes %d without the platform function', (byte, expected) => {
    expect(newUuid(bytesOnly(byte))).toBe(expected);
  });
});
