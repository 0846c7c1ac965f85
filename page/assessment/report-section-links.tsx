import type { I18n } from '../i18n/bind-i18n';
import { isMotionReduced } from '../ui/reduced-motion';
import type { AssessmentResult } from './assessment-result';

/** Brings a section of the report into view, gliding unless motion is reduced. */
export function scrollToSection(from: Element, section: string): void {
  const scroller = from.closest('.report-scroll');
  const target = scroller?.querySelector(`[data-section="${section}"]`);
  target?.scrollIntoView({ behavior: isMotionReduced() ? 'auto' : 'smooth', block: 'start' });
}

interface SectionLink {
  readonly section: string;
  readonly label: string;
  readonly count?: number;
}

function linksOf(i18n: I18n, result: AssessmentResult): SectionLink[] {
  const { nav } = i18n.m.report;
  const issues = result.issues.length;
  return [
    ...(result.criteria.length > 0 ? [{ section: 'criteria', label: nav.criteria }] : []),
    { section: 'essay', label: nav.essay, ...(issues > 0 && { count: issues }) },
    ...(result.rewrites.length > 0 ? [{ section: 'rewrites', label: nav.rewrites }] : []),
    ...(result.next_steps.length > 0 ? [{ section: 'next', label: nav.next }] : []),
    { section: 'history', label: nav.history },
  ];
}

/** The row of links to the report's sections, each shown only when its section has content. */
export function ReportSectionLinks({ i18n, result }: { i18n: I18n; result: AssessmentResult }) {
  return (
    <nav class="report-links enter">
      {linksOf(i18n, result).map((link) => (
        <button
          key={link.section}
          type="button"
          class="report-link"
          data-link={link.section}
          onClick={(event) => scrollToSection(event.currentTarget, link.section)}
        >
          {link.label}
          {link.count !== undefined ? (
            <span class="report-link-count tabular">{i18n.number(link.count)}</span>
          ) : null}
        </button>
      ))}
    </nav>
  );
}
