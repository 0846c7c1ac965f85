import { useMemo, useState } from 'preact/hooks';
import { libraryState } from '../documents/library-stores';
import { useStore } from '../foundation/use-store';
import type { I18n } from '../i18n/bind-i18n';
import { useI18n } from '../i18n/use-i18n';
import { DraftsEmpty } from '../home/drafts-empty';
import { navigate } from '../shell/route';
import { prefsStore } from '../settings/prefs-store';
import { Icon } from '../ui/icon';
import { PageHead } from '../ui/page-head';
import { readLearnedPatterns } from './exam-plan';
import { setLearned } from './learned-patterns';
import {
  filterPatterns,
  mistakePatterns,
  sortPatterns,
  type MistakePattern,
} from './mistake-patterns';
import { exportNotebook } from './notebook-export';
import { initialNotebookView, NotebookToolbar, type NotebookView } from './notebook-toolbar';
import { PatternCard } from './pattern-card';
import '../assessment/report-essay.css';
import '../home/drafts.css';
import './notebook.css';

function ExportActions({
  i18n,
  patterns,
  learned,
}: {
  i18n: I18n;
  patterns: readonly MistakePattern[];
  learned: ReadonlySet<string>;
}) {
  const { m } = i18n;
  const disabled = patterns.length === 0;
  return (
    <div class="notebook-export" role="group" aria-label={m.notebook.exportLabel}>
      <button
        type="button"
        class="btn secondary"
        disabled={disabled}
        onClick={() => void exportNotebook('pdf', patterns, learned)}
      >
        <Icon name="pdf" size={17} />
        {m.notebook.exportPdf}
      </button>
      <button
        type="button"
        class="btn secondary"
        disabled={disabled}
        onClick={() => void exportNotebook('txt', patterns, learned)}
      >
        <Icon name="file" size={17} />
        {m.notebook.exportText}
      </button>
    </div>
  );
}

/** The writer's own mistakes, gathered from the latest assessment of every draft. */
export default function MistakesScreen() {
  const i18n = useI18n();
  const { m } = i18n;
  const documents = useStore(libraryState, (library) => library.documents);
  const learned = readLearnedPatterns(useStore(prefsStore, (prefs) => prefs.learnedPatterns));
  const [view, setView] = useState<NotebookView>(initialNotebookView);
  const patterns = useMemo(() => mistakePatterns(documents), [documents]);
  const titles = useMemo(
    () => new Map(documents.map((document) => [document.id, document.title])),
    [documents],
  );
  const shown = sortPatterns(filterPatterns(patterns, view, learned), view.order);
  return (
    <div class="page-frame notebook-screen">
      <PageHead
        title={m.notebook.title}
        subtitle={m.notebook.subtitle}
        actions={<ExportActions i18n={i18n} patterns={shown} learned={learned} />}
      />
      {patterns.length === 0 ? (
        <DraftsEmpty
          icon={<Icon name="bookOpen" size={26} />}
          title={m.notebook.emptyTitle}
          body={m.notebook.emptyBody}
        >
          <button type="button" class="btn primary" onClick={() => navigate({ screen: 'drafts' })}>
            <Icon name="drafts" size={17} />
            {m.notebook.emptyAction}
          </button>
        </DraftsEmpty>
      ) : (
        <>
          <NotebookToolbar i18n={i18n} view={view} onChange={setView} />
          {shown.length === 0 ? (
            <DraftsEmpty
              icon={<Icon name="search" size={26} />}
              title={m.notebook.noMatchTitle}
              body={m.notebook.noMatchBody}
            >
              <button
                type="button"
                class="btn secondary"
                onClick={() => setView({ ...initialNotebookView, order: view.order })}
              >
                {m.notebook.clearFilter}
              </button>
            </DraftsEmpty>
          ) : (
            <ul class="pattern-list enter" aria-label={m.notebook.listLabel}>
              {shown.map((pattern) => (
                <PatternCard
                  key={pattern.key}
                  i18n={i18n}
                  pattern={pattern}
                  learned={learned.has(pattern.key)}
                  titles={titles}
                  onLearned={(value) => setLearned(pattern.key, value)}
                />
              ))}
            </ul>
          )}
        </>
      )}
    </div>
  );
}
