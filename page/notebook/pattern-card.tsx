import { useId, useState } from 'preact/hooks';
import { requestReveal } from '../assessment/reveal-request';
import type { LibraryDocument } from '../documents/document-record';
import type { I18n } from '../i18n/bind-i18n';
import { navigate } from '../shell/route';
import { Icon } from '../ui/icon';
import { patternExamples, type PatternExample } from './examples';
import type { MistakePattern } from './mistake-patterns';
import { countsLine } from './pattern-texts';

function openExample(example: PatternExample): void {
  const { occurrence } = example;
  requestReveal({
    docId: occurrence.docId,
    issue: { quote: occurrence.quote, suggestion: occurrence.suggestion },
    assessedText: occurrence.text,
  });
  navigate({ screen: 'editor', docId: occurrence.docId });
}

function ExampleItem({
  i18n,
  example,
  title,
}: {
  i18n: I18n;
  example: PatternExample;
  title: string;
}) {
  const { context, occurrence } = example;
  return (
    <li class="pattern-example">
      <p class="pattern-sentence">
        {context ? context.before : null}
        <mark class="pattern-mark">{context ? context.quote : occurrence.quote}</mark>
        {context ? context.after : null}
      </p>
      <div class="pattern-example-foot">
        <span class="pattern-example-draft">
          {title} · {i18n.date(occurrence.time)}
        </span>
        <button type="button" class="btn ghost sm" onClick={() => openExample(example)}>
          <Icon name="arrowUpRight" size={15} />
          {i18n.m.notebook.openInDraft}
        </button>
      </div>
    </li>
  );
}

interface PatternCardProps {
  i18n: I18n;
  pattern: MistakePattern;
  learned: boolean;
  titles: ReadonlyMap<string, LibraryDocument['title']>;
  onLearned: (learned: boolean) => void;
}

/** One repeated correction: its kind, the slip and its fix, how often, and its examples. */
export function PatternCard({ i18n, pattern, learned, titles, onLearned }: PatternCardProps) {
  const { m } = i18n;
  const [open, setOpen] = useState(false);
  const examplesId = useId();
  const suggested = pattern.suggestion !== '' && pattern.suggestion !== pattern.quote;
  return (
    <li class={`card pattern-card type-${pattern.type}`} data-pattern={pattern.key}>
      <div class="pattern-tags">
        <span class="issue-tag">{m.issues[pattern.type]}</span>
        {pattern.fixed ? (
          <span class="pattern-status fixed" title={m.notebook.fixedHint}>
            <Icon name="checkCircle" size={14} />
            {m.notebook.fixed}
          </span>
        ) : null}
        {learned ? <span class="pattern-status learned">{m.notebook.learned}</span> : null}
      </div>
      <p class="pattern-correction">
        <span class="pattern-quote">{pattern.quote}</span>
        {suggested ? (
          <>
            <Icon name="arrowRight" size={16} />
            <span class="pattern-suggestion">{pattern.suggestion}</span>
          </>
        ) : null}
      </p>
      <p class="pattern-counts">
        <span class="pattern-count">{countsLine(i18n, pattern)}</span>
        {' · '}
        {i18n.fmt(m.notebook.lastSeen, { when: i18n.relative(pattern.newest) })}
      </p>
      <div class="pattern-actions">
        <button
          type="button"
          class="btn secondary sm"
          aria-expanded={open}
          aria-controls={examplesId}
          onClick={() => setOpen(!open)}
        >
          <Icon name={open ? 'chevronDown' : 'chevronRight'} size={15} />
          {open ? m.notebook.hideExamples : m.notebook.examples}
        </button>
        <button
          type="button"
          class="btn ghost sm"
          aria-pressed={learned}
          onClick={() => onLearned(!learned)}
        >
          <Icon name="check" size={15} />
          {learned ? m.notebook.unmarkLearned : m.notebook.markLearned}
        </button>
      </div>
      {open ? (
        <ul class="pattern-examples" id={examplesId}>
          {patternExamples(pattern).map((example) => (
            <ExampleItem
              key={`${example.occurrence.docId}-${example.occurrence.issue}`}
              i18n={i18n}
              example={example}
              title={titles.get(example.occurrence.docId) ?? ''}
            />
          ))}
        </ul>
      ) : null}
    </li>
  );
}
