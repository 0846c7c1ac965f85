import { examIds } from '../documents/exams';
import type { I18n } from '../i18n/bind-i18n';
import { Icon } from '../ui/icon';
import { Segmented } from '../ui/segmented';
import type { DraftSort, DraftView } from './drafts-list';

interface DraftsToolbarProps {
  i18n: I18n;
  view: DraftView;
  onChange: (view: DraftView) => void;
}

const sorts: readonly DraftSort[] = ['recent', 'title', 'band'];

function sortLabel(i18n: I18n, sort: DraftSort): string {
  const { drafts } = i18n.m;
  if (sort === 'recent') return drafts.sortRecent;
  return sort === 'title' ? drafts.sortTitle : drafts.sortBand;
}

/** The search field, the exam filter and the order of the drafts list. */
export function DraftsToolbar({ i18n, view, onChange }: DraftsToolbarProps) {
  const { m } = i18n;
  const filters = [
    { value: 'all' as const, label: m.common.all },
    ...examIds.map((exam) => ({ value: exam, label: m.exams[exam].short })),
  ];
  return (
    <div class="drafts-toolbar enter">
      <label class="drafts-search">
        <Icon name="search" size={17} />
        <input
          class="input"
          type="search"
          placeholder={m.drafts.search}
          aria-label={m.drafts.search}
          value={view.search}
          onInput={(event) => onChange({ ...view, search: event.currentTarget.value })}
        />
      </label>
      <Segmented
        value={view.exam}
        options={filters}
        label={m.nav.drafts}
        onChange={(exam) => onChange({ ...view, exam })}
      />
      <select
        class="select drafts-sort"
        aria-label={m.drafts.sortLabel}
        value={view.sort}
        onChange={(event) => onChange({ ...view, sort: event.currentTarget.value as DraftSort })}
      >
        {sorts.map((sort) => (
          <option key={sort} value={sort}>
            {sortLabel(i18n, sort)}
          </option>
        ))}
      </select>
    </div>
  );
}
