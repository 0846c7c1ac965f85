import { useState } from 'preact/hooks';
import type { I18n } from '../../i18n/bind-i18n';
import { Dialog } from '../../ui/dialog';
import { DialogHead } from '../../ui/dialog-head';
import { Icon } from '../../ui/icon';
import { Segmented } from '../../ui/segmented';
import type { ChartProblem } from './chart-check';
import {
  checkDraft,
  MOST_COLUMNS,
  MOST_ROWS,
  withCell,
  withColumnAdded,
  withColumnName,
  withColumnRemoved,
  withRowAdded,
  withRowName,
  withRowRemoved,
  type ChartDraft,
} from './chart-draft';
import { VisualFigure } from './visual-figure';
import { visualLabel } from './visual-panel';
import { chartKinds, type ChartVisual } from './visual-record';
import './chart-draft.css';

interface ChartDraftDialogProps {
  i18n: I18n;
  initial: ChartDraft;
  onUse: (chart: ChartVisual) => void;
  onClose: () => void;
}

/** A problem in the writer's words: the row and column it names are counted from 1. */
export function problemText(i18n: I18n, problem: ChartProblem, draft: ChartDraft): string {
  const { m, fmt, plural } = i18n;
  const texts = m.visual.problems;
  const column = (index: number) => draft.columns[index]?.trim() || String(index + 1);
  switch (problem.code) {
    case 'title_missing':
    case 'series_few':
      return texts[problem.code];
    case 'text_long':
    case 'categories_many':
    case 'series_many':
    case 'pies_many':
      return plural(texts[problem.code], problem.max);
    case 'categories_few':
      return plural(texts.categories_few, problem.min);
    case 'category_missing':
      return fmt(texts.category_missing, { row: problem.row + 1 });
    case 'series_name_missing':
      return fmt(texts.series_name_missing, { column: problem.column + 1 });
    case 'pie_empty':
      return fmt(texts.pie_empty, { column: column(problem.column) });
    case 'value_missing':
    case 'value_not_number':
    case 'value_negative': {
      const cell = fmt(m.visual.own.cell, { row: problem.row + 1, column: problem.column + 1 });
      return fmt(texts[problem.code], { cell });
    }
  }
}

