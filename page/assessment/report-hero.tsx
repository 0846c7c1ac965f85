import type { LibraryDocument, StoredAssessment } from '../documents/document-record';
import type { I18n } from '../i18n/bind-i18n';
import { ScreenHeading } from '../ui/screen-heading';
import { ReportChips } from './report-chips';
import { dialCaption, eyebrowText, headlineText } from './report-texts';
import { ScoreDial } from './score-dial';

interface ReportHeroProps {
  i18n: I18n;
  record: LibraryDocument;
  stored: StoredAssessment;
}

/** The top of the report: the overall result on its dial, what it means, and the chips. */
export function ReportHero({ i18n, record, stored }: ReportHeroProps) {
  const { m } = i18n;
  const { result } = stored;
  return (
    <section class="report-hero card enter" data-section="overview">
      <ScoreDial overall={result.overall} caption={dialCaption(m, result)} />
      <div class="report-hero-text">
        <p class="eyebrow">{eyebrowText(m, result)}</p>
        <ScreenHeading class="report-headline display">{headlineText(m, result)}</ScreenHeading>
        {result.overall.summary ? <p class="report-summary">{result.overall.summary}</p> : null}
        <ReportChips i18n={i18n} record={record} stored={stored} />
      </div>
    </section>
  );
}
