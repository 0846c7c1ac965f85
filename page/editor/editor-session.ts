import { saveLibraryNow } from '../documents/library-save';
import type { LibraryDocument } from '../documents/document-record';
import { getDocument, updateDocument } from '../documents/library-operations';
import { messages } from '../i18n/current';
import { dialogHoldsFocus } from '../ui/screen-focus';
import { showToast } from '../ui/toast-store';
import { countSurface, editorCounts, emptyCounts } from './editor-counts';
import { planPaste } from './paste-plan';
import {
  isStructureParagraph,
  markAllEmptiness,
  markEmptiness,
  removeDuplicatedGuidance,
} from './structure-marks';
import { blockOf, listBlocks } from './surface-blocks';
import { attachPaperClock, detachPaperClock } from './paper-clock';
import { pasteIntoPaper } from './paper-clipboard';
import { attachTimer, detachTimer, startTimer, takeTimeSpent } from './timer';
import { showPaperAlert, showTimerAlert } from './timer-alerts';
import { timerState } from './timer-state';
import { writingRules } from './writing-rules';

/** The pause in typing after which the text is written into the library. */
export const FLUSH_DELAY_MS = 400;
const EMPTY_PARAGRAPH = '<p><br></p>';
const ACTIVE_CLASS = 'is-active';
const EM_SPACE = '\u2003';
/** The performance measure of the last recount, which the benchmarks read. */
export const RECOUNT_MEASURE = 'writer:recount';

/** An edit's kind: the input event's `inputType`, or the name of a toolbar command. */
export type EditKind = string;

function endsParagraphs(kind: EditKind): boolean {
  return kind === 'insertParagraph' || kind === 'insertFromPaste';
}

function changesManyBlocks(kind: EditKind): boolean {
  return kind.startsWith('delete') || kind === 'historyUndo' || kind === 'historyRedo';
}

function placeCaret(node: Node, atEnd: boolean): void {
  const range = document.createRange();
  range.selectNodeContents(node);
  range.collapse(!atEnd);
  const selection = window.getSelection();
  selection?.removeAllRanges();
  selection?.addRange(range);
}

function dropClass(element: Element, name: string): void {
  element.classList.remove(name);
  if (element.classList.length === 0) element.removeAttribute('class');
}

// The editing surface's own commands; false where the web view has none (as in tests).
function runCommand(command: string, value?: string): boolean {
  try {
    return document.execCommand(command, false, value);
  } catch {
    return false;
  }
}

// Inserts content at the selection by hand, for a surface that refused the command; with the
// selection outside the surface, the content goes at the end of the text.
function insertAtSelection(surface: HTMLElement, content: Node): void {
  const selection = window.getSelection();
  let range = selection?.rangeCount ? selection.getRangeAt(0) : null;
  if (!range || !surface.contains(range.commonAncestorContainer)) {
    range = document.createRange();
    range.selectNodeContents(surface.lastElementChild ?? surface);
    range.collapse(false);
  }
  range.deleteContents();
  const last = content.lastChild ?? content;
  range.insertNode(content);
  placeCaret(last, true);
}

/**
 * One opening of a document in the editor: it fills the surface, keeps the live counts and the
 * structure marks current as the writer types, and writes the text into the library after a
 * pause and on every occasion on which it could otherwise be lost.
 */
export class EditorSession {
  private surface: HTMLElement | null = null;
  private dirty = false;
  private flushTimer: ReturnType<typeof setTimeout> | undefined;
  private recountFrame: number | null = null;
  private activeBlock: Element | null = null;
  private targetReached = false;
  // The content the library holds as far as this session knows: what it filled the surface
  // with, or what it last wrote. Any other content came from outside the editor.
  private knownContent: string | null = null;

  constructor(readonly docId: string) {}

  /** Fills the surface from the document and attaches the writing timer to it. */
  open(surface: HTMLElement): void {
    this.surface = surface;
    const document = this.fill(surface);
    // A task of a paper runs on the paper's clock; any other draft on the writing timer.
    const paper = document?.paper;
    if (paper) attachPaperClock(this.docId, (kind) => showPaperAlert(kind, paper.tasks.length > 1));
    else attachTimer(this.docId, showTimerAlert);
    runCommand('defaultParagraphSeparator', 'p');
    // A document opened to write in takes the focus, so typing starts at once.
    if (document) requestAnimationFrame(() => this.focusStart(document.words === 0));
  }

