import { useLayoutEffect, useMemo, useRef, useState } from 'preact/hooks';
import './command-palette.css';
import { useStore } from '../foundation/use-store';
import { useI18n } from '../i18n/use-i18n';
import { Dialog } from '../ui/dialog';
import { Icon } from '../ui/icon';
import { offeredEntries, paletteEntries, type PaletteEntry } from './palette-entries';
import { filterEntries, moveActive } from './palette-list';
import { route } from './route';
import { paletteActions, toggleCommandPalette } from './shell-actions';

/**
 * Closes the palette first and runs the entry on the next turn of the event loop, once the
 * palette has gone and the focus is back where it was, so the action acts on the screen and not
 * on the palette.
 */
function runEntry(entry: PaletteEntry): void {
  toggleCommandPalette(false);
  setTimeout(entry.run, 0);
}

const steps: Readonly<Record<string, number>> = { ArrowDown: 1, ArrowUp: -1 };

function PaletteRow({
  entry,
  active,
  onHover,
}: {
  entry: PaletteEntry;
  active: boolean;
  onHover: () => void;
}) {
  const row = useRef<HTMLLIElement>(null);
  // The list scrolls; keys that move the active entry keep it in sight.
  useLayoutEffect(() => {
    if (active) row.current?.scrollIntoView?.({ block: 'nearest' });
  }, [active]);
  return (
    <li
      ref={row}
      role="option"
      id={`palette-${entry.id}`}
      class={active ? 'palette-entry active' : 'palette-entry'}
      aria-selected={active}
      onMouseMove={onHover}
      onClick={() => runEntry(entry)}
    >
      <Icon name={entry.icon} size={17} />
      <span class="palette-label">{entry.label}</span>
      {entry.kbd ? (
        <span class="palette-kbd">
          {entry.kbd.split(' ').map((key) => (
            <kbd key={key}>{key}</kbd>
          ))}
        </span>
      ) : null}
    </li>
  );
}

/** The command palette: a search field over the commands that make sense right now. */
export function CommandPalette() {
  const { m } = useI18n();
  const current = useStore(route);
  const [query, setQuery] = useState('');
  const [active, setActive] = useState(0);
  const offered = useMemo(
    () => offeredEntries(paletteEntries(current, m.commands, paletteActions)),
    [current, m],
  );
  const shown = filterEntries(offered, query);
  const activeEntry = shown[active] ?? null;

  const onKeyDown = (event: KeyboardEvent) => {
    const step = steps[event.key];
    if (step !== undefined) {
      event.preventDefault();
      setActive((position) => moveActive(position, step, shown.length));
    } else if (event.key === 'Enter') {
      event.preventDefault();
      if (activeEntry) runEntry(activeEntry);
    }
  };

  return (
    <Dialog label={m.nav.commands} className="palette" onClose={() => toggleCommandPalette(false)}>
      <div class="palette-search">
        <Icon name="search" size={18} />
        <input
          class="palette-input"
          type="text"
          autofocus
          role="combobox"
          aria-expanded="true"
          aria-controls="palette-list"
          aria-activedescendant={activeEntry ? `palette-${activeEntry.id}` : undefined}
          aria-label={m.commands.placeholder}
          placeholder={m.commands.placeholder}
          spellcheck={false}
          autocomplete="off"
          value={query}
          onInput={(event) => {
            setQuery(event.currentTarget.value);
            setActive(0);
          }}
          onKeyDown={onKeyDown}
        />
        <kbd>Esc</kbd>
      </div>
      <ul
        class="palette-list"
        id="palette-list"
        role="listbox"
        aria-label={m.nav.commands}
        hidden={shown.length === 0}
      >
        {shown.map((entry, index) => (
          <PaletteRow
            key={entry.id}
            entry={entry}
            active={index === active}
            onHover={() => setActive(index)}
          />
        ))}
      </ul>
      {shown.length === 0 ? <p class="palette-empty">{m.commands.empty}</p> : null}
    </Dialog>
  );
}