function FigureGrid({
  i18n,
  draft,
  onChange,
}: {
  i18n: I18n;
  draft: ChartDraft;
  onChange: (next: ChartDraft) => void;
}) {
  const { m, fmt } = i18n;
  const own = m.visual.own;
  return (
    <div class="chart-grid-scroll">
      <table class="chart-grid">
        <thead>
          <tr>
            <td class="chart-grid-number" />
            <th scope="col">{own.rowHead}</th>
            {draft.columns.map((name, column) => (
              <th key={column} scope="col">
                <span class="chart-grid-head">
                  <input
                    class="input"
                    value={name}
                    maxLength={60}
                    aria-label={fmt(own.columnName, { n: column + 1 })}
                    placeholder={String(column + 1)}
                    onInput={(event) =>
                      onChange(withColumnName(draft, column, event.currentTarget.value))
                    }
                  />
                  <button
                    type="button"
                    class="icon-btn sm"
                    aria-label={fmt(own.removeColumn, { n: column + 1 })}
                    title={fmt(own.removeColumn, { n: column + 1 })}
                    disabled={draft.columns.length <= 1}
                    onClick={() => onChange(withColumnRemoved(draft, column))}
                  >
                    <Icon name="close" size={14} />
                  </button>
                </span>
              </th>
            ))}
            <td />
          </tr>
        </thead>
        <tbody>
          {draft.rows.map((name, row) => (
            <tr key={row}>
              <th scope="row" class="chart-grid-number">
                {row + 1}
              </th>
              <td>
                <input
                  class="input"
                  value={name}
                  maxLength={60}
                  aria-label={fmt(own.rowName, { n: row + 1 })}
                  onInput={(event) => onChange(withRowName(draft, row, event.currentTarget.value))}
                />
              </td>
              {draft.columns.map((_, column) => (
                <td key={column}>
                  <input
                    class="input chart-grid-figure"
                    inputMode="decimal"
                    value={draft.cells[row]?.[column] ?? ''}
                    aria-label={fmt(own.cell, { row: row + 1, column: column + 1 })}
                    onInput={(event) =>
                      onChange(withCell(draft, row, column, event.currentTarget.value))
                    }
                  />
                </td>
              ))}
              <td>
                <button
                  type="button"
                  class="icon-btn sm"
                  aria-label={fmt(own.removeRow, { n: row + 1 })}
                  title={fmt(own.removeRow, { n: row + 1 })}
                  disabled={draft.rows.length <= 1}
                  onClick={() => onChange(withRowRemoved(draft, row))}
                >
                  <Icon name="close" size={14} />
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

/**
 * The writer's own chart: a title, units, a small grid of figures and the way to draw them.
 * The preview follows every change; "Use this chart" checks the figures and either hands the
 * chart on or lists, in the writer's words, everything that still stands in the way.
 */
export function ChartDraftDialog({ i18n, initial, onUse, onClose }: ChartDraftDialogProps) {
  const { m, plural } = i18n;
  const own = m.visual.own;
  const [draft, setDraft] = useState(initial);
  const [tried, setTried] = useState(false);
  const checked = checkDraft(draft);
  const use = () => {
    setTried(true);
    if (checked.ok) onUse(checked.visual);
  };
  return (
    <Dialog label={own.heading} width={860} onClose={onClose} className="chart-draft-dialog">
      <DialogHead title={own.heading} subtitle={own.hint} onClose={onClose} />
      <div class="dialog-body chart-draft-body">
        <div class="chart-draft-fields">
          <label class="chart-draft-field">
            <span class="chart-draft-label">{own.chartTitle}</span>
            <input
              class="input"
              value={draft.title}
              maxLength={160}
              placeholder={own.chartTitlePlaceholder}
              onInput={(event) => setDraft({ ...draft, title: event.currentTarget.value })}
            />
          </label>
          <label class="chart-draft-field chart-draft-units">
            <span class="chart-draft-label">{own.units}</span>
            <input
              class="input"
              value={draft.units}
              maxLength={60}
              placeholder={own.unitsPlaceholder}
              onInput={(event) => setDraft({ ...draft, units: event.currentTarget.value })}
            />
          </label>
        </div>
        <div class="chart-draft-field">
          <span class="chart-draft-label">{own.drawAs}</span>
          <Segmented
            label={own.drawAs}
            value={draft.kind}
            options={chartKinds.map((kind) => ({ value: kind, label: m.visual.kinds[kind] }))}
            onChange={(kind) => setDraft({ ...draft, kind })}
          />
        </div>
        <div class="chart-draft-field">
          <span class="chart-draft-label">{own.figures}</span>
          <p class="chart-draft-hint">{own.columnsHint}</p>
          <FigureGrid i18n={i18n} draft={draft} onChange={setDraft} />
          <div class="chart-draft-grid-tools">
            <button
              type="button"
              class="btn ghost sm"
              disabled={draft.rows.length >= MOST_ROWS}
              onClick={() => setDraft(withRowAdded(draft))}
            >
              <Icon name="plus" size={14} />
              {own.addRow}
            </button>
            <button
              type="button"
              class="btn ghost sm"
              disabled={draft.columns.length >= MOST_COLUMNS}
              onClick={() => setDraft(withColumnAdded(draft))}
            >
              <Icon name="plus" size={14} />
              {own.addColumn}
            </button>
            {draft.columns.length >= MOST_COLUMNS ? (
              <span class="chart-draft-hint">{plural(own.columnsFull, MOST_COLUMNS)}</span>
            ) : null}
          </div>
        </div>
        <div role="alert" class="chart-draft-problems">
          {tried && !checked.ok ? (
            <>
              <p>{own.problemsTitle}</p>
              <ul>
                {checked.problems.map((problem, index) => (
                  <li key={index}>{problemText(i18n, problem, draft)}</li>
                ))}
              </ul>
            </>
          ) : null}
        </div>
        {checked.ok ? (
          <div class="chart-draft-field visual-panel">
            <span class="chart-draft-label">{own.preview}</span>
            <div class="visual-frame">
              <VisualFigure visual={checked.visual} label={visualLabel(i18n, checked.visual)} />
            </div>
          </div>
        ) : null}
      </div>
      <footer class="dialog-foot">
        <button type="button" class="btn ghost" onClick={onClose}>
          {m.common.cancel}
        </button>
        <button type="button" class="btn primary" onClick={use}>
          {own.use}
        </button>
      </footer>
    </Dialog>
  );
}
