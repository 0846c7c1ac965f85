import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { examGlyphs } from './exams';
import type { SetupState, SetupStep } from './setup-state';
import { sessionLength, sessionTime, taskTexts } from './setup-texts';
import { structureTexts } from './structures';
import { StructureGlyph } from './structures-glyph';

const QUESTION_LIMIT = 180;

function quotedQuestion(question: string): string {
  const shown =
    question.length > QUESTION_LIMIT ? `${question.slice(0, QUESTION_LIMIT)}…` : question;
  return `“${shown}”`;
}

interface TicketProps {
  i18n: I18n;
  state: SetupState;
  onReturn: (step: SetupStep) => void;
}

function TicketSteps({ i18n, state, onReturn }: TicketProps) {
  return (
    <ol class="ticket-steps">
      {i18n.m.setup.steps.map((name, index) => {
        const step = index as SetupStep;
        const done = step < state.step;
        const current = step === state.step;
        return (
          <li key={name}>
            <button
              type="button"
              class={current ? 'ticket-step current' : done ? 'ticket-step done' : 'ticket-step'}
              aria-current={current ? 'step' : undefined}
              disabled={!done}
              onClick={() => onReturn(step)}
            >
              <span class="ticket-step-mark">
                {done ? <Icon name="check" size={13} stroke={2.4} /> : index + 1}
              </span>
              {name}
            </button>
          </li>
        );
      })}
    </ol>
  );
}

// A single task's plan: its structure and its question.
function TicketTask({ i18n, state }: TicketProps) {
  const { m } = i18n;
  return (
    <>
      <div class="ticket-structure">
        <StructureGlyph id={state.structure} m={m} />
        <div>
          <p class="ticket-label">{m.setup.structureLabel}</p>
          <p class="ticket-structure-name">{structureTexts(state.structure, m).name}</p>
        </div>
      </div>
      {state.question.trim() ? (
        <p class="ticket-question">{quotedQuestion(state.question)}</p>
      ) : null}
    </>
  );
}

// A paper's plan: its tasks in the order they are written.
function TicketPaperTasks({ i18n, state }: TicketProps) {
  return (
    <ol class="ticket-paper-tasks">
      {state.paperTasks.map((choice) => (
        <li key={choice.task}>{taskTexts(i18n.m, state.exam, choice.task).name}</li>
      ))}
    </ol>
  );
}

/** The summary column of the setup dialog: every choice so far, and the way back to a step. */
export function SetupTicket(props: TicketProps) {
  const { i18n, state } = props;
  const { m } = i18n;
  return (
    <aside class="setup-ticket">
      <p class="ticket-title">{m.setup.title}</p>
      <div class="ticket-exam">
        <span class="ticket-glyph">
          <Icon name={examGlyphs[state.exam]} size={20} />
        </span>
        <div>
          <p class="ticket-exam-name">{m.exams[state.exam].name}</p>
          <p class="ticket-task-name">
            {state.paper ? m.paper.fullPaper : taskTexts(m, state.exam, state.task).name}
          </p>
        </div>
      </div>
      <div class="ticket-chips">
        <span class="ticket-chip">
          <Icon name="clock" size={14} />
          {sessionTime(i18n, state)}
        </span>
        <span class="ticket-chip">
          <Icon name={state.paper ? 'layers' : 'target'} size={14} />
          {sessionLength(i18n, state)}
        </span>
        {state.conditions ? (
          <span class="ticket-chip">
            <Icon name="lock" size={14} />
            {m.paper.setup.conditions}
          </span>
        ) : null}
      </div>
      {state.paper ? <TicketPaperTasks {...props} /> : <TicketTask {...props} />}
      <TicketSteps {...props} />
    </aside>
  );
}
