import { useState } from 'preact/hooks';
import type { LibraryDocument, PaperRecord } from '../documents/document-record';
import { isPaperOver } from '../documents/paper-time';
import { openInEditor } from '../home/open-document';
import type { I18n } from '../i18n/bind-i18n';
import { languageCodes, type LanguageCode } from '../i18n/languages';
import { prefsStore } from '../settings/prefs-store';
import { Icon } from '../ui/icon';
import { Segmented } from '../ui/segmented';
import type { AssessmentJobs } from './assessment-jobs';
import type { AssessmentMode } from './assessment-result';
import {
  assessPaper,
  canSendTask,
  defaultPaperChoices,
  type PaperChoices,
} from './paper-assessment';
import { paperTaskStatus } from './paper-status';

interface AssessCardProps {
  i18n: I18n;
  paper: PaperRecord;
  documents: readonly LibraryDocument[];
  jobs: AssessmentJobs;
}

function Choices({
  i18n,
  choices,
  onChange,
}: {
  i18n: I18n;
  choices: PaperChoices;
  onChange: (next: PaperChoices) => void;
}) {
  const { m } = i18n;
  return (
    <div class="paper-assess-choices">
      <Segmented<AssessmentMode>
        label={m.paper.report.mode}
        value={choices.mode}
        options={[
          { value: 'full', label: m.assess.full, icon: 'sparkle' },
          { value: 'quick', label: m.assess.quick, icon: 'wand' },
        ]}
        onChange={(mode) => onChange({ ...choices, mode })}
      />
      <div class="paper-assess-language">
        <span class="paper-assess-label">{m.assess.language}</span>
        <Segmented<LanguageCode>
          label={m.assess.language}
          value={choices.feedbackLanguage}
          options={languageCodes.map((code) => ({ value: code, label: m.lang[code] }))}
          onChange={(feedbackLanguage) => onChange({ ...choices, feedbackLanguage })}
        />
      </div>
    </div>
  );
}

/**
 * How the paper is assessed: not while it runs; once it is over, with a mode and a feedback
 * language for all its tasks, unless some of them are still with the centre.
 */
export function PaperAssessCard({ i18n, paper, documents, jobs }: AssessCardProps) {
  const { m, lang } = i18n;
  const [choices, setChoices] = useState(() => defaultPaperChoices(prefsStore.get(), lang));
  if (!isPaperOver(paper, Date.now())) {
    return (
      <section class="paper-assess card enter">
        <p class="paper-assess-body">{m.paper.report.running}</p>
        <button type="button" class="btn primary" onClick={() => openInEditor(documents[0].id)}>
          <Icon name="edit" size={16} />
          {m.paper.report.backToPaper}
        </button>
      </section>
    );
  }
  const statuses = documents.map((document) => paperTaskStatus(document, jobs));
  if (statuses.some((status) => status.kind === 'assessing')) return null;
  const assessedBefore = statuses.some((status) => status.kind === 'assessed');
  return (
    <section class="paper-assess card enter" aria-labelledby="paper-assess-title">
      <div class="paper-assess-text">
        <h2 id="paper-assess-title" class="paper-section-title">
          {m.paper.bar.assessPaper}
        </h2>
        <p class="paper-assess-body">{m.paper.report.assessBody}</p>
      </div>
      <Choices i18n={i18n} choices={choices} onChange={setChoices} />
      <button
        type="button"
        class="btn spark"
        disabled={!documents.some(canSendTask)}
        onClick={() => assessPaper(paper.id, choices)}
      >
        <Icon name="sparkle" size={17} />
        {assessedBefore ? m.paper.report.assessAgain : m.paper.bar.assessPaper}
      </button>
    </section>
  );
}
