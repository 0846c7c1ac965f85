import { examGlyphs, isExamId } from '../documents/exams';
import { Icon } from '../ui/icon';

/** The icon of a document's exam in a small rounded tile. */
export function ExamGlyph({ exam, size = 18 }: { exam: string; size?: number }) {
  return (
    <span class="exam-glyph" aria-hidden="true">
      <Icon name={isExamId(exam) ? examGlyphs[exam] : examGlyphs.free} size={size} />
    </span>
  );
}
