import type { StoredAssessment } from '../documents/document-record';
import { getDocument, updateDocument } from '../documents/library-operations';
import { refusedAsLocked } from '../documents/paper-lock';
import { messages } from '../i18n/current';
import { showToast } from '../ui/toast-store';
import { markedPositions } from './mark-essay';
import { assessedHint, findQuote, plainTextWithSegments, rangeFromOffsets } from './text-location';

// The stored markup is parsed in a document of its own, which has no window: nothing in the
// markup can load or run while the passage is looked for.
function detachedContent(markup: string): HTMLElement {
  const element = document.implementation.createHTMLDocument('').createElement('div');
  element.innerHTML = markup;
  return element;
}

function withApplied(
  assessments: readonly StoredAssessment[],
  assessmentId: string,
  issueIndex: number,
): StoredAssessment[] {
  return assessments.map((stored) => {
    if (stored.id !== assessmentId) return stored;
    const applied = stored.applied ?? [];
    return applied.includes(issueIndex) ? stored : { ...stored, applied: [...applied, issueIndex] };
  });
}

// Two issues may quote the same words; the report marks them at different places, and the
// passage to change is the one the writer saw marked. An issue the report could not mark is
// looked for near the quote's first place in the assessed text.
function assessedPosition(stored: StoredAssessment, issueIndex: number): number {
  const { issues } = stored.result;
  const marked = markedPositions(stored.text, issues).get(issueIndex);
  return marked ?? assessedHint(stored.text, issues[issueIndex].quote);
}

function locate(content: HTMLElement, stored: StoredAssessment, issueIndex: number): Range | null {
  const { quote } = stored.result.issues[issueIndex];
  const { text, segments } = plainTextWithSegments(content);
  const at = findQuote(text, quote, assessedPosition(stored, issueIndex));
  return at === -1 ? null : rangeFromOffsets(segments, at, at + quote.length);
}

function passageGone(): false {
  showToast(messages().report.notInDraft, { tone: 'error' });
  return false;
}

/**
 * Puts an issue's suggestion in place of its quote in the document's stored content, and notes
 * the issue as applied on the assessment. When the passage can no longer be found, or the draft
 * is a task of a paper that has ended, the writer is told and nothing changes. True when the
 * draft was changed.
 */
export function applyIssueToDocument(
  docId: string,
  stored: StoredAssessment,
  issueIndex: number,
): boolean {
  if (refusedAsLocked(docId)) return false;
  const record = getDocument(docId);
  const issue = stored.result.issues[issueIndex];
  if (!record || !issue) return passageGone();
  if (issue.suggestion === '' || issue.suggestion === issue.quote) return false;
  const content = detachedContent(record.content);
  const range = locate(content, stored, issueIndex);
  if (!range) return passageGone();
  range.deleteContents();
  range.insertNode(content.ownerDocument.createTextNode(issue.suggestion));
  content.normalize();
  updateDocument(docId, {
    content: content.innerHTML,
    assessments: withApplied(record.assessments, stored.id, issueIndex),
  });
  showToast(messages().toasts.applied);
  return true;
}
