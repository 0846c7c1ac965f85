import { prefsStore } from '../settings/prefs-store';
import { normalizeCentreAddress } from './centre-address';

/**
 * The base URL of the centre's service from the address in the preferences, or null when no
 * usable address is set. It is read at every use, so a changed address applies at once.
 */
export function currentCentreBase(): string | null {
  const address: unknown = prefsStore.get().centreAddress;
  return typeof address === 'string' ? normalizeCentreAddress(address) : null;
}
