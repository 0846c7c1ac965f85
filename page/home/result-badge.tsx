import type { AssessmentResult } from '../assessment/assessment-result';
import { scoreText } from '../assessment/score';

/** A document's latest result as a badge, or a quiet dash without one. */
export function ResultBadge({ result }: { result: AssessmentResult | undefined }) {
  if (!result) return <span class="result-badge quiet">—</span>;
  return <span class="result-badge tabular">{scoreText(result)}</span>;
}
