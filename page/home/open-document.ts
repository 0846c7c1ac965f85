import { setOverlays } from '../shell/overlays';
import { navigate } from '../shell/route';

/** Opens a document in the editor. */
export function openInEditor(docId: string): void {
  navigate({ screen: 'editor', docId });
}

/** Opens a document in the editor with the assessment dialog over it. */
export function assessInEditor(docId: string): void {
  navigate({ screen: 'editor', docId });
  setOverlays({ assess: { docId } });
}

/** Opens the report of one assessment of a document. */
export function openReport(docId: string, assessmentId: string): void {
  navigate({ screen: 'report', docId, assessmentId });
}
