import type { LibraryDocument } from '../documents/document-record';
import { updateDocument } from '../documents/library-operations';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { editorCounts } from './editor-counts';
import { checkKey, checklistKind } from './editor-figures';
import { pauseTimer, startTimer } from './timer';
import { timerDisplay } from './timer-display';
import { timerState } from './timer-state';
import { useWritingRules } from './writing-rules';

const SIZE = 120;
const STROKE = 8;
const RADIUS = (SIZE - STROKE) / 2;
const CIRCUMFERENCE = 2 * Math.PI * RADIUS;

function GoalRing({ words, target }: { words: number; target: number }) {
  const { m, number, plural } = useI18n();
  const fraction = target > 0 ? Math.min(1, words / target) : 0;
  return (
    <div class="goal-ring">
      <svg width={SIZE} height={SIZE} viewBox={`0 0 ${SIZE} ${SIZE}`} aria-hidden="true">
        <circle class="goal-ring-track" cx={SIZE / 2} cy={SIZE / 2} r={RADIUS} />
        <circle
          class="goal-ring-value"
          cx={SIZE / 2}
          cy={SIZE / 2}
          r={RADIUS}
          stroke-dasharray={CIRCUMFERENCE}
          stroke-dashoffset={CIRCUMFERENCE * (1 - fraction)}
          transform={`rotate(-90 ${SIZE / 2} ${SIZE / 2})`}
        />
      </svg>
      <div class="goal-ring-text">
        <span class="goal-ring-count display tabular">{number(words)}</span>
        <span class="goal-ring-target tabular">
          {target > 0 ? `/ ${number(target)}` : plural(m.common.wordsShort, words)}
        </span>
      </div>
    </div>
  );
}

function TargetNote({ words, target }: { words: number; target: number }) {
  const { m, plural } = useI18n();
  if (target <= 0) return <p class="goal-note">{m.editor.noTarget}</p>;
  if (words >= target) {
    return (
      <p class="goal-note is-done">
        <Icon name="check" size={15} />
        {m.editor.targetReached}
      </p>
    );
  }
  return <p class="goal-note">{plural(m.editor.targetLeft, target - words)}</p>;
}

function TimerLine() {
  const { m } = useI18n();
  const state = useStore(timerState);
  const { paper } = useWritingRules();
  const { text, overtime } = timerDisplay(state);
  const counting = state.limit > 0 && !overtime;
  return (
    <div class="goal-timer">
      <span class="goal-timer-label">{counting ? m.editor.timeLeft : m.editor.timeUsed}</span>
      <span class={overtime ? 'goal-timer-time tabular is-over' : 'goal-timer-time tabular'}>
        {text}
      </span>
      {paper ? null : (
        <button
          type="button"
          class="icon-btn sm"
          title={state.running ? m.editor.timer.pause : m.editor.timer.start}
          aria-label={state.running ? m.editor.timer.pause : m.editor.timer.start}
          onClick={state.running ? pauseTimer : startTimer}
        >
          <Icon name={state.running ? 'pause' : 'play'} size={16} />
        </button>
      )}
    </div>
  );
}

function Checklist({ document }: { document: LibraryDocument }) {
  const { m } = useI18n();
  const kind = checklistKind(document.exam, document.task);
  const checks = document.checks ?? {};
  const tick = (key: string, ticked: boolean) =>
    updateDocument(document.id, { checks: { ...checks, [key]: ticked } }, false);
  return (
    <section class="goal-checklist">
      <h2 class="panel-heading">{m.editor.checklist}</h2>
      <ul>
        {m.checklists[kind].map((item, index) => {
          const key = checkKey(kind, index);
          return (
            <li key={key}>
              <label class={checks[key] ? 'check-item is-ticked' : 'check-item'}>
                <input
                  type="checkbox"
                  checked={checks[key] === true}
                  onChange={(event) => tick(key, event.currentTarget.checked)}
                />
                <span>{item}</span>
              </label>
            </li>
          );
        })}
      </ul>
    </section>
  );
}

/** The word goal, the clock and the checklist of the draft's kind. */
export function GoalsTab({ document }: { document: LibraryDocument }) {
  const { words } = useStore(editorCounts);
  return (
    <div class="panel-tab goals-tab">
      <GoalRing words={words} target={document.target} />
      <TargetNote words={words} target={document.target} />
      <TimerLine />
      <Checklist document={document} />
    </div>
  );
}
