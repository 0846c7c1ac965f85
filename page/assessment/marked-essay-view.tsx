import type { AssessmentIssue, IssueType } from './assessment-result';
import type { MarkedEssay, MarkedPiece } from './mark-essay';

interface MarkedEssayViewProps {
  essay: MarkedEssay;
  issues: readonly AssessmentIssue[];
  hidden: ReadonlySet<IssueType>;
  selected: number | null;
  applied: readonly number[];
  onSelect: (index: number) => void;
}

function markClass(props: MarkedEssayViewProps, index: number): string {
  const type = props.issues[index].type;
  const classes = ['mark', `type-${type}`];
  if (props.hidden.has(type)) classes.push('is-hidden');
  if (props.selected === index) classes.push('is-selected');
  if (props.applied.includes(index)) classes.push('is-applied');
  return classes.join(' ');
}

function Piece({ piece, props }: { piece: MarkedPiece; props: MarkedEssayViewProps }) {
  const index = piece.issue;
  if (index === null) return <>{piece.text}</>;
  const select = () => props.onSelect(index);
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    select();
  };
  return (
    <span
      class={markClass(props, index)}
      data-issue={index}
      role="button"
      tabIndex={0}
      aria-pressed={props.selected === index}
      onClick={select}
      onKeyDown={onKeyDown}
    >
      {piece.text}
    </span>
  );
}

/** The assessed essay, paragraph by paragraph, with every marked passage open to a click. */
export function MarkedEssayView(props: MarkedEssayViewProps) {
  return (
    <div class="essay-text" lang="en">
      {props.essay.map((paragraph, p) => (
        <p key={p}>
          {paragraph.map((piece, i) => (
            <Piece key={i} piece={piece} props={props} />
          ))}
        </p>
      ))}
    </div>
  );
}
