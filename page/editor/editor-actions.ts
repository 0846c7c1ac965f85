import type { AssessmentIssue } from '../assessment/assessment-result';
import { applyIssueInEditor } from '../assessment/apply-issue-in-editor';
import { flashRange } from '../assessment/flash-range';
import { locateIssue } from '../assessment/text-location';
import {
  deleteDocument,
  duplicateDocument,
  getDocument,
  updateDocument,
} from '../documents/library-operations';
import { saveLibraryNow } from '../documents/library-save';
import { refusedAsLocked } from '../documents/paper-lock';
import { messages } from '../i18n/current';
import { interpolate } from '../i18n/interpolate';
import { manuscriptHooks } from '../shell/manuscript-hooks';
import { setOverlays } from '../shell/overlays';
import { navigate } from '../shell/route';
import { showToast } from '../ui/toast-store';
import type { EditorSession } from './editor-session';
import { paperDeleteAsk } from './paper-delete';
import { writingRules } from './writing-rules';

/** The editor's commands on its document; each first commits what was typed. */
export interface EditorActions {
  goHome(): void;
  assess(): void;
  save(): Promise<void>;
  saveAs(): Promise<void>;
  exportDocument(): void;
  duplicate(): void;
  remove(): void;
  openReport(): void;
  showIssue(issue: AssessmentIssue, assessedText: string): void;
  /** Puts the caret on a correction's passage, selected, as when arriving from elsewhere. */
  goToIssue(issue: Pick<AssessmentIssue, 'quote' | 'suggestion'>, assessedText: string): void;
  applyIssue(index: number): void;
}

function notInDraft(): void {
  showToast(messages().report.notInDraft, { tone: 'error' });
}

export function editorActions(
  session: EditorSession,
  surface: () => HTMLElement | null,
): EditorActions {
  const docId = session.docId;
  return {
    goHome() {
      session.flush();
      navigate({ screen: 'home' });
    },
    assess() {
      session.flush();
      setOverlays({ assess: { docId } });
    },
    async save() {
      session.flush();
      const m = messages();
      try {
        await saveLibraryNow();
        showToast(m.toasts.saved);
      } catch {
        showToast(m.toasts.saveFailed, { tone: 'error' });
      }
    },
    // Save as is what the writer turns to when the library cannot be saved, so it goes ahead
    // even when that save failed.
    async saveAs() {
      session.flush();
      await saveLibraryNow().catch(() => undefined);
      await manuscriptHooks.saveDocumentAs(docId);
    },
    exportDocument() {
      session.flush();
      setOverlays({ exportDoc: { docId } });
    },
    duplicate() {
      session.flush();
      const m = messages();
      const copy = duplicateDocument(docId, `(${m.common.duplicate.toLowerCase()})`);
      if (!copy) return;
      showToast(m.toasts.duplicated);
      navigate({ screen: 'editor', docId: copy.id });
    },
    remove() {
      // A task of a paper goes only with the whole paper, which the writer is asked about.
      if (writingRules(getDocument(docId), Date.now()).fullPaper) {
        paperDeleteAsk.set(docId);
        return;
      }
      const title = getDocument(docId)?.title ?? '';
      // Leaving first lets the editor write its last keystrokes into the document, so Undo
      // brings back everything that was typed.
      navigate({ screen: 'drafts' });
      const undo = deleteDocument(docId);
      const m = messages();
      showToast(interpolate(m.drafts.deleted, { title }), {
        action: { label: m.common.undo, run: undo },
      });
    },
    openReport() {
      const newest = getDocument(docId)?.assessments[0];
      if (!newest) return;
      session.flush();
      navigate({ screen: 'report', docId, assessmentId: newest.id });
    },
    showIssue(issue, assessedText) {
      const element = surface();
      const range = element ? locateIssue(element, issue, assessedText) : null;
      if (range) flashRange(range);
      else notInDraft();
    },
    goToIssue(issue, assessedText) {
      const element = surface();
      const range = element ? locateIssue(element, issue, assessedText) : null;
      if (!element || !range) {
        notInDraft();
        return;
      }
      element.focus({ preventScroll: true });
      const selection = window.getSelection();
      selection?.removeAllRanges();
      selection?.addRange(range);
      flashRange(range);
    },
    applyIssue(index) {
      if (refusedAsLocked(docId)) return;
      const element = surface();
      const newest = getDocument(docId)?.assessments[0];
      const issue = newest?.result.issues[index];
      if (!element || !newest || !issue || !applyIssueInEditor(element, issue, newest.text)) {
        notInDraft();
        return;
      }
      session.edit('insertReplacementText');
      const applied = [...new Set([...(newest.applied ?? []), index])];
      const assessments = getDocument(docId)!.assessments.map((stored) =>
        stored.id === newest.id ? { ...stored, applied } : stored,
      );
      updateDocument(docId, { assessments }, false);
      showToast(messages().toasts.applied);
    },
  };
}
