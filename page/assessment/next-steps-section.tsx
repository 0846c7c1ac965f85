import type { I18n } from '../i18n/bind-i18n';
import { Mark } from '../ui/mark';
import type { AssessmentResult } from './assessment-result';
import { bandUpOf } from './report-texts';

/** The plan: numbered next steps, and beside them what it takes to reach the next score. */
export function NextStepsSection({ i18n, result }: { i18n: I18n; result: AssessmentResult }) {
  if (result.next_steps.length === 0) return null;
  const { m, fmt } = i18n;
  const bandUp = bandUpOf(result);
  return (
    <section class="report-section" data-section="next">
      <h2 class="report-section-title display">{m.report.nextTitle}</h2>
      <div class="next-layout">
        <ol class="next-steps card">
          {result.next_steps.map((step, i) => (
            <li key={i}>
              <span class="next-number tabular">{i18n.number(i + 1)}</span>
              <span>{step}</span>
            </li>
          ))}
        </ol>
        {bandUp ? (
          <aside class="band-up-card card">
            <Mark size={26} />
            <h3 class="display">{fmt(m.report.bandUp, { target: bandUp.target })}</h3>
            <p>{bandUp.focus}</p>
          </aside>
        ) : null}
      </div>
    </section>
  );
}
