import { prefsStore, updatePrefs } from '../settings/prefs-store';
import { normalizeCentreAddress } from './centre-address';

/**
 * Takes the centre address the app was started with (the run command names the practice centre
 * it starts) as the writer's own while the preferences hold none, so a newcomer's first Assess
 * reaches a centre. It is stored like an address typed in the settings, where the writer sees it
 * and can change it. An address the writer has set is never replaced, and one that could not be
 * used is left out.
 */
export function adoptStartCentreAddress(address: string | null): void {
  if (address === null || normalizeCentreAddress(address) === null) return;
  if (prefsStore.get().centreAddress.trim() !== '') return;
  updatePrefs({ centreAddress: address });
}
