import { examGlyphs, examIds, type ExamId } from '../documents/exams';
import { hasPaper, PAPER_MINUTES } from '../documents/paper-tasks';
import { tasksOfExam, type TaskSpec } from '../documents/tasks';
import type { I18n } from '../i18n/bind-i18n';
import { setOverlays } from '../shell/overlays';
import { Icon } from '../ui/icon';

function taskLine(i18n: I18n, spec: TaskSpec): string {
  const { m } = i18n;
  if (spec.exam === 'free') return m.common.untimed;
  return `${m.taskShort[spec.task]} · ${i18n.plural(m.common.minutes, spec.minutes)}`;
}

// Free writing has no format to choose, so it opens straight on the session step.
function startPath(exam: ExamId): void {
  setOverlays({ setup: { exam, step: exam === 'free' ? 2 : 1 } });
}

// The whole paper has its tasks set by the exam, so it opens on the questions and the time.
function startPaper(exam: ExamId): void {
  setOverlays({ setup: { exam, paper: true, step: 2 } });
}

function PaperStart({ i18n, exam }: { i18n: I18n; exam: ExamId }) {
  const { m, plural } = i18n;
  return (
    <button type="button" class="path-paper" onClick={() => startPaper(exam)}>
      <Icon name="layers" size={15} />
      <span>{m.paper.fullPaper}</span>
      <span class="path-paper-time tabular">{plural(m.common.minutes, PAPER_MINUTES)}</span>
    </button>
  );
}

/**
 * One card per exam, each with its tasks and their times, leading into the setup dialog; an
 * exam with a writing paper also offers the whole paper.
 */
export function PracticePaths({ i18n }: { i18n: I18n }) {
  const { m } = i18n;
  return (
    <section class="home-section enter">
      <header class="home-section-head">
        <h2 class="home-section-title">{m.home.pathsTitle}</h2>
        <p class="home-section-hint">{m.home.pathsHint}</p>
      </header>
      <div class="paths-grid">
        {examIds.map((exam) => (
          <div key={exam} class="card lift path-card">
            <button type="button" class="path-main" onClick={() => startPath(exam)}>
              <span class="path-glyph">
                <Icon name={examGlyphs[exam]} size={22} />
              </span>
              <span class="path-name">{m.exams[exam].name}</span>
              <span class="path-detail">{m.exams[exam].detail}</span>
              <span class="path-tasks">
                {tasksOfExam(exam).map((spec) => (
                  <span key={spec.task} class="path-task tabular">
                    {taskLine(i18n, spec)}
                  </span>
                ))}
              </span>
            </button>
            {hasPaper(exam) ? <PaperStart i18n={i18n} exam={exam} /> : null}
          </div>
        ))}
      </div>
    </section>
  );
}
