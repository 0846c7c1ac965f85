import { useState } from 'preact/hooks';
import { assessPaper, defaultPaperChoices } from '../assessment/paper-assessment';
import type { LibraryDocument, PaperRecord } from '../documents/document-record';
import { libraryState } from '../documents/library-stores';
import { paperDocuments } from '../documents/paper-operations';
import { paperDeadline, paperEndedAt } from '../documents/paper-time';
import { taskSpec } from '../documents/tasks';
import { useStore } from '../foundation/use-store';
import type { I18n } from '../i18n/bind-i18n';
import { useI18n } from '../i18n/use-i18n';
import { prefsStore } from '../settings/prefs-store';
import { navigate } from '../shell/route';
import { Dialog } from '../ui/dialog';
import { Icon } from '../ui/icon';
import { editorCounts } from './editor-counts';
import { finishPaper } from './paper-clock';
import { useWritingRules } from './writing-rules';
import './paper-bar.css';

/**
 * One task of the paper: its short name and its words against the task's minimum. The button is
 * named by what it shows, so that a writer who speaks to the screen can say it; the same in words
 * is its description.
 */
function TaskTab({
  i18n,
  task,
  current,
  words,
}: {
  i18n: I18n;
  task: LibraryDocument;
  current: boolean;
  words: number;
}) {
  const { m, plural, fmt, number } = i18n;
  const minimum = taskSpec(task.exam, task.task).minWords;
  const name = m.taskShort[task.task];
  const label = fmt(m.paper.bar.taskWords, {
    task: name,
    words: plural(m.common.words, words),
    minimum: plural(m.paper.bar.atLeast, minimum),
  });
  return (
    <button
      type="button"
      class={current ? 'paper-task is-current' : 'paper-task'}
      aria-current={current ? 'page' : undefined}
      title={label}
      onClick={() => navigate({ screen: 'editor', docId: task.id })}
    >
      <span class="paper-task-name">{name}</span>
      <span class={words >= minimum ? 'paper-task-words is-enough' : 'paper-task-words'}>
        {number(words)} / {number(minimum)}
      </span>
    </button>
  );
}

function TaskTabs({ i18n, docId, paper }: { i18n: I18n; docId: string; paper: PaperRecord }) {
  const documents = useStore(libraryState, (library) => library.documents);
  const live = useStore(editorCounts).words;
  return (
    <nav class="paper-tasks" aria-label={i18n.m.paper.bar.label}>
      {paperDocuments(paper.id, documents).map((task) => (
        <TaskTab
          key={task.id}
          i18n={i18n}
          task={task}
          current={task.id === docId}
          words={task.id === docId ? live : task.words}
        />
      ))}
    </nav>
  );
}

function FinishDialog({
  i18n,
  fullPaper,
  onFinish,
  onClose,
}: {
  i18n: I18n;
  fullPaper: boolean;
  onFinish: () => void;
  onClose: () => void;
}) {
  const { bar } = i18n.m.paper;
  const title = fullPaper ? bar.finishTitle : bar.finishTaskTitle;
  return (
    <Dialog label={title} width={460} onClose={onClose} className="paper-finish-dialog">
      <header class="dialog-head">
        <h2 class="dialog-title">{title}</h2>
      </header>
      <div class="dialog-body">
        <p class="paper-finish-body">{fullPaper ? bar.finishBody : bar.finishTaskBody}</p>
      </div>
      <footer class="dialog-foot">
        <button type="button" class="btn ghost" onClick={onClose}>
          {i18n.m.assess.keepWriting}
        </button>
        <button type="button" class="btn primary" onClick={onFinish}>
          <Icon name="check" size={16} />
          {fullPaper ? bar.finish : bar.finishTask}
        </button>
      </footer>
    </Dialog>
  );
}

// The paper as it ended: by the clock or by the writer, and what can be done with it now.
function EndedState({ i18n, docId, paper }: { i18n: I18n; docId: string; paper: PaperRecord }) {
  const { m, lang } = i18n;
  const endedAt = paperEndedAt(paper, Date.now());
  const deadline = paperDeadline(paper);
  const timeUp = deadline !== null && endedAt !== null && endedAt >= deadline;
  const fullPaper = paper.tasks.length > 1;
  const assess = () => {
    assessPaper(paper.id, defaultPaperChoices(prefsStore.get(), lang));
    navigate({ screen: 'paper', docId });
  };
  return (
    <div class="paper-ended">
      <span class="paper-ended-state" role="status">
        <Icon name="lock" size={15} />
        <strong>{timeUp ? m.paper.bar.timeUp : m.paper.bar.finished}</strong>
        <span class="paper-ended-note">{m.paper.bar.lockedNote}</span>
      </span>
      {fullPaper ? (
        <>
          <button
            type="button"
            class="btn secondary sm"
            onClick={() => navigate({ screen: 'paper', docId })}
          >
            <Icon name="chart" size={15} />
            {m.paper.bar.report}
          </button>
          <button type="button" class="btn spark sm" onClick={assess}>
            <Icon name="sparkle" size={15} />
            {m.paper.bar.assessPaper}
          </button>
        </>
      ) : null}
    </div>
  );
}

/**
 * The bar of a paper above the page: its tasks with their words against each minimum, whether
 * exam conditions hold, and the way to finish early; once the paper is over, that it is locked
 * and the way to its assessment.
 */
export function PaperBar({ docId }: { docId: string }) {
  const i18n = useI18n();
  const { bar } = i18n.m.paper;
  const rules = useWritingRules();
  const [asking, setAsking] = useState(false);
  const { paper } = rules;
  if (!paper) return null;
  return (
    <div class={rules.locked ? 'paper-bar is-locked' : 'paper-bar'}>
      {rules.fullPaper ? <TaskTabs i18n={i18n} docId={docId} paper={paper} /> : null}
      {rules.examConditions ? (
        <span class="paper-conditions" title={bar.clockFixed}>
          <Icon name="lock" size={14} />
          {bar.conditions}
        </span>
      ) : null}
      <span class="paper-bar-gap" />
      {rules.locked ? (
        <EndedState i18n={i18n} docId={docId} paper={paper} />
      ) : (
        <button type="button" class="btn secondary sm" onClick={() => setAsking(true)}>
          <Icon name="check" size={15} />
          {rules.fullPaper ? bar.finish : bar.finishTask}
        </button>
      )}
      {asking ? (
        <FinishDialog
          i18n={i18n}
          fullPaper={rules.fullPaper}
          onClose={() => setAsking(false)}
          onFinish={() => {
            setAsking(false);
            finishPaper(paper.id);
          }}
        />
      ) : null}
    </div>
  );
}
