import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import { libraryState } from '../documents/library-stores';
import { useStore } from '../foundation/use-store';
import type { I18n } from '../i18n/bind-i18n';
import { useI18n } from '../i18n/use-i18n';
import type { ScreenProps } from '../shell/view-registry';
import { applyIssueToDocument } from './apply-issue-to-document';
import { CriteriaSection } from './criteria-section';
import { EssaySection } from './essay-section';
import { HistorySection } from './history-section';
import { NextStepsSection } from './next-steps-section';
import { ReportHero } from './report-hero';
import { ReportNotFound } from './report-not-found';
import { ReportQuickNote } from './report-quick-note';
import { ReportSectionLinks } from './report-section-links';
import { ReportTopBar } from './report-top-bar';
import { RewritesSection } from './rewrites-section';
import './report.css';
import './report-essay.css';

interface ReportBodyProps {
  i18n: I18n;
  record: LibraryDocument;
  stored: StoredAssessment;
}

function ReportBody({ i18n, record, stored }: ReportBodyProps) {
  const { result } = stored;
  return (
    <main class="report-scroll">
      <div class="report-frame">
        <ReportHero i18n={i18n} record={record} stored={stored} />
        <ReportSectionLinks i18n={i18n} result={result} />
        {result.mode === 'quick' ? <ReportQuickNote i18n={i18n} docId={record.id} /> : null}
        <CriteriaSection i18n={i18n} criteria={result.criteria} />
        <EssaySection
          i18n={i18n}
          record={record}
          stored={stored}
          onApply={(index) => applyIssueToDocument(record.id, stored, index)}
        />
        <RewritesSection i18n={i18n} rewrites={result.rewrites} />
        <NextStepsSection i18n={i18n} result={result} />
        <HistorySection i18n={i18n} record={record} shownId={stored.id} />
      </div>
    </main>
  );
}

/**
 * One stored assessment of a draft in full. The body is keyed by the assessment, so moving to
 * another one starts again at the top with nothing selected.
 */
export default function ReportScreen({ docId, assessmentId }: ScreenProps) {
  const i18n = useI18n();
  const record = useStore(libraryState, (library) =>
    library.documents.find((document) => document.id === docId),
  );
  const stored = record?.assessments.find((assessment) => assessment.id === assessmentId);
  return (
    <div class="report-screen">
      <ReportTopBar i18n={i18n} record={record} stored={stored} />
      {record && stored ? (
        <ReportBody key={stored.id} i18n={i18n} record={record} stored={stored} />
      ) : (
        <main class="report-scroll report-empty">
          <ReportNotFound i18n={i18n} />
        </main>
      )}
    </div>
  );
}
