import { beforeEach, describe, expect, it } from 'vitest';
import { prefsStore, updatePrefs } from '../settings/prefs-store';
import { adoptStartCentreAddress } from './start-centre-address';

beforeEach(() => updatePrefs({ centreAddress: '' }));

describe('adoptStartCentreAddress', () => {
  it.each([
    ['no address yet', '', 'http://127.0.0.1:8791', 'http://127.0.0.1:8791'],
    ['only spaces', '   ', '127.0.0.1:8791', '127.0.0.1:8791'],
    ['the writer’s own address', 'centre.example.uz', 'http://127.0.0.1:8791', 'centre.example.uz'],
    ['an address the writer is still typing', 'cen', '127.0.0.1:8791', 'cen'],
    ['no start address', '', null, ''],
    ['a start address that cannot be used', '', 'http://public.example.com', ''],
  ])('with %s keeps the right one', (_case, stored, started, expected) => {
    updatePrefs({ centreAddress: stored });
    adoptStartCentreAddress(started);
    expect(prefsStore.get().centreAddress).toBe(expected);
  });

  it('stores the adopted address with the other preferences', () => {
    adoptStartCentreAddress('127.0.0.1:8791');
    const saved = JSON.parse(localStorage.getItem('writer.prefs.v2') ?? '{}');
    expect(saved.centreAddress).toBe('127.0.0.1:8791');
  });
});
