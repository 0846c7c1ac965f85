import { useId, useState } from 'preact/hooks';
import type { I18n } from '../../i18n/bind-i18n';
import { Dialog } from '../../ui/dialog';
import { DialogHead } from '../../ui/dialog-head';
import { Icon } from '../../ui/icon';
import { visualAlternative } from './visual-alternative';
import { VisualFigure } from './visual-figure';
import type { Visual } from './visual-record';
import { VisualTextView } from './visual-text-view';
import './visual.css';

/** The name a visual goes by: its kind and its title, as its figure is announced. */
export function visualLabel(i18n: I18n, visual: Visual): string {
  return i18n.fmt(i18n.m.visual.figureLabel, {
    kind: i18n.m.visual.kinds[visual.kind],
    title: visual.title,
  });
}

function EnlargedVisual({
  i18n,
  visual,
  onClose,
}: {
  i18n: I18n;
  visual: Visual;
  onClose: () => void;
}) {
  const label = visualLabel(i18n, visual);
  return (
    <Dialog label={label} width={1040} onClose={onClose} className="visual-dialog">
      <DialogHead title={i18n.m.visual.kinds[visual.kind]} onClose={onClose} />
      <div class="dialog-body">
        <div class="visual-frame">
          <VisualFigure visual={visual} label={label} />
        </div>
      </div>
    </Dialog>
  );
}

/**
 * A question's visual where the question is shown: the figure, a button that enlarges it, and
 * a button that opens its text version (the figures as a table, the steps or the changes as a
 * list) right under it, for a screen reader and for anyone who prefers the numbers.
 */
export function VisualPanel({ i18n, visual }: { i18n: I18n; visual: Visual }) {
  const { m } = i18n;
  const [enlarged, setEnlarged] = useState(false);
  const [textShown, setTextShown] = useState(false);
  const textId = useId();
  const kind = visualAlternative(visual).kind;
  return (
    <div class="visual-panel">
      <div class="visual-frame">
        <VisualFigure visual={visual} label={visualLabel(i18n, visual)} />
      </div>
      <div class="visual-tools">
        <button type="button" class="btn ghost sm" onClick={() => setEnlarged(true)}>
          <Icon name="expand" size={14} />
          {m.visual.enlarge}
        </button>
        <button
          type="button"
          class="btn ghost sm visual-text-toggle"
          aria-expanded={textShown}
          aria-controls={textShown ? textId : undefined}
          onClick={() => setTextShown(!textShown)}
        >
          <Icon name="list" size={14} />
          {textShown ? m.visual.hideTextVersion : m.visual.textVersion[kind]}
        </button>
      </div>
      {textShown ? <VisualTextView i18n={i18n} visual={visual} id={textId} /> : null}
      {enlarged ? (
        <EnlargedVisual i18n={i18n} visual={visual} onClose={() => setEnlarged(false)} />
      ) : null}
    </div>
  );
}
