import { examIds } from '../documents/exams';
import { tasksOfExam } from '../documents/tasks';
import type { I18n } from '../i18n/bind-i18n';
import { languageCodes, type LanguageCode } from '../i18n/languages';
import { Icon } from '../ui/icon';
import { Segmented } from '../ui/segmented';
import { withExam, type AssessChoices } from './assess-choices';
import { wordLineKind } from './send-minimum';

interface FieldsProps {
  i18n: I18n;
  choices: AssessChoices;
  onChange: (next: AssessChoices) => void;
}

function taskName(i18n: I18n, exam: string, task: string): string {
  const names = i18n.m.tasks as Record<string, Record<string, { name: string }> | undefined>;
  return names[exam]?.[task]?.name ?? task;
}

function examName(i18n: I18n, exam: string): string {
  const names = i18n.m.exams as Record<string, { name: string } | undefined>;
  return names[exam]?.name ?? exam;
}

/** The test, the format and the language of the feedback. */
export function AssessFields({ i18n, choices, onChange }: FieldsProps) {
  const t = i18n.m.assess;
  return (
    <div class="assess-fields">
      <label class="assess-field">
        <span class="assess-field-label">{t.exam}</span>
        <select
          class="select assess-exam"
          value={choices.exam}
          onChange={(event) => onChange(withExam(choices, event.currentTarget.value))}
        >
          {examIds.map((exam) => (
            <option key={exam} value={exam}>
              {examName(i18n, exam)}
            </option>
          ))}
        </select>
      </label>
      <label class="assess-field">
        <span class="assess-field-label">{t.task}</span>
        <select
          class="select assess-task"
          value={choices.task}
          onChange={(event) => onChange({ ...choices, task: event.currentTarget.value })}
        >
          {tasksOfExam(choices.exam).map((spec) => (
            <option key={spec.task} value={spec.task}>
              {taskName(i18n, choices.exam, spec.task)}
            </option>
          ))}
        </select>
      </label>
      <div class="assess-field">
        <span class="assess-field-label">{t.language}</span>
        <Segmented<LanguageCode>
          label={t.language}
          value={choices.feedbackLanguage}
          options={languageCodes.map((code) => ({ value: code, label: i18n.m.lang[code] }))}
          onChange={(feedbackLanguage) => onChange({ ...choices, feedbackLanguage })}
        />
      </div>
    </div>
  );
}

/** How the draft's length compares with what the format asks for. */
export function WordLine({
  i18n,
  count,
  minWords,
}: {
  i18n: I18n;
  count: number;
  minWords: number;
}) {
  const t = i18n.m.assess;
  const kind = wordLineKind(count, minWords);
  if (kind === 'plain') {
    return <p class="assess-words">{i18n.plural(t.words, count)}</p>;
  }
  if (kind === 'enough') {
    return (
      <p class="assess-words enough">
        <Icon name="checkCircle" size={16} />
        {i18n.plural(t.wordsOk, count)}
      </p>
    );
  }
  return (
    <p class="assess-words short">
      <Icon name="alertCircle" size={16} />
      {i18n.plural(t.wordsShort, count, { min: i18n.number(minWords) })}
    </p>
  );
}