  /**
   * Shows the library's content of the document again when it changed outside the editor, as
   * when its manuscript file is opened anew while the draft is on screen. Keeping the old text
   * would write it back over the file's at the next keystroke.
   */
  followDocument(content: string): void {
    if (!this.surface || this.dirty || content === this.knownContent) return;
    this.fill(this.surface);
  }

  // Puts the document's content into the surface with its marks and counts.
  private fill(surface: HTMLElement): LibraryDocument | undefined {
    const document = getDocument(this.docId);
    this.knownContent = document?.content ?? null;
    surface.innerHTML = document?.content || EMPTY_PARAGRAPH;
    for (const marked of surface.querySelectorAll(`.${ACTIVE_CLASS}`)) {
      dropClass(marked, ACTIVE_CLASS);
    }
    markAllEmptiness(surface);
    this.activeBlock = null;
    this.targetReached = !!document && document.target > 0 && document.words >= document.target;
    this.recount();
    return document;
  }

  /** Writes what is pending and lets the timer go; the session is over. */
  leave(): void {
    this.flush();
    if (this.recountFrame !== null) cancelAnimationFrame(this.recountFrame);
    this.recountFrame = null;
    detachTimer();
    detachPaperClock();
    editorCounts.set(emptyCounts);
    this.surface = null;
  }

  /** The steps after every change of the surface's content. */
  edit(kind: EditKind): void {
    const surface = this.surface;
    if (!surface) return;
    this.dirty = true;
    this.keepOneParagraph(surface);
    if (endsParagraphs(kind)) removeDuplicatedGuidance(surface);
    const caretBlock = blockOf(window.getSelection()?.anchorNode ?? null, surface);
    if (isStructureParagraph(caretBlock)) markEmptiness(caretBlock);
    if (changesManyBlocks(kind)) markAllEmptiness(surface);
    this.scheduleRecount();
    this.startClockOnFirstKey();
    clearTimeout(this.flushTimer);
    this.flushTimer = setTimeout(() => this.flush(), FLUSH_DELAY_MS);
  }

  /**
   * Writes the text into the library if it changed since the last time, and the writing clock's
   * time with it in the same change; the library counts the text's words by the rule the live
   * count follows.
   */
  flush(): void {
    clearTimeout(this.flushTimer);
    this.flushTimer = undefined;
    if (!this.surface) return;
    const time = this.clockChanges();
    if (this.dirty) {
      this.dirty = false;
      updateDocument(this.docId, { content: this.surface.innerHTML, ...time });
      // The library keeps the text well-formed, which may differ from the surface's markup.
      this.knownContent = getDocument(this.docId)?.content ?? null;
    } else if (time.timeSpent !== undefined) updateDocument(this.docId, time, false);
  }

  // The clock's time, when the document does not hold it yet.
  private clockChanges(): { timeSpent?: number } {
    const timeSpent = takeTimeSpent(this.docId);
    if (timeSpent === null || timeSpent === getDocument(this.docId)?.timeSpent) return {};
    return { timeSpent };
  }

  /** The page is being hidden: write the text, then the library, whatever becomes of the page. */
  flushAndSave(): void {
    this.flush();
    saveLibraryNow().catch(() => undefined);
  }

  /** Marks the block that holds the selection's anchor as the active one. */
  followSelection(): void {
    const surface = this.surface;
    if (!surface) return;
    const block = blockOf(window.getSelection()?.anchorNode ?? null, surface);
    if (!block || block === this.activeBlock) return;
    // Enter copies the mark into the new paragraph, so every marked block is cleared.
    for (const marked of surface.querySelectorAll(`.${ACTIVE_CLASS}`)) {
      if (marked !== block) dropClass(marked, ACTIVE_CLASS);
    }
    block.classList.add(ACTIVE_CLASS);
    this.activeBlock = block;
    const active = Math.max(0, listBlocks(surface).indexOf(block));
    editorCounts.set((counts) => (counts.active === active ? counts : { ...counts, active }));
  }

