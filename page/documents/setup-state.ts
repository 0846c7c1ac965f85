import type { SetupSeed } from '../shell/overlays';
import type { QuestionType } from './bank/bank-record';
import { isExamId, type ExamId } from './exams';
import { hasPaper, PAPER_MINUTES, paperTaskIds } from './paper-tasks';
import { followingQuestion, offeredQuestion, type QuestionChoice } from './setup-question';
import { defaultStructure } from './structures';
import { isTaskId, taskSpec, tasksOfExam, type TaskId } from './tasks';
import type { Visual } from './visual/visual-record';

/** The three steps: the test, the format, then the session's question and pace. */
export type SetupStep = 0 | 1 | 2;

/**
 * One task of a full paper as chosen so far: its question, the sample it came from and the
 * question's visual.
 */
export interface PaperTaskChoice extends QuestionChoice {
  readonly task: TaskId;
}

/**
 * The choices of the setup dialog. The time limit and the word target are kept as the text of
 * their fields, because a value typed into them is taken as it stands and only read as a number
 * when the document is created.
 */
export interface SetupState {
  readonly exam: ExamId;
  readonly task: TaskId;
  readonly step: SetupStep;
  readonly structure: string;
  readonly question: string;
  /** Where the question stands in the pair's sample questions. */
  readonly sampleIndex: number;
  /** The kind of sample question asked for; null for any. */
  readonly questionType: QuestionType | null;
  /** The question's chart, table, process or maps: the sample's own, or the writer's. */
  readonly visual: Visual | null;
  readonly title: string;
  readonly limit: string;
  readonly customTime: boolean;
  readonly target: string;
  /** The whole writing paper of the exam rather than one task. */
  readonly paper: boolean;
  /** Written under exam conditions: on by default for a paper, a choice for one task. */
  readonly conditions: boolean;
  /** The paper's tasks in exam order; empty while one task is chosen. */
  readonly paperTasks: readonly PaperTaskChoice[];
}

const DEFAULT_EXAM: ExamId = 'ielts_academic';
const DEFAULT_TASK: TaskId = 'task2';

function asStep(value: number | undefined): SetupStep {
  return value === 1 || value === 2 ? value : 0;
}

function firstTaskOf(exam: string | undefined): TaskId | undefined {
  return exam === undefined ? undefined : tasksOfExam(exam)[0]?.task;
}

/** The fields that follow from the pair: its standard time and length, structure and question. */
function pairDefaults(exam: ExamId, task: TaskId) {
  const spec = taskSpec(exam, task);
  return {
    exam,
    task,
    limit: String(spec.minutes),
    customTime: false,
    target: String(spec.minWords),
    structure: defaultStructure(exam, task),
    questionType: null,
    ...offeredQuestion(exam, task, null),
    paper: false,
    conditions: false,
    paperTasks: [],
  };
}

function paperTaskChoice(exam: ExamId, task: TaskId): PaperTaskChoice {
  return { task, ...offeredQuestion(exam, task, null) };
}

/** The dialog's choices when it opens with a seed. */
export function initialSetup(seed: SetupSeed): SetupState {
  const exam = isExamId(seed.exam) ? seed.exam : DEFAULT_EXAM;
  const task = isTaskId(seed.task) ? seed.task : (firstTaskOf(seed.exam) ?? DEFAULT_TASK);
  const defaults = pairDefaults(exam, task);
  const state: SetupState = {
    ...defaults,
    step: asStep(seed.step),
    structure: seed.templateId ?? defaults.structure,
    title: '',
  };
  return seed.paper && hasPaper(exam) ? { ...choosePaper(state), step: asStep(seed.step) } : state;
}

/** Chooses an exam and task: everything that follows from the pair resets, a typed title stays. */
export function choosePair(state: SetupState, exam: ExamId, task: TaskId): SetupState {
  return { ...state, ...pairDefaults(exam, task) };
}

