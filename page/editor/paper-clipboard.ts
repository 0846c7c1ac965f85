/**
 * What was copied or cut within each paper while the page runs. Under exam conditions only
 * such text may be pasted: the writer moves their own words about, but brings in nothing from
 * outside the paper.
 */
const copiedWithin = new Map<string, string[]>();

/** The texts kept per paper; older ones give way, as a clipboard's do. */
const KEPT_COPIES = 20;

/** Text as it is compared: line ends and runs of white space differ between a copy and a paste. */
export function clipboardKey(text: string): string {
  return text.replace(/\s+/gu, ' ').trim();
}

export type PasteDecision = 'paste' | 'refuse';

/** Whether clipboard text may be pasted, given the texts copied within the paper. */
export function pasteDecision(text: string, copied: readonly string[]): PasteDecision {
  const key = clipboardKey(text);
  return key === '' || copied.includes(key) ? 'paste' : 'refuse';
}

/** Remembers text copied or cut within a paper. */
export function rememberCopy(paperId: string, text: string): void {
  const key = clipboardKey(text);
  if (key === '') return;
  const kept = (copiedWithin.get(paperId) ?? []).filter((earlier) => earlier !== key);
  copiedWithin.set(paperId, [key, ...kept].slice(0, KEPT_COPIES));
}

/** The decision for a paste into a task of the paper. */
export function pasteIntoPaper(paperId: string, text: string): PasteDecision {
  return pasteDecision(text, copiedWithin.get(paperId) ?? []);
}

/** The text a copy or cut event takes: a field's selection, or the page's. */
export function selectedText(event: Event): string {
  const target = event.target;
  if (target instanceof HTMLTextAreaElement || target instanceof HTMLInputElement) {
    const { selectionStart, selectionEnd, value } = target;
    return selectionStart === null || selectionEnd === null
      ? ''
      : value.slice(selectionStart, selectionEnd);
  }
  return window.getSelection()?.toString() ?? '';
}

// A drag that began on the page moves the writer's own text; any other drop comes from outside.
let dragWithinPage = false;

/** Whether text dropped now may go in: only text dragged within the page. */
export function dropDecision(): PasteDecision {
  return dragWithinPage ? 'paste' : 'refuse';
}

/**
 * The handlers the editor screen of a paper's task listens with: every copy, cut and drag made
 * on it is within the paper. Nothing for a draft outside a paper.
 */
export function paperClipboardWatch(paper: { id: string } | null) {
  if (!paper) return {};
  const remember = (event: Event) => rememberCopy(paper.id, selectedText(event));
  return {
    onCopy: remember,
    onCut: remember,
    onDragStart: () => {
      dragWithinPage = true;
    },
    onDragEnd: () => {
      dragWithinPage = false;
    },
  };
}
