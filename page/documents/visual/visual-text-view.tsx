import type { I18n } from '../../i18n/bind-i18n';
import {
  visualAlternative,
  type ChangesAlternative,
  type MapChange,
  type StepsAlternative,
  type TableAlternative,
} from './visual-alternative';
import type { Visual } from './visual-record';

type Props<T> = { i18n: I18n; alternative: T };

function TableView({ i18n, alternative }: Props<TableAlternative>) {
  const { m } = i18n;
  const caption = alternative.units
    ? `${alternative.title} (${alternative.units})`
    : alternative.title;
  return (
    <table>
      <caption lang="en">{caption}</caption>
      <thead>
        <tr>
          <td />
          {alternative.columns.map((column, index) => (
            <th key={index} scope="col" lang={column ? 'en' : undefined}>
              {column || m.visual.value}
            </th>
          ))}
        </tr>
      </thead>
      <tbody lang="en">
        {alternative.rows.map((row, index) => (
          <tr key={index}>
            <th scope="row">{row.head}</th>
            {row.cells.map((cell, column) => (
              <td key={column}>{cell}</td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function StepsView({ i18n, alternative }: Props<StepsAlternative>) {
  return (
    <>
      <p class="visual-text-title" lang="en">
        {alternative.title}
      </p>
      <ol lang="en">
        {alternative.steps.map((step, index) => (
          <li key={index}>
            {step.label}
            {step.detail ? <span class="visual-text-detail"> ({step.detail})</span> : null}
          </li>
        ))}
      </ol>
      {alternative.cycle ? <p class="visual-text-note">{i18n.m.visual.cycle}</p> : null}
    </>
  );
}

function changeText(i18n: I18n, change: MapChange): string {
  const { m, fmt } = i18n;
  const where = (compass: keyof typeof m.visual.compass) => m.visual.compass[compass];
  switch (change.kind) {
    case 'replaced':
      return fmt(m.visual.changes.replaced, { ...change, where: where(change.where) });
    case 'moved':
      return fmt(m.visual.changes.moved, {
        name: change.name,
        from: where(change.from),
        to: where(change.to),
      });
    default:
      return fmt(m.visual.changes[change.kind], { name: change.name, where: where(change.where) });
  }
}

function ChangesView({ i18n, alternative }: Props<ChangesAlternative>) {
  return (
    <>
      <p class="visual-text-title" lang="en">
        {alternative.title}
      </p>
      <p class="visual-text-note">
        {i18n.fmt(i18n.m.visual.changesIntro, {
          before: alternative.before,
          after: alternative.after,
        })}
      </p>
      <ul>
        {alternative.changes.map((change, index) => (
          <li key={index}>{changeText(i18n, change)}</li>
        ))}
      </ul>
    </>
  );
}

/**
 * The visual told in text: a chart's figures as a table, a process's steps as a numbered list,
 * the changes between two maps as a list.
 */
export function VisualTextView({ i18n, visual, id }: { i18n: I18n; visual: Visual; id: string }) {
  const alternative = visualAlternative(visual);
  return (
    <div class="visual-text" id={id}>
      {alternative.kind === 'table' ? (
        <TableView i18n={i18n} alternative={alternative} />
      ) : alternative.kind === 'steps' ? (
        <StepsView i18n={i18n} alternative={alternative} />
      ) : (
        <ChangesView i18n={i18n} alternative={alternative} />
      )}
    </div>
  );
}
