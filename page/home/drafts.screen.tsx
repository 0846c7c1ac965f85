import { useMemo, useState } from 'preact/hooks';
import { libraryState } from '../documents';
import { useStore } from '../foundation/use-store';
import type { I18n } from '../i18n/bind-i18n';
import { localeTags } from '../i18n/languages';
import { useI18n } from '../i18n/use-i18n';
import { manuscriptHooks } from '../shell/manuscript-hooks';
import { openNewSession } from '../shell/shell-actions';
import { Icon } from '../ui/icon';
import { PageHead } from '../ui/page-head';
import { DraftRow } from './draft-row';
import { DraftsEmpty } from './drafts-empty';
import { clearFilter, initialDraftView, visibleDrafts, type DraftView } from './drafts-list';
import { DraftsToolbar } from './drafts-toolbar';
import { PaperRow } from './paper-row';
import { StorageLine } from './storage-line';
import './draft-parts.css';
import './drafts.css';

function HeadActions({ i18n }: { i18n: I18n }) {
  const { m } = i18n;
  return (
    <>
      <button
        type="button"
        class="btn secondary"
        onClick={() => void manuscriptHooks.openManuscriptDialog()}
      >
        <Icon name="folder" size={17} />
        {m.drafts.openFile}
      </button>
      <button type="button" class="btn primary" onClick={openNewSession}>
        <Icon name="plus" size={17} />
        {m.drafts.newSession}
      </button>
    </>
  );
}

/** Every document of the library, searchable, filtered by exam and sorted, with its actions. */
export default function DraftsScreen() {
  const i18n = useI18n();
  const { m } = i18n;
  const documents = useStore(libraryState, (library) => library.documents);
  const [view, setView] = useState<DraftView>(initialDraftView);
  const collator = useMemo(() => new Intl.Collator(localeTags[i18n.lang]), [i18n.lang]);
  const shown = visibleDrafts(documents, view, collator);
  return (
    <div class="page-frame drafts-screen">
      <PageHead
        title={m.drafts.title}
        subtitle={m.drafts.subtitle}
        actions={<HeadActions i18n={i18n} />}
      />
      {documents.length === 0 ? (
        <DraftsEmpty
          icon={<Icon name="drafts" size={26} />}
          title={m.drafts.emptyTitle}
          body={m.drafts.emptyBody}
        >
          <button type="button" class="btn primary" onClick={openNewSession}>
            <Icon name="plus" size={17} />
            {m.drafts.newSession}
          </button>
        </DraftsEmpty>
      ) : (
        <>
          <DraftsToolbar i18n={i18n} view={view} onChange={setView} />
          {shown.length === 0 ? (
            <DraftsEmpty
              icon={<Icon name="search" size={26} />}
              title={m.drafts.noMatchTitle}
              body={m.drafts.noMatchBody}
            >
              <button
                type="button"
                class="btn secondary"
                onClick={() => setView(clearFilter(view))}
              >
                {m.drafts.clearFilter}
              </button>
            </DraftsEmpty>
          ) : (
            <ul class="card drafts-list enter">
              {shown.map((entry) =>
                entry.kind === 'paper' ? (
                  <PaperRow key={entry.id} i18n={i18n} entry={entry} />
                ) : (
                  <DraftRow key={entry.id} i18n={i18n} document={entry.document} />
                ),
              )}
            </ul>
          )}
        </>
      )}
      <StorageLine i18n={i18n} count={documents.length} />
    </div>
  );
}
