import { messages } from '../i18n/current';
import { interpolate } from '../i18n/interpolate';
import { showToast } from '../ui/toast-store';
import { deletePaper } from './paper-operations';

/**
 * Deletes every task of a paper and offers, for a few seconds, to put all of them back where
 * they were.
 */
export function removePaper(paperId: string, title: string): void {
  const m = messages();
  const undo = deletePaper(paperId);
  showToast(interpolate(m.drafts.deleted, { title }), {
    action: { label: m.common.undo, run: undo },
  });
}
