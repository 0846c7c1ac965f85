import type { I18n } from '../i18n/bind-i18n';
import type { QuestionType } from './bank/bank-record';
import { bankQuestionOf, bankTypes } from './bank/question-bank';
import type { Catalog } from '../i18n/catalog-types';
import { SetupChip } from './setup-chip';
import { usedQuestions } from './setup-question';
import { chooseQuestionType, type SetupState } from './setup-state';
import type { VisualKind } from './visual/visual-record';
import './setup-question.css';

interface SetupQuestionProps {
  i18n: I18n;
  state: SetupState;
  onChange: (next: SetupState) => void;
}

/** The name of a kind of question: a kind of visual, an essay, a letter or an article. */
export function questionTypeName(m: Catalog, type: QuestionType): string {
  const visuals = m.visual.kinds as Readonly<Record<string, string>>;
  return visuals[type] ?? m.bank.types[type as Exclude<QuestionType, VisualKind>];
}

/** Chips that narrow the sample questions to one kind, for a pair that has several kinds. */
export function SetupQuestionKinds({ i18n, state, onChange }: SetupQuestionProps) {
  const { m } = i18n;
  const types = bankTypes(state.exam, state.task);
  if (types.length < 2) return null;
  const choose = (type: QuestionType | null) => onChange(chooseQuestionType(state, type));
  return (
    <div class="setup-chips setup-kinds" role="group" aria-label={m.bank.filterLabel}>
      <SetupChip chosen={state.questionType === null} onChoose={() => choose(null)}>
        {m.common.all}
      </SetupChip>
      {types.map((type) => (
        <SetupChip key={type} chosen={state.questionType === type} onChoose={() => choose(type)}>
          {questionTypeName(m, type)}
        </SetupChip>
      ))}
    </div>
  );
}

/**
 * What the sample question in the field is: its kind, its topic and whether the writer has
 * written on it before. Nothing for a question of the writer's own.
 */
export function SetupQuestionAbout({ i18n, state }: Omit<SetupQuestionProps, 'onChange'>) {
  const { m, fmt } = i18n;
  const question = bankQuestionOf(state.exam, state.task, state.question);
  if (!question) return null;
  const used = usedQuestions().has(question.text);
  return (
    <p class="setup-question-about">
      {fmt(m.bank.about, {
        type: questionTypeName(m, question.type),
        topic: m.bank.topics[question.topic],
      })}
      <span class={used ? 'setup-question-used' : 'setup-question-fresh'}>
        {used ? m.bank.used : m.bank.fresh}
      </span>
    </p>
  );
}
