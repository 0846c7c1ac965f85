/** How long the library waits after the last change before it saves. */
export const AUTOSAVE_DELAY_MS = 500;

let scheduled: ReturnType<typeof setTimeout> | undefined;

/** (Re)starts the pause after which `save` runs; a burst of changes saves once, at its end. */
export function scheduleAutosave(save: () => void): void {
  cancelAutosave();
  scheduled = setTimeout(() => {
    scheduled = undefined;
    save();
  }, AUTOSAVE_DELAY_MS);
}

export function cancelAutosave(): void {
  if (scheduled !== undefined) clearTimeout(scheduled);
  scheduled = undefined;
}
