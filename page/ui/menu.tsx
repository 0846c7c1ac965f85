import type { ComponentChildren } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';
import { Icon } from './icon';
import { useOutsidePress } from './outside-press';

export interface MenuSeparator {
  kind: 'sep';
}

export interface MenuHeading {
  kind: 'label';
  label: string;
}

export interface MenuItem {
  kind?: 'item';
  label: string;
  /** An icon name drawn before the label. */
  icon?: string;
  /** A key hint shown at the right end, such as "Ctrl+S". */
  kbd?: string;
  /** Shown in the danger colour, for destructive actions. */
  danger?: boolean;
  disabled?: boolean;
  onSelect: () => void;
}

export type MenuEntry = MenuSeparator | MenuHeading | MenuItem;

export interface MenuProps {
  /** The accessible name and tooltip of the trigger. */
  label: string;
  /** The trigger's icon name when no trigger content is given. */
  icon?: string;
  entries: readonly MenuEntry[];
  align?: 'right' | 'left';
  /** The trigger's class. */
  className?: string;
  /** Content of the trigger in place of the icon. */
  children?: ComponentChildren;
}

/** Moves the focus among the enabled items with the arrow, Home and End keys. */
function moveFocus(panel: HTMLElement, key: string): boolean {
  const items = [...panel.querySelectorAll<HTMLButtonElement>('.menu-item:not(:disabled)')];
  if (items.length === 0) return false;
  const current = items.indexOf(document.activeElement as HTMLButtonElement);
  const last = items.length - 1;
  const targets: Record<string, number> = {
    ArrowDown: current < last ? current + 1 : 0,
    ArrowUp: current > 0 ? current - 1 : last,
    Home: 0,
    End: last,
  };
  const target = targets[key];
  if (target === undefined) return false;
  items[target]?.focus();
  return true;
}

function EntryView({ entry, choose }: { entry: MenuEntry; choose: (item: MenuItem) => void }) {
  if (entry.kind === 'sep') return <div class="menu-sep" role="separator" />;
  if (entry.kind === 'label') return <div class="menu-label">{entry.label}</div>;
  return (
    <button
      type="button"
      role="menuitem"
      class={entry.danger ? 'menu-item danger' : 'menu-item'}
      disabled={entry.disabled}
      onClick={() => choose(entry)}
    >
      {entry.icon ? <Icon name={entry.icon} size={17} /> : null}
      <span class="menu-item-label">{entry.label}</span>
      {entry.kbd ? <kbd>{entry.kbd}</kbd> : null}
    </button>
  );
}

/** A trigger button that opens a list of actions below it. */
export function Menu({
  label,
  icon = 'more',
  entries,
  align = 'right',
  className = 'icon-btn',
  children,
}: MenuProps) {
  const [open, setOpen] = useState(false);
  const trigger = useRef<HTMLButtonElement>(null);
  const panel = useRef<HTMLDivElement>(null);

  // Closing while the focus is on an item hands it back to the trigger rather than losing it
  // with the removed panel.
  const close = () => {
    if (panel.current?.contains(document.activeElement)) trigger.current?.focus();
    setOpen(false);
  };
  useOutsidePress(open, close, [trigger, panel]);

  useEffect(() => {
    if (open) panel.current?.querySelector<HTMLButtonElement>('.menu-item:not(:disabled)')?.focus();
  }, [open]);

  // The menu closes before the action runs, so an action that opens a dialog or moves the focus
  // is not undone by the menu closing afterwards.
  const choose = (item: MenuItem) => {
    if (item.disabled) return;
    close();
    item.onSelect();
  };

  const onPanelKey = (event: KeyboardEvent) => {
    if (panel.current && moveFocus(panel.current, event.key)) event.preventDefault();
  };

  return (
    <span class="menu-anchor">
      <button
        ref={trigger}
        type="button"
        class={className}
        title={label}
        aria-label={label}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen((wasOpen) => !wasOpen)}
      >
        {children ?? <Icon name={icon} />}
      </button>
      {open ? (
        <div
          ref={panel}
          class={`menu align-${align}`}
          role="menu"
          aria-label={label}
          onKeyDown={onPanelKey}
        >
          {entries.map((entry, index) => (
            <EntryView key={index} entry={entry} choose={choose} />
          ))}
        </div>
      ) : null}
    </span>
  );
}
