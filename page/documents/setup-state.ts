import type { SetupSeed } from '../shell/overlays';
import type { QuestionType } from './bank/bank-record';
import { isExamId, type ExamId } from './exams';
import { followingQuestion, offeredQuestion } from './setup-question';
import { defaultStructure } from './structures';
import { isTaskId, taskSpec, tasksOfExam, type TaskId } from './tasks';
import type { Visual } from './visual/visual-record';

/** The three steps: the test, the format, then the session's question and pace. */
export type SetupStep = 0 | 1 | 2;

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
  };
}

/** The dialog's choices when it opens with a seed. */
export function initialSetup(seed: SetupSeed): SetupState {
  const exam = isExamId(seed.exam) ? seed.exam : DEFAULT_EXAM;
  const task = isTaskId(seed.task) ? seed.task : (firstTaskOf(seed.exam) ?? DEFAULT_TASK);
  const defaults = pairDefaults(exam, task);
  return {
    ...defaults,
    step: asStep(seed.step),
    structure: seed.templateId ?? defaults.structure,
    title: '',
  };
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
