import type { AssessmentIssue } from './assessment-result';
import { locateIssue } from './text-location';

/**
 * Replaces the issue's passage in the live editor by its suggestion. The suggestion is typed in
 * through the editing surface, so the change joins the surface's undo history; a surface that
 * refuses gets the text put in directly. False when the passage is no longer there or there is
 * nothing to put in its place.
 */
export function applyIssueInEditor(
  editor: HTMLElement,
  issue: Pick<AssessmentIssue, 'quote' | 'suggestion'>,
  assessedText: string,
): boolean {
  const range = locateIssue(editor, issue, assessedText);
  if (!range || !issue.suggestion) return false;
  editor.focus({ preventScroll: true });
  const selection = window.getSelection();
  selection?.removeAllRanges();
  selection?.addRange(range);
  const typed =
    typeof document.execCommand === 'function' &&
    document.execCommand('insertText', false, issue.suggestion);
  if (!typed) {
    range.deleteContents();
    range.insertNode(document.createTextNode(issue.suggestion));
  }
  return true;
}
