import { createStore } from '../foundation/store';
import type { Library } from './document-record';
import { emptyLibrary } from './library-text';

export type SaveStateName = 'idle' | 'saving' | 'saved' | 'error';

export interface SaveState {
  readonly state: SaveStateName;
  /** When the state last changed, in milliseconds since the epoch. */
  readonly at: number;
}

/** Every document and the words written per day; changed only by the library operations. */
export const libraryState = createStore<Library>(emptyLibrary);

/** How the last save went. */
export const saveState = createStore<SaveState>({ state: 'idle', at: Date.now() });

/** False until the first attempt to load the library has finished, whatever its outcome. */
export const libraryLoaded = createStore(false);

export function setSaveState(state: SaveStateName): void {
  saveState.set({ state, at: Date.now() });
}
