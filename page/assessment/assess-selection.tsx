import type { LibraryDocument } from '../documents/document-record';
import { countDocumentWords } from '../documents/count-words';
import { getDocument } from '../documents/library-operations';
import { plainText } from '../documents/plain-text';
import { taskSpec } from '../documents/tasks';
import { timerState } from '../editor/timer-state';
import { useI18n } from '../i18n/use-i18n';
import { dispatchFlush } from '../shell/flush-event';
import { navigate } from '../shell/route';
import { setOverlays } from '../shell/overlays';
import { Dialog } from '../ui/dialog';
import { DialogHead } from '../ui/dialog-head';
import { Icon } from '../ui/icon';
import { clearFinishedJob, startAssessment } from './assessment-job-operations';
import type { AssessmentJob } from './assessment-jobs';
import { AssessFields, WordLine } from './assess-fields';
import { minutesUsed, type AssessChoices } from './assess-choices';
import { ModeCards } from './assess-mode-cards';
import { errorMessage } from './error-message';
import { noCentreError } from './run-assessment-job';
import { canSend, sendingMinimum } from './send-minimum';

interface SelectionProps {
  document: LibraryDocument;
  /** The document's job, when it has ended; a failed one is shown with its reason. */
  job: AssessmentJob | undefined;
  choices: AssessChoices;
  onChoices: (next: AssessChoices) => void;
  onClose: () => void;
}

function FailureLine({ job, onClose }: { job: AssessmentJob; onClose: () => void }) {
  const i18n = useI18n();
  const { m } = i18n;
  const withoutCentre = job.error?.code === noCentreError.code;
  // Going to set the address deals with this failure, so the dialog opens afresh next time.
  const openSettings = () => {
    clearFinishedJob(job.docId);
    onClose();
    navigate({ screen: 'settings' });
  };
  return (
    <div class="assess-failure" role="alert">
      <Icon name="alertCircle" size={18} />
      <p>
        {m.assess.failedTitle}. {errorMessage(i18n, job.error)}
      </p>
      {withoutCentre ? (
        <button type="button" class="btn secondary sm assess-open-settings" onClick={openSettings}>
          <Icon name="settings" size={15} />
          {m.assess.openSettings}
        </button>
      ) : null}
    </div>
  );
}

/**
 * Starts the request with the choices and the writing time counted for the document. The open
 * editor commits its last keystrokes first, so the text sent is the text on screen.
 */
function start(docId: string, choices: AssessChoices): void {
  dispatchFlush();
  const document = getDocument(docId);
  if (!document) return;
  clearFinishedJob(docId);
  startAssessment(docId, {
    text: plainText(document.content),
    ...choices,
    minutesUsed: minutesUsed(document, timerState.get()),
  });
}

/**
 * The choices before sending: the kind of assessment, the test and format it is judged by and
 * the language of the feedback, with the draft's length measured against the format.
 */
export function SelectionView({ document, job, choices, onChoices, onClose }: SelectionProps) {
  const i18n = useI18n();
  const { m } = i18n;
  const count = countDocumentWords(document.content);
  const { minWords } = taskSpec(choices.exam, choices.task);
  const sendable = canSend(count, minWords);
  const failed = job?.phase === 'failed';
  return (
    <Dialog label={m.assess.title} width={720} onClose={onClose} className="assess-dialog">
      <DialogHead title={m.assess.title} subtitle={m.assess.subtitle} onClose={onClose} />
      <div class="dialog-body assess-body">
        {failed ? <FailureLine job={job} onClose={onClose} /> : null}
        <ModeCards
          texts={m.assess}
          mode={choices.mode}
          onChoose={(mode) => onChoices({ ...choices, mode })}
        />
        <AssessFields i18n={i18n} choices={choices} onChange={onChoices} />
        <WordLine i18n={i18n} count={count} minWords={minWords} />
        <p class="assess-privacy">
          <Icon name="lock" size={15} />
          {m.assess.privacy}
        </p>
      </div>
      <div class="dialog-foot assess-foot">
        {sendable ? null : (
          <p class="assess-blocked">{i18n.plural(m.assess.tooShort, sendingMinimum(minWords))}</p>
        )}
        <button type="button" class="btn ghost" onClick={onClose}>
          {m.common.cancel}
        </button>
        <button
          type="button"
          class="btn spark assess-start"
          disabled={!sendable}
          onClick={() => start(document.id, choices)}
        >
          <Icon name="sparkle" size={17} />
          {failed ? m.assess.failedRetry : m.assess.start}
        </button>
      </div>
    </Dialog>
  );
}

/** Closes the dialog without touching any job. */
export function closeAssessDialog(): void {
  setOverlays({ assess: null });
}
