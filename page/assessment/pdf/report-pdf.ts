import type { LibraryDocument, StoredAssessment } from '../../documents/document-record';
import type { I18n } from '../../i18n/bind-i18n';
import type { PageWriter } from './page-writer';
import { layOutNextSteps, layOutRewrites } from './report-advice';
import { layOutCriteria } from './report-criteria';
import { layOutCorrections, layOutEssay } from './report-essay';
import { drawReportHeader } from './report-header';
import { layOutOverview } from './report-overview';

const BODY_TOP = 633.89;

/** The assessment report: header, overview, criteria, marked essay, corrections and advice. */
export function layOutReport(
  writer: PageWriter,
  document: LibraryDocument,
  assessment: StoredAssessment,
  i18n: I18n,
): void {
  const { result } = assessment;
  drawReportHeader(writer, document, assessment, i18n);
  writer.y = BODY_TOP;
  layOutOverview(writer, result, i18n);
  layOutCriteria(writer, result.criteria, i18n);
  const numbered = layOutEssay(writer, document, assessment, i18n);
  layOutCorrections(writer, result.issues, numbered, i18n);
  layOutRewrites(writer, result.rewrites, i18n);
  layOutNextSteps(writer, result.next_steps, i18n);
}
