import type { Catalog } from '../i18n/catalog-types';
import { interpolate } from '../i18n/interpolate';
import type { NewDocumentFields } from './library-operations';
import type { NewPaper, NewPaperTask } from './paper-operations';
import type { SetupState } from './setup-state';
import { BLANK_STRUCTURE } from './structures';
import { structureMarkup } from './structures-markup';

/**
 * The number a time or target field stands for when the document is created: the value as
 * typed, or 0 when it is empty, negative or not a number.
 */
export function fieldNumber(text: string): number {
  if (text.trim() === '') return 0;
  const value = Number(text);
  return Number.isFinite(value) && value > 0 ? value : 0;
}

// A session without a title of its own is named after its structure, so the drafts list still
// tells one session from another.
function sessionTitle(state: SetupState, m: Catalog): string {
  const typed = state.title.trim();
  if (typed !== '') return typed;
  const items = m.templates.items as Readonly<Record<string, { name: string } | undefined>>;
  return items[state.structure]?.name ?? m.editor.titlePlaceholder;
}

/** The fields of the document a session starts, in the words of the catalogue given. */
export function sessionDocument(state: SetupState, m: Catalog): NewDocumentFields {
  return {
    title: sessionTitle(state, m),
    exam: state.exam,
    task: state.task,
    prompt: state.question.trim(),
    ...(state.visual && { visual: state.visual }),
    content: structureMarkup(state.structure, m),
    target: fieldNumber(state.target),
    timerMinutes: fieldNumber(state.limit),
    templateId: state.structure,
  };
}

/** The title of a paper: as typed, or the exam's name with the words for a full paper. */
export function paperTitle(state: SetupState, m: Catalog): string {
  const typed = state.title.trim();
  if (typed !== '') return typed;
  return interpolate(m.paper.setup.defaultTitle, { exam: m.exams[state.exam].name });
}

/**
 * The paper and its tasks as chosen: each task a blank page with its question and the question's
 * visual, titled after the paper and the task, with the task's standard word target and time.
 */
export function paperSetup(
  state: SetupState,
  m: Catalog,
): { paper: NewPaper; tasks: NewPaperTask[] } {
  const title = paperTitle(state, m);
  return {
    paper: {
      exam: state.exam,
      title,
      minutes: fieldNumber(state.limit),
      conditions: state.conditions,
    },
    tasks: state.paperTasks.map((choice) => ({
      title: `${title} · ${m.taskShort[choice.task]}`,
      exam: state.exam,
      task: choice.task,
      prompt: choice.question.trim(),
      ...(choice.visual && { visual: choice.visual }),
      content: structureMarkup(BLANK_STRUCTURE, m),
      templateId: BLANK_STRUCTURE,
    })),
  };
}
