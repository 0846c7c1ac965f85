import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { examGlyphs, examIds, type ExamId } from './exams';
import { useFocusOnMount } from './setup-focus';

interface SetupExamsProps {
  i18n: I18n;
  current: ExamId;
  onChoose: (exam: ExamId) => void;
}

/** The first step: one card per exam, the current one marked. */
export function SetupExams({ i18n, current, onChoose }: SetupExamsProps) {
  const { m } = i18n;
  const chosen = useFocusOnMount<HTMLButtonElement>();
  return (
    <div class="setup-exams">
      {examIds.map((exam) => (
        <button
          key={exam}
          ref={exam === current ? chosen : undefined}
          type="button"
          class="setup-option setup-exam"
          aria-pressed={exam === current}
          onClick={() => onChoose(exam)}
        >
          <span class="setup-option-glyph">
            <Icon name={examGlyphs[exam]} size={22} />
          </span>
          <span class="setup-option-name">{m.exams[exam].name}</span>
          <span class="setup-option-detail">{m.exams[exam].detail}</span>
        </button>
      ))}
    </div>
  );
}