  /**
   * Puts clipboard text in as plain paragraphs or one line; formatting never comes along. Under
   * exam conditions only text copied within the paper goes in; anything else is refused with a
   * quiet note.
   */
  paste(clipboardText: string): void {
    const rules = writingRules(getDocument(this.docId), Date.now());
    if (rules.locked) return;
    if (rules.examConditions && pasteIntoPaper(rules.paper!.id, clipboardText) === 'refuse') {
      this.refuseOutsideText();
      return;
    }
    const plan = planPaste(clipboardText);
    if (!plan || !this.surface) return;
    if (plan.kind === 'paragraphs') {
      if (!runCommand('insertHTML', plan.markup)) {
        const template = document.createElement('template');
        template.innerHTML = plan.markup;
        insertAtSelection(this.surface, template.content);
      }
    } else if (!runCommand('insertText', plan.text)) {
      insertAtSelection(this.surface, document.createTextNode(plan.text));
    }
    this.edit('insertFromPaste');
  }

  /** Says quietly why text from outside the paper did not go in under exam conditions. */
  refuseOutsideText(): void {
    showToast(messages().paper.bar.pasteRefused);
  }

  /** Tab writes an em space rather than leaving the surface. */
  insertTab(): void {
    if (!this.surface) return;
    if (!runCommand('insertText', EM_SPACE)) {
      insertAtSelection(this.surface, document.createTextNode(EM_SPACE));
    }
    this.edit('insertText');
  }

  /** Brings a block to the middle of the view and puts the caret at its end. */
  goToBlock(index: number): void {
    const surface = this.surface;
    const block = surface ? listBlocks(surface)[index] : undefined;
    if (!surface || !block) return;
    block.scrollIntoView({ block: 'center', behavior: 'smooth' });
    surface.focus({ preventScroll: true });
    placeCaret(block, true);
  }

  // A writer who already clicked into the text keeps the caret where they put it, and a dialog
  // opened together with the editor keeps the focus it took.
  private focusStart(empty: boolean): void {
    const surface = this.surface;
    if (!surface || surface.contains(document.activeElement) || dialogHoldsFocus()) return;
    surface.focus({ preventScroll: true });
    // Text already written keeps the caret where the web view puts it on focus, at its start; an
    // empty document gets it in its first paragraph, ready for the first word.
    if (!empty) return;
    placeCaret(listBlocks(surface)[0] ?? surface, false);
    // The web view does not always report a selection it was given by a script while the
    // window is not the active one, so the paragraph is marked here rather than left to that.
    this.followSelection();
  }

  // A surface emptied of every element gets its paragraph back; text typed straight into the
  // surface is kept inside it.
  private keepOneParagraph(surface: HTMLElement): void {
    if (surface.firstElementChild) return;
    const paragraph = document.createElement('p');
    paragraph.append(...surface.childNodes);
    if (!/\S/.test(paragraph.textContent ?? ''))
      paragraph.replaceChildren(document.createElement('br'));
    surface.append(paragraph);
    placeCaret(paragraph, true);
  }

  private scheduleRecount(): void {
    if (this.recountFrame !== null) return;
    this.recountFrame = requestAnimationFrame(() => this.recount());
  }

  private recount(): void {
    if (this.recountFrame !== null) cancelAnimationFrame(this.recountFrame);
    this.recountFrame = null;
    if (!this.surface) return;
    const started = performance.now();
    const counts = countSurface(this.surface, this.activeBlock);
    editorCounts.set(counts);
    // Only the latest measure is kept, so typing for hours stores nothing.
    performance.clearMeasures(RECOUNT_MEASURE);
    performance.measure(RECOUNT_MEASURE, { start: started });
    const document = getDocument(this.docId);
    const target = document?.target ?? 0;
    // Under exam conditions the word target keeps quiet: the exam gives no such signal.
    if (writingRules(document, Date.now()).examConditions) return;
    if (target > 0 && counts.words >= target && !this.targetReached) {
      this.targetReached = true;
      showToast(messages().editor.wordTargetToast);
    }
  }

  // A timed document whose clock has not run yet starts it with the first keystroke.
  private startClockOnFirstKey(): void {
    const clock = timerState.get();
    if (clock.docId === this.docId && !clock.running && clock.limit > 0 && clock.spent === 0) {
      startTimer();
    }
  }
}
