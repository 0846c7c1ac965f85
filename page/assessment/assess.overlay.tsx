import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';
import { libraryState } from '../documents/library-stores';
import { underExamConditions } from '../documents/paper-lock';
import { messages } from '../i18n/current';
import { showToast } from '../ui/toast-store';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { prefsStore } from '../settings/prefs-store';
import type { DocumentOverlay } from '../shell/overlays';
import { dispatchFlush } from '../shell/flush-event';
import { navigate } from '../shell/route';
import type { OverlayProps } from '../shell/view-registry';
import { announce } from '../ui/toast-store';
import { clearFinishedJob, sendJobToBackground } from './assessment-job-operations';
import { assessmentJobs, isJobActive, type AssessmentJob } from './assessment-jobs';
import { initialChoices, type AssessChoices } from './assess-choices';
import { ProgressView } from './assess-progress';
import { closeAssessDialog, SelectionView } from './assess-selection';
import './assess.css';

/** A job finished this long before the dialog opened is announced, not opened by the dialog. */
const OPENS_REPORT_WITHIN_MS = 60 * 60 * 1000;

/**
 * Whether the dialog should open the report of the job itself: the job finished in front of the
 * writer, and was started while, or shortly before, the dialog was open.
 */
export function opensReport(job: AssessmentJob | undefined, openedAt: number): boolean {
  return (
    job?.phase === 'done' &&
    job.assessmentId !== undefined &&
    !job.background &&
    job.startedAt >= openedAt - OPENS_REPORT_WITHIN_MS
  );
}

/**
 * The assessment dialog of one document: the choices before sending, or the progress of the
 * document's job while one runs. When the job finishes in front of the writer the dialog closes
 * and the report opens; closing it while the job runs lets the job go on in the background.
 */
function AssessDocumentDialog({ docId }: { docId: string }) {
  const document = useStore(libraryState, (library) =>
    library.documents.find((candidate) => candidate.id === docId),
  );
  const job = useStore(assessmentJobs, (jobs) => jobs[docId]);
  const openedAt = useRef(Date.now());
  const { lang, m } = useI18n();
  // The choices outlive the switch to the progress view, so a failed request is retried with
  // what the writer chose rather than with the defaults.
  const [choices, setChoices] = useState<AssessChoices | null>(null);

  // The word count is measured on the document, so the open editor commits its last keystrokes.
  useLayoutEffect(dispatchFlush, []);

  useEffect(() => {
    if (!job || !opensReport(job, openedAt.current)) return;
    clearFinishedJob(docId);
    closeAssessDialog();
    navigate({ screen: 'report', docId, assessmentId: job.assessmentId });
    // The report replaces the dialog without the writer asking; its heading takes the focus, and
    // a screen reader hears why the screen changed.
    announce(m.report.ready);
  }, [job, docId]);

  // However it was asked for (a shortcut, the palette), assessment waits for the paper's end.
  const waitsForPaper = underExamConditions(document);
  useEffect(() => {
    if (!waitsForPaper) return;
    closeAssessDialog();
    showToast(messages().paper.bar.assessLater);
  }, [waitsForPaper]);

  if (!document || waitsForPaper) return null;
  if (isJobActive(job)) {
    const toBackground = () => {
      sendJobToBackground(docId);
      closeAssessDialog();
    };
    return <ProgressView job={job} onClose={toBackground} />;
  }
  return (
    <SelectionView
      document={document}
      job={job}
      choices={choices ?? initialChoices(document, prefsStore.get(), lang)}
      onChoices={setChoices}
      onClose={closeAssessDialog}
    />
  );
}

/** The dialog for the overlay's document; another document starts afresh with its own choices. */
export default function AssessDialog({ value }: OverlayProps<DocumentOverlay>) {
  return <AssessDocumentDialog key={value.docId} docId={value.docId} />;
}
