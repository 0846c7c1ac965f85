import { useEffect, useState } from 'preact/hooks';
import { useI18n } from '../i18n/use-i18n';
import { Dialog } from '../ui/dialog';
import { Icon } from '../ui/icon';
import type { AssessmentJob } from './assessment-jobs';
import { barPercent, progressFraction, progressStatus, stageIndex } from './assess-progress-model';

/** The current time, refreshed at the given interval while the view is shown. */
function useNow(intervalMs: number): number {
  const [now, setNow] = useState(Date.now);
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), intervalMs);
    return () => clearInterval(timer);
  }, [intervalMs]);
  return now;
}

function stageState(at: number, current: number): 'done' | 'current' | 'ahead' {
  if (at < current) return 'done';
  return at === current ? 'current' : 'ahead';
}

/**
 * The assessment on its way: a bar paced by the usual duration of the mode, the stage the
 * examiner is probably at, and a status line that tells about the queue and connection trouble.
 */
export function ProgressView({ job, onClose }: { job: AssessmentJob; onClose: () => void }) {
  const { m } = useI18n();
  const t = m.assess;
  const now = useNow(250);
  const fraction = progressFraction(job, now - job.startedAt);
  const stage = stageIndex(job.phase, fraction);
  return (
    <Dialog label={t.progressTitle} width={560} onClose={onClose} className="assess-progress">
      <div class="dialog-head">
        <div class="assess-progress-glyph">
          <Icon name="sparkle" size={22} />
        </div>
        <div>
          <h2 class="dialog-title">{t.progressTitle}</h2>
          <p class="dialog-subtitle assess-status" role="status" aria-live="polite">
            {progressStatus(t, job, stage)}
          </p>
        </div>
      </div>
      <div class="dialog-body">
        <div class="assess-bar" aria-hidden="true">
          <span
            class={job.phase === 'waiting' ? 'assess-bar-fill waiting' : 'assess-bar-fill'}
            style={{ width: `${barPercent(fraction)}%` }}
          />
        </div>
        <ol class="assess-stages">
          {t.stages.map((name, at) => {
            const state = stageState(at, stage);
            return (
              <li
                key={name}
                class={`assess-stage ${state}`}
                aria-current={state === 'current' ? 'step' : undefined}
              >
                <span class="assess-stage-mark">
                  {state === 'done' ? <Icon name="check" size={13} stroke={2.4} /> : null}
                </span>
                {name}
              </li>
            );
          })}
        </ol>
      </div>
      <div class="dialog-foot assess-foot">
        <p class="assess-hint">{t.keepWritingHint}</p>
        <button type="button" class="btn primary assess-keep-writing" onClick={onClose}>
          <Icon name="edit" size={16} />
          {t.keepWriting}
        </button>
      </div>
    </Dialog>
  );
}
