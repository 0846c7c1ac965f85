import { useRef, useState } from 'preact/hooks';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Icon } from '../ui/icon';
import { useOutsidePress } from '../ui/outside-press';
import { pauseTimer, resetTimer, startTimer } from './timer';
import { timerDialFraction, timerDisplay } from './timer-display';
import { timerState, type TimerState } from './timer-state';
import { useWritingRules } from './writing-rules';
import './timer-pill.css';

/** The limits offered in the menu, in minutes; 0 is "No timer". */
export const TIMER_PRESETS = [20, 40, 60, 0] as const;

const DIAL_RADIUS = 7;
const DIAL_LENGTH = 2 * Math.PI * DIAL_RADIUS;

/** A small ring filled clockwise to the share of the limit spent. */
function TimerDial({ fraction }: { fraction: number }) {
  return (
    <svg class="timer-dial" viewBox="0 0 18 18" width="18" height="18" aria-hidden="true">
      <circle class="timer-dial-track" cx="9" cy="9" r={DIAL_RADIUS} />
      <circle
        class="timer-dial-fill"
        cx="9"
        cy="9"
        r={DIAL_RADIUS}
        stroke-dasharray={`${DIAL_LENGTH * fraction} ${DIAL_LENGTH}`}
      />
    </svg>
  );
}

function MainButton({ state }: { state: TimerState }) {
  const { timer } = useI18n().m.editor;
  if (state.running) {
    return (
      <button type="button" class="btn primary sm" onClick={pauseTimer}>
        <Icon name="pause" size={16} />
        {timer.pause}
      </button>
    );
  }
  return (
    <button type="button" class="btn primary sm" onClick={startTimer}>
      <Icon name="play" size={16} />
      {state.spent > 0 ? timer.resume : timer.start}
    </button>
  );
}

function Presets({ limit }: { limit: number }) {
  const { m, plural } = useI18n();
  return (
    <div class="timer-presets" role="group" aria-label={m.editor.timer.presets}>
      {TIMER_PRESETS.map((minutes) => (
        <button
          key={minutes}
          type="button"
          class={minutes === limit ? 'timer-preset is-current' : 'timer-preset'}
          aria-pressed={minutes === limit}
          onClick={() => resetTimer(minutes)}
        >
          {minutes > 0 ? plural(m.common.minutes, minutes) : m.editor.timer.none}
        </button>
      ))}
    </div>
  );
}

function TimerMenu({ state }: { state: TimerState }) {
  const { m } = useI18n();
  const { timer } = m.editor;
  const { text, overtime } = timerDisplay(state);
  // A paper's clock is the exam's: it shows the time, and nothing stops or resets it.
  const { paper } = useWritingRules();
  return (
    <>
      <div class="timer-menu-title">{timer.title}</div>
      <div class={overtime ? 'timer-menu-time is-over' : 'timer-menu-time'}>
        <span class="tabular">{text}</span>
        {overtime ? <span class="timer-menu-note">{timer.overtime}</span> : null}
      </div>
      {paper ? (
        <p class="timer-menu-fixed">{m.paper.bar.clockFixed}</p>
      ) : (
        <TimerControls state={state} />
      )}
    </>
  );
}

function TimerControls({ state }: { state: TimerState }) {
  const { timer } = useI18n().m.editor;
  return (
    <>
      <div class="timer-menu-actions">
        <MainButton state={state} />
        <button type="button" class="btn secondary sm" onClick={() => resetTimer()}>
          <Icon name="reset" size={16} />
          {timer.reset}
        </button>
      </div>
      <div class="timer-menu-label">{timer.presets}</div>
      <Presets limit={state.limit} />
    </>
  );
}

function pillClass(state: TimerState, overtime: boolean): string {
  return ['timer-pill', state.running && 'is-running', overtime && 'is-over']
    .filter(Boolean)
    .join(' ');
}

/**
 * The writing timer in the editor's header: the time with a dial of the limit spent. Pressing
 * it opens the session timer's menu, which a press outside or Escape closes again.
 */
export function TimerPill() {
  const { m } = useI18n();
  const state = useStore(timerState);
  const [open, setOpen] = useState(false);
  const pill = useRef<HTMLButtonElement>(null);
  const panel = useRef<HTMLDivElement>(null);
  const { text, overtime } = timerDisplay(state);

  // Closing while the focus is inside the menu hands it back to the pill rather than losing it.
  const close = () => {
    if (panel.current?.contains(document.activeElement)) pill.current?.focus();
    setOpen(false);
  };
  useOutsidePress(open, close, [pill, panel]);

  return (
    <span class="timer-anchor">
      <button
        ref={pill}
        type="button"
        class={pillClass(state, overtime)}
        title={m.editor.timer.title}
        aria-label={`${m.editor.timer.title}: ${text}`}
        aria-haspopup="dialog"
        aria-expanded={open}
        onClick={() => setOpen((wasOpen) => !wasOpen)}
      >
        <TimerDial fraction={timerDialFraction(state)} />
        <span class="timer-pill-text tabular">{text}</span>
      </button>
      {open ? (
        <div ref={panel} class="timer-menu" role="dialog" aria-label={m.editor.timer.title}>
          <TimerMenu state={state} />
        </div>
      ) : null}
    </span>
  );
}
