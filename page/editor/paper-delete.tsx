import { getDocument } from '../documents/library-operations';
import { removePaper } from '../documents/paper-removal';
import { createStore } from '../foundation/store';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { navigate } from '../shell/route';
import { Dialog } from '../ui/dialog';
import { Icon } from '../ui/icon';

/** The task whose deletion is being asked about; null while nothing is asked. */
export const paperDeleteAsk = createStore<string | null>(null);

function deleteWholePaper(docId: string): void {
  const paper = getDocument(docId)?.paper;
  paperDeleteAsk.set(null);
  if (!paper) return;
  // Leaving first lets the editor write its last keystrokes, so Undo brings everything back.
  navigate({ screen: 'drafts' });
  removePaper(paper.id, paper.title);
}

/**
 * Asks, when one task of a paper is to be deleted, whether to delete the whole paper: a paper
 * is kept or deleted as one, and the undo brings back all of it.
 */
export function PaperDeleteDialog() {
  const { m, fmt } = useI18n();
  const docId = useStore(paperDeleteAsk);
  const document = docId === null ? undefined : getDocument(docId);
  if (docId === null || !document) return null;
  const close = () => paperDeleteAsk.set(null);
  return (
    <Dialog label={m.paper.remove.title} width={480} onClose={close}>
      <header class="dialog-head">
        <h2 class="dialog-title">{m.paper.remove.title}</h2>
      </header>
      <div class="dialog-body">
        <p class="paper-finish-body">{fmt(m.paper.remove.body, { title: document.title })}</p>
      </div>
      <footer class="dialog-foot">
        <button type="button" class="btn ghost" onClick={close}>
          {m.common.cancel}
        </button>
        <button type="button" class="btn danger" onClick={() => deleteWholePaper(docId)}>
          <Icon name="trash" size={16} />
          {m.paper.remove.confirm}
        </button>
      </footer>
    </Dialog>
  );
}
