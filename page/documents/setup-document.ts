import type { Catalog } from '../i18n/catalog-types';
import type { NewDocumentFields } from './library-operations';
import type { SetupState } from './setup-state';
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
