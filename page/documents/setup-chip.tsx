import type { ComponentChildren } from 'preact';

interface SetupChipProps {
  chosen: boolean;
  onChoose: () => void;
  children: ComponentChildren;
}

/** One choice of a row of chips, pressed while it is the current choice. */
export function SetupChip({ chosen, onChoose, children }: SetupChipProps) {
  return (
    <button type="button" class="setup-chip" aria-pressed={chosen} onClick={onChoose}>
      {children}
    </button>
  );
}