/** Chooses an exam on the first step with its first task; free writing needs no format step. */
export function chooseExam(state: SetupState, exam: ExamId): SetupState {
  const task = firstTaskOf(exam) ?? DEFAULT_TASK;
  return { ...choosePair(state, exam, task), step: exam === 'free' ? 2 : 1 };
}

/** Chooses a task of the current exam on the second step and moves to the session. */
export function chooseTask(state: SetupState, task: TaskId): SetupState {
  return { ...choosePair(state, state.exam, task), step: 2 };
}

/** Moves on one step without changing the choices. */
export function nextStep(state: SetupState): SetupState {
  return { ...state, step: asStep(state.step + 1) };
}

/** Goes back one step; free writing skipped the format step, so it goes back to the test. */
export function previousStep(state: SetupState): SetupState {
  if (state.step === 2 && state.exam === 'free') return { ...state, step: 0 };
  return { ...state, step: asStep(Math.max(0, state.step - 1)) };
}

/** Returns to a finished step from the ticket; later steps cannot be chosen. */
export function returnToStep(state: SetupState, step: SetupStep): SetupState {
  return step < state.step ? { ...state, step } : state;
}

/**
 * Replaces the question (and its visual) with the next sample question of the kind asked for,
 * wrapping from the last to the first, and passing over those the writer has already used
 * while any are left.
 */
export function nextSample(state: SetupState): SetupState {
  const type = state.questionType;
  const next = followingQuestion(state.exam, state.task, { sampleIndex: state.sampleIndex, type });
  return next ? { ...state, ...next } : state;
}

/** Asks for sample questions of one kind (null for any) and offers the first fresh one. */
export function chooseQuestionType(
  state: SetupState,
  questionType: QuestionType | null,
): SetupState {
  return { ...state, questionType, ...offeredQuestion(state.exam, state.task, questionType) };
}

/**
 * Chooses the exam's whole writing paper: each task with its first sample question, the exam's
 * standard time for the paper, under exam conditions; then moves to the session step.
 */
export function choosePaper(state: SetupState): SetupState {
  return {
    ...state,
    paper: true,
    conditions: true,
    limit: String(PAPER_MINUTES),
    customTime: false,
    paperTasks: paperTaskIds(state.exam).map((task) => paperTaskChoice(state.exam, task)),
    step: 2,
  };
}

function withPaperTask(state: SetupState, index: number, choice: PaperTaskChoice): SetupState {
  const paperTasks = state.paperTasks.map((current, at) => (at === index ? choice : current));
  return { ...state, paperTasks };
}

/** Puts the writer's own question for one task of the paper. */
export function withPaperQuestion(state: SetupState, index: number, question: string): SetupState {
  const current = state.paperTasks[index];
  return current ? withPaperTask(state, index, { ...current, question }) : state;
}

/**
 * Replaces one task's question (and its visual) with its next sample question, by the same rule
 * as a single task's: wrapping round, fresh questions first.
 */
export function nextPaperSample(state: SetupState, index: number): SetupState {
  const current = state.paperTasks[index];
  if (!current) return state;
  const next = followingQuestion(state.exam, current.task, { ...current, type: null });
  return next ? withPaperTask(state, index, { ...current, ...next }) : state;
}

/** Puts a question and its visual, such as the writer's own chart, on one task of the paper. */
export function withPaperVisual(
  state: SetupState,
  index: number,
  changes: Pick<PaperTaskChoice, 'question' | 'visual'>,
): SetupState {
  const current = state.paperTasks[index];
  return current ? withPaperTask(state, index, { ...current, ...changes }) : state;
}

/** Writes one task of the paper as another task, such as CEFR's Task 2 as an article. */
export function choosePaperTask(state: SetupState, index: number, task: TaskId): SetupState {
  const current = state.paperTasks[index];
  if (!current || current.task === task) return state;
  return withPaperTask(state, index, paperTaskChoice(state.exam, task));
}
