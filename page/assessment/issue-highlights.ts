import type { RefObject } from 'preact';
import { useEffect } from 'preact/hooks';
import type { StoredAssessment } from '../documents/document-record';
import { getDocument } from '../documents/library-operations';
import { libraryState } from '../documents/library-stores';
import { editorCounts } from '../editor/editor-counts';
import { issueTypes } from './assessment-result';
import { highlightName, highlightsSupported } from './highlight-registry';
import { locateIn, plainTextWithSegments } from './text-location';
import './issue-highlights.css';

/** The pause after the last edit or library change before the highlights are placed again. */
export const HIGHLIGHT_REFRESH_MS = 260;
/** The performance measure of the last refresh, which the benchmarks read. */
export const HIGHLIGHTS_MEASURE = 'writer:highlights';

/**
 * The ranges of the assessment's open issues in the element, by issue type in issue order.
 * Applied issues and quotes no longer in the text are left out.
 */
export function openIssueRanges(
  element: Element,
  assessment: Pick<StoredAssessment, 'text' | 'result' | 'applied'>,
): Map<string, Range[]> {
  const ranges = new Map<string, Range[]>();
  const applied = new Set(assessment.applied ?? []);
  const { text, segments } = plainTextWithSegments(element);
  assessment.result.issues.forEach((issue, index) => {
    if (applied.has(index)) return;
    const range = locateIn(text, segments, issue.quote, assessment.text);
    if (!range) return;
    const list = ranges.get(issue.type);
    if (list) list.push(range);
    else ranges.set(issue.type, [range]);
  });
  return ranges;
}

// Every type the results know, plus any other type a stored result carries, so a highlight of
// an unusual type is removed as well.
const registeredTypes = new Set<string>(issueTypes);

/** Removes every issue-type highlight; the flash is left alone. */
export function clearIssueHighlights(): void {
  if (!highlightsSupported()) return;
  for (const type of registeredTypes) CSS.highlights.delete(highlightName(type));
}

/** Places the highlights of the document's newest assessment over the element. */
export function refreshIssueHighlights(element: Element | null, docId: string): void {
  clearIssueHighlights();
  const assessment = getDocument(docId)?.assessments[0];
  if (!element || !assessment) return;
  for (const [type, ranges] of openIssueRanges(element, assessment)) {
    registeredTypes.add(type);
    CSS.highlights.set(highlightName(type), new Highlight(...ranges));
  }
}

/**
 * While enabled, keeps the open issues of the document's newest assessment highlighted in the
 * editor: placed at once, then again a short pause after the text or the library last changed,
 * so a burst of typing costs one refresh. Disabling or unmounting removes them.
 */
export function useIssueHighlights(
  editor: RefObject<HTMLElement | null>,
  docId: string,
  enabled: boolean,
): void {
  useEffect(() => {
    if (!enabled || !highlightsSupported()) return undefined;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const refresh = () => {
      const started = performance.now();
      refreshIssueHighlights(editor.current, docId);
      performance.clearMeasures(HIGHLIGHTS_MEASURE);
      performance.measure(HIGHLIGHTS_MEASURE, { start: started });
    };
    const refreshSoon = () => {
      clearTimeout(timer);
      timer = setTimeout(refresh, HIGHLIGHT_REFRESH_MS);
    };
    refresh();
    const stopCounts = editorCounts.subscribe(refreshSoon);
    const stopLibrary = libraryState.subscribe(refreshSoon);
    return () => {
      clearTimeout(timer);
      stopCounts();
      stopLibrary();
      clearIssueHighlights();
    };
  }, [editor, docId, enabled]);
}
