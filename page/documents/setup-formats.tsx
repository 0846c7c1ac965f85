import type { RefObject } from 'preact';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import type { ExamId } from './exams';
import { hasPaper, PAPER_MINUTES, paperTaskIds } from './paper-tasks';
import { useFocusOnMount } from './setup-focus';
import { taskTexts } from './setup-texts';
import { taskLengthText, taskTimeText } from './task-constraints';
import { tasksOfExam, type TaskId } from './tasks';

interface SetupFormatsProps {
  i18n: I18n;
  exam: ExamId;
  current: TaskId;
  /** The whole paper is the current choice rather than the task. */
  paper: boolean;
  onChoose: (task: TaskId) => void;
  onChoosePaper: () => void;
}

/** The row of the whole writing paper: every task in order, against one clock. */
function PaperRow({
  i18n,
  exam,
  chosen,
  onChoose,
}: {
  i18n: I18n;
  exam: ExamId;
  chosen: RefObject<HTMLButtonElement | null> | undefined;
  onChoose: () => void;
}) {
  const { m, plural } = i18n;
  return (
    <button
      ref={chosen}
      type="button"
      class="setup-option setup-format setup-paper"
      aria-pressed={chosen !== undefined}
      onClick={onChoose}
    >
      <span class="setup-format-text">
        <span class="setup-option-name">{m.paper.fullPaper}</span>
        <span class="setup-option-detail">{m.paper.setup.formatDetail}</span>
      </span>
      <span class="setup-format-facts">
        <span>
          <Icon name="clock" size={14} />
          {taskTimeText(i18n, PAPER_MINUTES)}
        </span>
        <span>
          <Icon name="layers" size={14} />
          {plural(m.paper.setup.tasks, paperTaskIds(exam).length)}
        </span>
      </span>
    </button>
  );
}

/**
 * The second step: one row per task of the exam with its standard time and length, and for an
 * exam with a writing paper, the whole paper after them.
 */
export function SetupFormats(props: SetupFormatsProps) {
  const { i18n, exam, current, paper, onChoose, onChoosePaper } = props;
  const chosen = useFocusOnMount<HTMLButtonElement>();
  return (
    <div class="setup-formats">
      {tasksOfExam(exam).map((spec) => {
        const texts = taskTexts(i18n.m, exam, spec.task);
        return (
          <button
            key={spec.task}
            ref={!paper && spec.task === current ? chosen : undefined}
            type="button"
            class="setup-option setup-format"
            aria-pressed={!paper && spec.task === current}
            onClick={() => onChoose(spec.task)}
          >
            <span class="setup-format-text">
              <span class="setup-option-name">{texts.name}</span>
              <span class="setup-option-detail">{texts.detail}</span>
            </span>
            <span class="setup-format-facts">
              <span>
                <Icon name="clock" size={14} />
                {taskTimeText(i18n, spec.minutes)}
              </span>
              <span>
                <Icon name="target" size={14} />
                {taskLengthText(i18n, spec.minWords)}
              </span>
            </span>
          </button>
        );
      })}
      {hasPaper(exam) ? (
        <PaperRow
          i18n={i18n}
          exam={exam}
          chosen={paper ? chosen : undefined}
          onChoose={onChoosePaper}
        />
      ) : null}
    </div>
  );
}
