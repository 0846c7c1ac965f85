import { cefrLevels } from '../documents/bands-and-levels';
import type { ExamId } from '../documents/exams';
import { formatBand } from '../documents/format-band';
import { dayKey } from '../documents/day-key';
import { useStore } from '../foundation/use-store';
import type { I18n } from '../i18n/bind-i18n';
import { useI18n } from '../i18n/use-i18n';
import { prefsStore, updatePrefs } from '../settings/prefs-store';
import { SettingRow } from '../settings/setting-row';
import { SettingsCard } from '../settings/settings-card';
import { isIeltsExam, readExamPlan, type ExamPlan } from './exam-plan';

const planExams: readonly ExamId[] = ['ielts_academic', 'ielts_general', 'cefr'];
// Bands below 4 are not a goal anyone sets; the list stays short enough to scan.
const targetBands = [4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9];

function savePlan(plan: ExamPlan | null): void {
  updatePrefs({ examPlan: plan && { exam: plan.exam, date: plan.date, target: plan.target } });
}

function targetOptions(exam: ExamId): { value: string; label: string }[] {
  if (isIeltsExam(exam)) {
    return targetBands.map((band) => ({ value: String(band), label: formatBand(band) }));
  }
  return cefrLevels.map((level) => ({ value: level, label: level }));
}

function readTarget(exam: ExamId, value: string): ExamPlan['target'] {
  if (value === '') return null;
  return isIeltsExam(exam) ? Number(value) : (value as ExamPlan['target']);
}

function PlanDetails({ i18n, plan }: { i18n: I18n; plan: ExamPlan }) {
  const t = i18n.m.plan;
  return (
    <>
      <SettingRow name={t.date} hint={t.dateHint} htmlFor="settings-exam-date">
        <input
          id="settings-exam-date"
          class="input exam-date"
          type="date"
          min={dayKey(Date.now())}
          value={plan.date}
          onChange={(event) => savePlan({ ...plan, date: event.currentTarget.value })}
        />
      </SettingRow>
      <SettingRow name={t.target} hint={t.targetHint} htmlFor="settings-exam-target">
        <select
          id="settings-exam-target"
          class="select"
          value={plan.target === null ? '' : String(plan.target)}
          onChange={(event) =>
            savePlan({ ...plan, target: readTarget(plan.exam, event.currentTarget.value) })
          }
        >
          <option value="">{t.noTarget}</option>
          {targetOptions(plan.exam).map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      </SettingRow>
    </>
  );
}

/** The exam the writer prepares for, its date and the target; all optional. */
export function ExamPlanCard() {
  const i18n = useI18n();
  const t = i18n.m.plan;
  const plan = readExamPlan(useStore(prefsStore, (prefs) => prefs.examPlan));
  const chooseExam = (value: string) => {
    if (value === '') return savePlan(null);
    const exam = value as ExamId;
    // A target of the other scale means nothing for the new exam, so it is dropped.
    const keepTarget = plan !== null && isIeltsExam(plan.exam) === isIeltsExam(exam);
    savePlan({ exam, date: plan?.date ?? '', target: keepTarget ? plan.target : null });
  };
  return (
    <SettingsCard icon="target" title={t.cardTitle} order={2}>
      <SettingRow name={t.exam} hint={t.examHint} htmlFor="settings-exam">
        <select
          id="settings-exam"
          class="select"
          value={plan?.exam ?? ''}
          onChange={(event) => chooseExam(event.currentTarget.value)}
        >
          <option value="">{t.noExam}</option>
          {planExams.map((exam) => (
            <option key={exam} value={exam}>
              {i18n.m.exams[exam].name}
            </option>
          ))}
        </select>
      </SettingRow>
      {plan ? <PlanDetails i18n={i18n} plan={plan} /> : null}
    </SettingsCard>
  );
}
