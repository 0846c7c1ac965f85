import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import type { ExamId } from './exams';
import { useFocusOnMount } from './setup-focus';
import { taskTexts } from './setup-texts';
import { taskLengthText, taskTimeText } from './task-constraints';
import { tasksOfExam, type TaskId } from './tasks';

interface SetupFormatsProps {
  i18n: I18n;
  exam: ExamId;
  current: TaskId;
  onChoose: (task: TaskId) => void;
}

/** The second step: one row per task of the exam with its standard time and length. */
export function SetupFormats({ i18n, exam, current, onChoose }: SetupFormatsProps) {
  const chosen = useFocusOnMount<HTMLButtonElement>();
  return (
    <div class="setup-formats">
      {tasksOfExam(exam).map((spec) => {
        const texts = taskTexts(i18n.m, exam, spec.task);
        return (
          <button
            key={spec.task}
            ref={spec.task === current ? chosen : undefined}
            type="button"
            class="setup-option setup-format"
            aria-pressed={spec.task === current}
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
    </div>
  );
}
