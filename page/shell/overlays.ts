import { createStore } from '../foundation/store';

/** What the setup dialog starts from; every field is optional. */
export interface SetupSeed {
  readonly exam?: string;
  readonly task?: string;
  readonly templateId?: string;
  readonly step?: number;
  /** Starts on the whole writing paper of the exam rather than on one of its tasks. */
  readonly paper?: boolean;
}

export interface DocumentOverlay {
  readonly docId: string;
}

/** The dialogs over the current screen. They open and close independently of each other. */
export interface Overlays {
  readonly setup: SetupSeed | null;
  readonly assess: DocumentOverlay | null;
  readonly exportDoc: DocumentOverlay | null;
  readonly commands: boolean;
}

export const closedOverlays: Overlays = Object.freeze({
  setup: null,
  assess: null,
  exportDoc: null,
  commands: false,
});

export const overlays = createStore<Overlays>(closedOverlays);

/** Merges the given fields into the overlays; fields not given keep their value. */
export function setOverlays(changes: Partial<Overlays>): void {
  overlays.set((current) => {
    const fields = Object.keys(changes) as (keyof Overlays)[];
    // Setting what is already there notifies nobody, like any other unchanged store value.
    if (fields.every((field) => Object.is(current[field], changes[field]))) return current;
    return { ...current, ...changes };
  });
}
