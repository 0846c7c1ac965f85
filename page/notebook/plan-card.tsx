import { scoreOf } from '../assessment/score';
import type { Library } from '../documents/document-record';
import { formatBand } from '../documents/format-band';
import { useStore } from '../foundation/use-store';
import type { I18n } from '../i18n/bind-i18n';
import { bandPoints } from '../home/band-points';
import { navigate } from '../shell/route';
import { prefsStore } from '../settings/prefs-store';
import { Icon } from '../ui/icon';
import { daysUntil } from './calendar-weeks';
import { levelTimeline } from './criterion-trends';
import { isIeltsExam, readExamPlan, type ExamPlan } from './exam-plan';
import { tasksLeft, weekPlan, type PlanLine } from './week-plan';

function daysText(i18n: I18n, date: string): string {
  const { plan } = i18n.m;
  if (date === '') return plan.noDate;
  const days = daysUntil(date);
  if (days === 0) return plan.examToday;
  return days < 0 ? plan.examPassed : i18n.plural(plan.daysLeft, days);
}

// The newest result on the plan's scale: a band for IELTS, a level for CEFR.
function latestText(library: Library, exam: ExamPlan['exam']): string {
  if (isIeltsExam(exam)) return scoreOf(bandPoints(library.documents).at(-1)?.overall).text;
  return levelTimeline(library.documents).at(-1)?.level ?? '\u2014';
}

function targetText(plan: ExamPlan): string {
  if (plan.target === null) return '\u2014';
  return typeof plan.target === 'number' ? formatBand(plan.target) : plan.target;
}

function WeekLine({ i18n, line }: { i18n: I18n; line: PlanLine }) {
  const { m } = i18n;
  const done = line.done >= line.planned;
  return (
    <li class={done ? 'plan-line done' : 'plan-line'}>
      <span class="plan-task">{m.taskShort[line.task]}</span>
      <span class="plan-pips" aria-hidden="true">
        {Array.from({ length: line.planned }, (_, index) => (
          <span key={index} class={index < line.done ? 'plan-pip filled' : 'plan-pip'} />
        ))}
      </span>
      <span class="plan-count tabular">
        {i18n.fmt(m.plan.weekLine, { done: line.done, planned: line.planned })}
      </span>
    </li>
  );
}

function SetUp({ i18n }: { i18n: I18n }) {
  const { plan } = i18n.m;
  return (
    <section class="card home-card plan-card enter">
      <h2 class="home-card-title">{plan.setUpTitle}</h2>
      <p class="plan-setup-body">{plan.setUpBody}</p>
      <button
        type="button"
        class="btn secondary sm"
        onClick={() => navigate({ screen: 'settings' })}
      >
        <Icon name="target" size={16} />
        {plan.setUpAction}
      </button>
    </section>
  );
}

/** The days to the exam, the latest result beside the target, and this week's tasks. */
export function PlanCard({ i18n, library }: { i18n: I18n; library: Library }) {
  const { m } = i18n;
  const plan = readExamPlan(useStore(prefsStore, (prefs) => prefs.examPlan));
  if (!plan) return <SetUp i18n={i18n} />;
  const lines = weekPlan(library.documents, plan.exam);
  const left = tasksLeft(lines);
  return (
    <section class="card home-card plan-card enter">
      <header class="home-card-head">
        <h2 class="home-card-title">{m.plan.homeTitle}</h2>
        <span class="home-tag">{m.exams[plan.exam].short}</span>
      </header>
      <p class="plan-days display">{daysText(i18n, plan.date)}</p>
      <div class="progress-figures plan-figures">
        <div class="progress-figure">
          <span class="progress-figure-label">{m.plan.latest}</span>
          <span class="progress-figure-value display tabular plan-latest">
            {latestText(library, plan.exam)}
          </span>
        </div>
        <div class="progress-figure">
          <span class="progress-figure-label">{m.plan.targetShort}</span>
          <span class="progress-figure-value display tabular plan-target">{targetText(plan)}</span>
        </div>
      </div>
      <h3 class="plan-week-title">{m.plan.weekTitle}</h3>
      <ul class="plan-lines">
        {lines.map((line) => (
          <WeekLine key={line.task} i18n={i18n} line={line} />
        ))}
      </ul>
      <p class="plan-left">{left === 0 ? m.plan.weekDone : i18n.plural(m.plan.tasksLeft, left)}</p>
    </section>
  );
}
